/*
 * Works list boxes and combo boxes through one set of methods. OfListBox or OfComboBox chooses the
 * table of message numbers; the methods that suit both kinds take their message from it and hand
 * it to Send, which cuts the system's answer to an int. The entries stay in the control and
 * nothing is cached here, so an index holds only until entries are added or deleted.
 */
#include "krel/dialogs/item_list.h"

#include <algorithm>

#include "krel/core/assertion.h"
#include "krel/drawing/dc.h"

// The two kinds of control do the same things, under different message numbers.
struct CItemList::Messages {
  // Filled by position, and all of one type: a field that is added or moved must change in both
  // tables, or a request goes out as a different one.
  UINT clear, add, remove, count, text_length, text, set_data, data, find, select, selection;
};

namespace {

// Both kinds answer a failure with a negative number.
std::optional<int> IndexOrNone(int answer) { return answer >= 0 ? std::optional(answer) : std::nullopt; }

}  // namespace

CItemList CItemList::OfListBox(HWND control) {
  // Static, because the list keeps only a pointer to its table.
  static constexpr Messages kMessages = {LB_RESETCONTENT,    LB_ADDSTRING, LB_DELETESTRING, LB_GETCOUNT,
                                         LB_GETTEXTLEN,      LB_GETTEXT,   LB_SETITEMDATA,  LB_GETITEMDATA,
                                         LB_FINDSTRINGEXACT, LB_SETCURSEL, LB_GETCURSEL};
  return {control, kMessages};
}

CItemList CItemList::OfComboBox(HWND control) {
  static constexpr Messages kMessages = {CB_RESETCONTENT,    CB_ADDSTRING, CB_DELETESTRING, CB_GETCOUNT,
                                         CB_GETLBTEXTLEN,    CB_GETLBTEXT, CB_SETITEMDATA,  CB_GETITEMDATA,
                                         CB_FINDSTRINGEXACT, CB_SETCURSEL, CB_GETCURSEL};
  return {control, kMessages};
}

int CItemList::Send(UINT message, int wparam, LPARAM lparam) const {
  return static_cast<int>(SendMessageA(control_, message, wparam, lparam));
}

void CItemList::Clear() const { Send(messages_->clear); }

int CItemList::Add(std::string_view text, int data) const {
  const int index = Send(messages_->add, 0, reinterpret_cast<LPARAM>(CString(text).c_str()));
  // The answer says where the entry went, also in a sorted list. A negative one is an error code
  // and no place for the data.
  if (index >= 0) Send(messages_->set_data, index, data);
  return index;
}

void CItemList::Delete(int index) const { Send(messages_->remove, index); }

int CItemList::Count() const { return Send(messages_->count); }

CString CItemList::Text(int index) const {
  const int length = Send(messages_->text_length, index);
  // A bad index answers -1, which must not become the size of the string.
  if (!Assert(length >= 0, "dialog")) return {};
  CString text(length, '\0');
  Send(messages_->text, index, reinterpret_cast<LPARAM>(text.data()));
  return text.c_str();  // the length may have been too generous
}

int CItemList::Data(int index) const { return Send(messages_->data, index); }

std::optional<int> CItemList::Find(std::string_view text) const {
  // -1 starts the search before the first entry, so entry 0 is tried first.
  return IndexOrNone(Send(messages_->find, -1, reinterpret_cast<LPARAM>(CString(text).c_str())));
}

std::optional<int> CItemList::FindData(int data) const {
  for (int index = 0, count = Count(); index < count; ++index) {
    if (Data(index) == data) return index;
  }
  return std::nullopt;
}

// Index -1 clears the selection: with 3 entries, both 3 and -5 are sent as -1.
void CItemList::Select(int index) const { Send(messages_->select, index >= 0 && index < Count() ? index : -1); }

std::optional<int> CItemList::Selection() const { return IndexOrNone(Send(messages_->selection)); }

std::optional<CString> CItemList::SelectedText() const {
  const std::optional<int> index = Selection();
  return index ? std::optional(Text(*index)) : std::nullopt;
}

std::optional<int> CItemList::SelectedData() const {
  const std::optional<int> index = Selection();
  return index ? std::optional(Data(*index)) : std::nullopt;
}

void CItemList::SetTabStops(std::span<const int> stops) const {
  Send(LB_SETTABSTOPS, static_cast<int>(stops.size()), reinterpret_cast<LPARAM>(stops.data()));
}

void CItemList::FitScrollWidth() const {
  const CMemoryDC dc;
  // Widths depend on the font, so the control's own is needed. A null answer means the system
  // font, which a new context has already.
  SelectObject(dc.handle(), reinterpret_cast<HFONT>(SendMessageA(control_, WM_GETFONT, 0, 0)));
  LONG width = 0;
  // With a blank for each margin.
  for (int index = 0; index < Count(); ++index) width = std::max(width, dc.GetTextExtent(Text(index) + "  ").cx);
  Send(LB_SETHORIZONTALEXTENT, width);
}
