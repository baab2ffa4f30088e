// "Create a new page": names the page that a range of text, or the place of the caret, is to become. The window's
// CPageOps makes the page, and remembers it.
#pragma once

#include <string_view>

#include "document/container/page_record.h"
#include "shell/dialogs/app_dialog.h"

class CPage;
class CTextWindow;

class CNewPageDialog final : public CAppDialog {
 public:
  // `range` lies in the text of the page `parent_page`.
  CNewPageDialog(CWindow* owner, CTextWindow& window, int parent_page, TextRange range, std::string_view name);

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;

  bool CreateOrRenamePage();
  void EditProperties();
  void TakePageBack();

  CTextWindow& window_;
  int parent_page_;
  TextRange range_;
  CString name_;
  bool parent_was_modified_;
  CPage* page_ = nullptr;  // Properties needs the page before OK; Cancel then takes it back
  CPage* call_ = nullptr;  // that Properties left in its place, making it a macro
};
