// The base of all the editor's dialogs. When the object goes, the focus returns to the window that had it when the
// object was made.
#pragma once

#include "krel/dialogs/dialog.h"
#include "krel/dialogs/focus_keeper.h"

class CAppDialog : public CDialog {
 public:
  CAppDialog(CWindow* parent, CResourceName dialog_template) : CDialog(parent, dialog_template) {}

  // `limit` is how long the user can make the text. One that is longer already is not cut.
  void SetEditText(int id, std::string_view text, int limit) {
    SetItemText(id, text);
    SendItemMessage(id, EM_LIMITTEXT, limit);
  }

 protected:
  // Has the focus go to this window instead.
  void ReturnFocusTo(HWND window) { focus_.set_window(window); }

 private:
  CFocusKeeper focus_;
};
