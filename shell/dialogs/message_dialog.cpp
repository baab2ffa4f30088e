#include "shell/dialogs/message_dialog.h"

#include <algorithm>
#include <cstdio>

#include "krel/core/assertion.h"
#include "krel/drawing/dc.h"
#include "krel/system/res_string.h"
#include "language/language.h"
#include "resources/editor/dialogs/message_ids.h"
#include "resources/editor/string_ids.h"

namespace {

constexpr char kModule[] = "dialog";
constexpr int kNoAnswer = 9;

const char* SettingOf(AnswerList list) { return list == AnswerList::Note ? "Note" : "Confirmation"; }

// Not fatal while the Application object is unloaded: the question is just asked.
CString ReadList(AnswerList list) {
  return Language().LookupValue("Application", SettingOf(list), ValueType::Text, "").text();
}

struct Entry {
  int start = 0;
  int length = 0;  // with its ";"
  int code = kNoAnswer;
};

// An empty entry at the end of the list when the message has none.
Entry FindEntry(const CString& list, int message_id) {
  for (int start = 0; start < list.GetLength();) {
    const int end = static_cast<int>(std::min(list.view().find(';', start), list.view().size() - 1)) + 1;
    int id = 0;
    int code = 0;
    if (std::sscanf(list.c_str() + start, "%i,%i", &id, &code) == 2 && id == message_id) {
      return {start, end - start, code};
    }
    start = end;
  }
  return {.start = list.GetLength()};
}

// Where a control lies in the client area of its dialog.
RECT ItemRect(HWND dialog, HWND item) {
  RECT rect;
  GetWindowRect(item, &rect);
  MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

Answer Ask(CMessageDialog&& dialog, std::string_view text, std::initializer_list<Answer> buttons) {
  dialog.SetText(text);
  for (const Answer button : buttons) dialog.AddButton(button);
  return static_cast<Answer>(dialog.DoModal());
}

}  // namespace

CMessageDialog::CMessageDialog(CWindow* owner, AnswerList list, int message_id)
    : CAppDialog(owner, list == AnswerList::Note ? IDD_NOTE : IDD_CONFIRMATION), list_(list), message_id_(message_id) {}

void CMessageDialog::AddButton(Answer answer) {
  if (Assert(button_count() < kMaxButtons, kModule, "Too many buttons")) buttons_.push_back(answer);
}

int CMessageDialog::DoModal() {
  if (const auto remembered = FindRememberedAnswer(message_id_, list_)) return static_cast<int>(*remembered);

  // The result of the base cannot tell Ok from a dialog that was refused.
  answer_ = Answer::Cancel;
  CAppDialog::DoModal();
  if (answer_ != Answer::Cancel && !show_again_) {
    if (answer_ == Answer::All && list_ == AnswerList::Confirmation) answer_ = Answer::Yes;
    RememberAnswer(message_id_, answer_, list_);
  }
  return static_cast<int>(answer_);
}

bool CMessageDialog::OnInitDialog() {
  CheckButton(IDC_MESSAGE_SHOW_AGAIN, show_again_);
  SetItemText(IDC_MESSAGE_TEXT, text_);
  MakeRoomForText();
  if (buttons_.empty()) return true;

  int id = IDC_MESSAGE_BUTTON_1;
  for (const Answer answer : buttons_) {
    SetItemText(id, CResString(IDS_ANSWER_OK + static_cast<int>(answer)));
    ShowItem(id++);
  }
  // Changing the button's style alone would leave Enter with the template's default.
  SendMessage(DM_SETDEFID, --id);
  FocusItem(id);
  return false;
}

// A long path can take more lines than the template has: the text, and the dialog with it, grow downwards.
void CMessageDialog::MakeRoomForText() {
  const HWND text = GetItem(IDC_MESSAGE_TEXT);
  const RECT room = ItemRect(handle(), text);
  RECT needed = room;
  CMemoryDC dc;
  SelectObject(dc.handle(), reinterpret_cast<HFONT>(SendMessageA(text, WM_GETFONT, 0, 0)));
  dc.DrawText(text_, needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  const int extra = static_cast<int>(needed.bottom - room.bottom);
  if (extra <= 0) return;
  SetWindowPos(text, nullptr, 0, 0, room.right - room.left, needed.bottom - room.top, SWP_NOMOVE | SWP_NOZORDER);
  for (int id = IDC_MESSAGE_BUTTON_1; id < IDC_MESSAGE_BUTTON_1 + kMaxButtons; ++id) {
    const RECT button = ItemRect(handle(), GetItem(id));
    SetWindowPos(GetItem(id), nullptr, button.left, button.top + extra, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  const RECT frame = GetWindowRect();
  Move(frame.left, frame.top - extra / 2, frame.right - frame.left, frame.bottom - frame.top + extra);
}

bool CMessageDialog::OnCommandId(int id) {
  const int index = id - IDC_MESSAGE_BUTTON_1;
  if (index < 0 || index >= button_count()) return CAppDialog::OnCommandId(id);
  answer_ = buttons_[index];
  show_again_ = IsButtonChecked(IDC_MESSAGE_SHOW_AGAIN);
  return EndDialog(id);
}

std::optional<Answer> CMessageDialog::FindRememberedAnswer(int message_id, AnswerList list) {
  const int code = FindEntry(ReadList(list), message_id).code;
  if (code < static_cast<int>(Answer::Ok) || code > static_cast<int>(Answer::All)) return std::nullopt;
  return static_cast<Answer>(code);
}

void CMessageDialog::RememberAnswer(int message_id, std::optional<Answer> answer, AnswerList list) {
  CString text = ReadList(list);
  // Or the new entry would run into the last one, and change its answer.
  if (!text.empty() && !text.view().ends_with(';')) text += ';';
  const Entry entry = FindEntry(text, message_id);
  text.Delete(entry.start, entry.length);
  text.Insert(entry.start, CString::Format("%d,%d;", message_id, answer ? static_cast<int>(*answer) : kNoAnswer));
  Language().SetValue("Application", SettingOf(list), text);
}

Answer ShowNote(CWindow* owner, int message_id, std::initializer_list<Answer> buttons) {
  return Ask(CNoteDialog(owner, message_id), CResString(message_id), buttons);
}

Answer Confirm(CWindow* owner, int message_id, std::string_view text, std::initializer_list<Answer> buttons) {
  return Ask(CConfirmationDialog(owner, message_id), text, buttons);
}
