// "Page properties": the name, text file, shortcut, kind and colouring language of one page. Only OK changes the page,
// once nothing can refuse it any more, and marks no more as modified than has changed.
#pragma once

#include <string_view>

#include "document/page.h"
#include "shell/dialogs/app_dialog.h"
#include "shell/dialogs/shortcut_field.h"

class CPagePropertiesDialog final : public CAppDialog {
 public:
  CPagePropertiesDialog(CWindow* owner, CPage& page);

  // The page that OK has put in the place of the page's text when that became a macro; null when none.
  CPage* left_call() const { return left_call_; }

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;

  void ShowKind();
  void ShowLanguages();
  void BrowseForFile();
  void ShowKeysMap();

  bool Store();
  PageKind ChosenKind() const;
  bool LeavesCall() const;
  void LeaveCall();
  void StoreFlags();
  void StoreLanguage();

  CPage& page_;
  CShortcutField shortcut_;
  uint8_t first_flags_;  // these two as the dialog shows them when it opens
  int first_language_;
  CPage* left_call_ = nullptr;
};

// Renames a page that is, or is about to become, of that kind. False, after telling the user, when it cannot have the
// name or the user would rather it kept its text.
bool RenamePageAs(CPage& page, std::string_view name, PageKind kind);
