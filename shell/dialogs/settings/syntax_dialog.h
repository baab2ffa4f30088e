// Edits the word lists, blocks and symbols of the colouring languages, and their colours. These are data members of the
// languages' objects, and reach the object files when those are unloaded. A member may be missing, or of any type.
#pragma once

#include <optional>

#include "language/syntax.h"
#include "shell/dialogs/app_dialog.h"

class CSyntaxDialog final : public CAppDialog {
 public:
  explicit CSyntaxDialog(CWindow* owner);

 private:
  // The names of what is selected.
  struct Element {
    const CObject& object;
    CString data_member;
    CString color_member;
  };

  bool OnInitDialog() override;
  bool OnCommandId(int id) override;
  bool OnNotifyCode(int code, int id, HWND control) override;
  void OnDrawItem(CDrawItem& item) override;

  const CSyntax* SelectedLanguage() const;
  std::optional<Element> SelectedElement() const;
  COLORREF ElementColor() const;

  void ShowLanguage();
  void ShowElement();
  void StoreData();
  void StoreColor(int color);
  void SwitchColorSet(bool second);
};
