// The base of all the editor's dialogs. Each opens in the middle of the screen, unless it moves itself. When the object
// goes, the focus returns to the window that had it when the object was made.
#pragma once

#include "krel/dialogs/dialog.h"
#include "krel/dialogs/focus_keeper.h"

class CAppDialog : public CDialog {
 public:
  CAppDialog(CWindow* owner, CResourceName dialog_template) : CDialog(owner, dialog_template) {}

  // `limit` is how long the user can make the text. One that is longer already is not cut.
  void SetEditText(int id, std::string_view text, int limit) {
    SetItemText(id, text);
    SendItemMessage(id, EM_LIMITTEXT, limit);
  }

 protected:
  static constexpr COLORREF kHeadingColor = RGB(0, 0, 128);

  INT_PTR DialogProc(const CWindowMessage& message) override {
    if (message.message == WM_INITDIALOG) CenterOnScreen(false);
    return CDialog::DialogProc(message);
  }

  // Moves the focus as the Tab key does, so that the button that had it is no longer the one that Enter presses.
  void GoToItem(int id) { SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetItem(id)), TRUE); }
  // Has the focus go to this window instead.
  void ReturnFocusTo(HWND window) { focus_.set_window(window); }

 private:
  CFocusKeeper focus_;
};
