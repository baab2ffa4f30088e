/*
 * Wraps the system's header, status bar, tab, tree, list and tool tip controls. The constructors
 * put the styles into the creation record, so these must be in place before the window is made;
 * the operations then turn their arguments into messages to the finished control. Text is copied
 * into a CString first, because the records need a terminated, writable buffer. A refusal shows as
 * -1 where an index is expected and as 0 elsewhere, and is reported through Assert.
 */
#include "krel/windows/common_controls.h"

#include "krel/core/assertion.h"
#include "krel/windows/tool_tip_messages.h"

namespace {

constexpr char kModule[] = "control";
constexpr int kStatusControlId = 1;

// Index 0 is a valid answer, so only -1 counts as a refusal. If Assert comes back, the caller
// still receives the -1.
int CheckIndex(LRESULT index) {
  Assert(index != -1, kModule);
  return static_cast<int>(index);
}

}  // namespace

CHeaderControl::CHeaderControl(CWindow& parent, const CBounds& bounds) : CSystemControl(parent, {}, bounds) {
  creation().style = WS_CHILD | WS_BORDER | HDS_BUTTONS;
}

void CHeaderControl::Layout() {
  RECT area = parent()->GetClientRect();
  WINDOWPOS place = {};
  // HDM_LAYOUT moves nothing: the control reads the free space from `area` and writes its own
  // place into `place`. The SetWindowPos below does the move, and SWP_SHOWWINDOW is needed because
  // the style has no WS_VISIBLE.
  HDLAYOUT layout = {&area, &place};
  if (!Assert(SendRecord(HDM_LAYOUT, 0, layout) != 0, kModule)) return;
  SetWindowPos(handle(), place.hwndInsertAfter, place.x, place.y, place.cx, place.cy, place.flags | SWP_SHOWWINDOW);
}

int CHeaderControl::InsertItem(int index, int width, std::string_view text) {
  CString terminated(text);
  HDITEMA item = {};
  item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
  item.cxy = width;
  item.pszText = terminated.data();
  item.cchTextMax = terminated.GetLength();
  item.fmt = HDF_STRING;
  return CheckIndex(SendRecord(HDM_INSERTITEMA, index, item));
}

CStatusControl::CStatusControl(CWindow& parent) : CSystemControl(parent) {
  creation().style = WS_CHILD | SBARS_SIZEGRIP;
  creation().SetControlId(kStatusControlId);
}

// A status bar works out its own place and width when it gets WM_SIZE, so no size is passed.
void CStatusControl::FollowParent() { SendMessage(WM_SIZE); }

// Each element is the right edge of one part, in the bar's client pixels; -1 reaches to the
// border. {100, 250, -1} gives three parts.
void CStatusControl::SetParts(std::span<const int> right_edges) {
  SendMessage(SB_SETPARTS, right_edges.size(), reinterpret_cast<LPARAM>(right_edges.data()));
}

void CStatusControl::SetPartText(int part, const CString& text, int flags) {
  // The part index takes the low byte of wParam and the drawing flags the bits above it, so `part`
  // must stay below 256.
  const int drawing = ((flags & kNoBorders) ? SBT_NOBORDERS : 0) | ((flags & kOwnerDraw) ? SBT_OWNERDRAW : 0) |
                      ((flags & kPopOut) ? SBT_POPOUT : 0) | ((flags & kRightToLeft) ? SBT_RTLREADING : 0);
  Assert(SendMessage(SB_SETTEXTA, part | drawing, reinterpret_cast<LPARAM>(text.c_str())) != 0, kModule);
}

// The press is answered here and not handed to the base class.
LRESULT CStatusControl::OnLButtonDown(const CWindowMessage& /*message*/) {
  MessageBeep(MB_OK);
  return 0;
}

CTabControl::CTabControl(CWindow& parent, const CBounds& bounds) : CControlWithFont(parent, {}, bounds) {
  creation().style |= WS_CLIPSIBLINGS;
}

int CTabControl::InsertItem(int index, std::string_view text) {
  CString terminated(text);
  TCITEMA item = {};
  item.mask = TCIF_TEXT;
  item.pszText = terminated.data();
  return CheckIndex(SendRecord(TCM_INSERTITEMA, index, item));
}

// FALSE asks for the display area inside a window rectangle; TRUE would go the other way. The
// control writes its answer into the by-value copy.
RECT CTabControl::GetDisplayArea(RECT rect) const {
  SendRecord(TCM_ADJUSTRECT, FALSE, rect);
  return rect;
}

CTreeControl::CTreeControl(CWindow& parent, const CBounds& bounds) : CSystemControl(parent, {}, bounds) {
  creation().style |= WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;
}

HTREEITEM CTreeControl::InsertItem(HTREEITEM under, HTREEITEM after, std::string_view text) {
  CString terminated(text);
  TVINSERTSTRUCTA insertion = {};
  insertion.hParent = under;
  insertion.hInsertAfter = after;
  insertion.item.mask = TVIF_TEXT;
  insertion.item.pszText = terminated.data();
  const LRESULT item = SendRecord(TVM_INSERTITEMA, 0, insertion);
  Assert(item != 0, kModule);
  return reinterpret_cast<HTREEITEM>(item);
}

CListControl::CListControl(CWindow& parent, const CBounds& bounds) : CSystemControl(parent, {}, bounds) {
  creation().style = WS_CHILD | LVS_REPORT | LVS_EDITLABELS;
}

int CListControl::InsertColumn(int column, int width, std::string_view text) {
  CString terminated(text);
  LVCOLUMNA record = {};
  record.mask = LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
  record.cx = width;
  record.pszText = terminated.data();
  // Ties the column to the subitem number that SetItem takes.
  record.iSubItem = column;
  return CheckIndex(SendRecord(LVM_INSERTCOLUMNA, column, record));
}

int CListControl::InsertItem(int row, std::string_view text) {
  return CheckIndex(SendItem(LVM_INSERTITEMA, row, 0, text));
}

void CListControl::SetItem(int row, int column, std::string_view text) {
  Assert(SendItem(LVM_SETITEMA, row, column, text) != 0, kModule);
}

// Taking `text` by value gives the record a writable buffer that lasts for the whole call. The
// answer stays raw, because an insertion fails with -1 and a change with 0, and each caller checks
// for its own.
int CListControl::SendItem(UINT message, int row, int column, CString text) {
  LVITEMA item = {};
  item.mask = LVIF_TEXT;
  item.iItem = row;
  item.iSubItem = column;
  item.pszText = text.data();
  return static_cast<int>(SendRecord(message, 0, item));
}

CToolTipControl::CToolTipControl(CWindow& parent) : CSystemControl(parent) { PrepareToolTip(creation()); }

void CToolTipControl::AddTool(int id, std::string_view text, const RECT& rect) {
  Assert(AddToolToTip(*this, id, text, rect), kModule);
}

void CToolTipControl::RelayEvent(const CWindowMessage& message) { RelayToToolTip(*this, message); }
