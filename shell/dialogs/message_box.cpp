/*
 * Both questions and both plain messages go through Show, which wraps the system call; the
 * questions then turn the button it returns into an Answer.
 */
#include "shell/dialogs/message_box.h"

#include "krel/dialogs/dialog.h"
#include "krel/dialogs/focus_keeper.h"
#include "krel/system/res_string.h"
#include "resources/editor/string_ids.h"

namespace {

Answer AnswerOf(int button) {
  if (button == IDYES) return Answer::Yes;
  // IDCANCEL and the 0 of a failed call both end here, so neither is taken for a No.
  return button == IDNO ? Answer::No : Answer::Cancel;
}

}  // namespace

int CMessageBox::Show(const CString& text, const CString& caption, UINT type) const {
  // Has to outlive the call below, since its destructor gives the focus back.
  const CFocusKeeper focus;
  return MessageBoxA(ModalOwner(owner_), text.c_str(), caption.c_str(), type);
}

void CMessageBox::Error(const CString& text) const { Show(text, CResString(IDS_ERROR), MB_ICONHAND); }

void CMessageBox::Information(const CString& text) const {
  Show(text, CResString(IDS_INFORMATION), MB_ICONINFORMATION);
}

Answer CMessageBox::AskYesNo(const CString& text, const CString& caption) const {
  return AnswerOf(Show(text, caption, MB_ICONQUESTION | MB_YESNO));
}

Answer CMessageBox::AskYesNoCancel(const CString& text, const CString& caption) const {
  return AnswerOf(Show(text, caption, MB_ICONQUESTION | MB_YESNOCANCEL));
}
