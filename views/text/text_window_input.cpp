// The keyboard and the mouse of a text window. Both run scripts, after which the window may be gone.
#include "krel/system/standard_cursors.h"
#include "krel/windows/cursor.h"
#include "krel/windows/window_set.h"
#include "resources/editor/picture_ids.h"
#include "views/text/text_frame.h"
#include "views/text/text_window.h"
#include "views/views_host.h"

namespace {

// The script method for a button message that needs no more than that; null for any other message.
const char* PlainButtonEvent(UINT message) {
  switch (message) {
    case WM_RBUTTONDBLCLK:
      return "EvRightButtonDoubleClick";
    case WM_MBUTTONDOWN:
      return "EvMiddleButtonClick";
    case WM_MBUTTONDBLCLK:
      return "EvMiddleButtonDoubleClick";
    default:
      return nullptr;
  }
}

}  // namespace

// Cases that return keep the message from CWindow; those that break let it have its turn as well.
// The cases that run scripts return at once and touch no member afterwards.
LRESULT CTextWindow::OnMessage(const CWindowMessage& message) {
  switch (message.message) {
    case WM_KEYDOWN:
      return OnKeyDown(message);
    case WM_KEYUP:
      OnKeyUp(message);
      return 0;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
      // Lifts the block that an earlier shortcut key may have left, before the key goes to the
      // main window.
      accept_character_ = true;
      return views_host().main_window().SendMessage(message.message, message.wparam, message.lparam);
    case WM_CHAR:
      if (accept_character_) OnChar(static_cast<char>(message.wparam));
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMoved();
      return 0;
    case WM_LBUTTONUP:
      EndMouseSelection();
      return 0;
    case WM_LBUTTONDBLCLK:
      // The first click of the pair set this flag if it only brought the focus or opened a tag.
      if (!click_left_caret_behind_) RaiseMouseEvent("EvLeftButtonDoubleClick");
      return 0;
    case WM_RBUTTONDOWN:
      OnRightButtonDown(message.point());
      return 0;
    case WM_NCMOUSEMOVE:
      views_host().ShowEditingStatus();
      break;
    case WM_NCLBUTTONDOWN:
      ActivateFrame();
      break;
    case WM_SETFOCUS:
      OnSetFocus();
      break;
    case WM_KILLFOCUS:
      OnKillFocus(reinterpret_cast<HWND>(message.wparam));
      break;
    case WM_TIMER:
      if (message.wparam == kNameTimerId) OnNameTimer();
      break;
    default:
      if (const char* event = PlainButtonEvent(message.message)) {
        RaiseMouseEvent(event);
        return 0;
      }
  }
  return CWindow::OnMessage(message);
}

LRESULT CTextWindow::OnKeyDown(const CWindowMessage& message) {
  // Asked at every key, because Shift can go down or up while a menu or another window has the keyboard.
  FollowShiftKey(message.wparam == VK_SHIFT || GetKeyState(VK_SHIFT) < 0);
  // Refused until the frame has answered. The frame may destroy this window while it handles the
  // key, so the result is held in a local and the member is written only after IsWindow.
  accept_character_ = false;
  const bool taken = frame_.SendMessage(message.message, message.wparam, message.lparam) != 0;
  if (!taken && IsWindow(message.window)) accept_character_ = true;
  return 0;
}

void CTextWindow::OnKeyUp(const CWindowMessage& message) {
  if (message.wparam == VK_SHIFT) FollowShiftKey(false);
  frame_.SendMessage(message.message, message.wparam, message.lparam);
}

void CTextWindow::FollowShiftKey(bool down) {
  if (down) {
    selection_.BeginSelecting();
  } else if (mouse_state_ < MouseState::Held) {
    selection_.EndSelecting();
  }
}

void CTextWindow::OnChar(char character) {
  // Typed characters arrive in the ANSI code page; with a DOS font the text takes them in the OEM
  // one. Converts the one byte in place.
  if (options_.dos_font) CharToOemBuffA(&character, &character, 1);
  editor().Type(character);
}

void CTextWindow::ActivateFrame() {
  if (!IsActive()) frame_.ActivateAndRestore(Restore::Yes);
}

// A click without the focus only takes it. Any other click goes to the script, which may call
// ClickAt; a drag follows only if that placed the caret.
LRESULT CTextWindow::OnLButtonDown(const CWindowMessage& message) {
  click_left_caret_behind_ = !HasFocus();
  ActivateFrame();
  if (click_left_caret_behind_) {
    SetFocus();
    return 0;
  }
  const POINT point = message.point();
  set_mouse(point);
  // Cleared before the script runs, so that CaretPlaced afterwards can only come from this click.
  mouse_state_ = MouseState::Idle;
  // The order of the tests matters: mouse_state_ may be read only when RunScript says that the
  // window still exists.
  if (!RunScript("Text", "EvLeftButtonClick") || mouse_state_ != MouseState::CaretPlaced) return 0;

  mouse_state_ = MouseState::Held;
  // Only now, with the caret at the click, so that the first move of the drag anchors the
  // selection there.
  selection_.BeginSelecting();
  TrackWithAutoScroll(point.x, point.y, WM_LBUTTONUP);
  // The button may have come up elsewhere.
  if (IsWindow(message.window)) EndMouseSelection();
  return 0;
}

void CTextWindow::ClickAt() {
  // Also ends extending with Shift, so the caret move below drops an old selection instead of
  // stretching it.
  selection_.EndSelecting();
  if (const std::optional<int> tag = TagAt(mouse())) {
    click_left_caret_behind_ = true;
    page_ops_.GoToPage(*tag);
    return;
  }
  MoveCaretToPoint(mouse());
  mouse_state_ = MouseState::CaretPlaced;
}

std::optional<int> CTextWindow::TagAt(POINT point) {
  const TextCell cell = CellAt(point);
  const Caret there = position_.Locate(cell);
  // CellAt clamps points outside the window to its edge, so the client area is tested separately.
  // Locate may answer with another cell than the one asked for; such a point is not on a tag.
  if (!IsInClientArea(point) || there.cell != cell || !there.InTagName()) return std::nullopt;
  return there.tag_page;
}

bool CTextWindow::IsInClientArea(POINT point) const {
  const RECT client = {0, 0, client_size_.cx, client_size_.cy};
  return PtInRect(&client, point);
}

void CTextWindow::OnMouseMoved() {
  views_host().ShowEditingStatus();
  if (mouse_state_ >= MouseState::Held) {
    FollowMouse();
  } else {
    SetMouseCursor();
  }
}

void CTextWindow::FollowMouse() {
  // Compares cells after Locate, so mouse moves that lead to the same caret place do not move the
  // caret again.
  const bool in_caret_cell = position_.Locate(CellAt(mouse())).cell == caret().cell;
  if (!in_caret_cell || !IsInClientArea(mouse())) mouse_state_ = MouseState::Dragging;
  if (!in_caret_cell) MoveCaretToPoint(mouse());
}

void CTextWindow::EndMouseSelection() {
  // May run twice for one click, on WM_LBUTTONUP and after the tracking. The exchange leaves Idle
  // behind, so the second call does nothing and cannot end a selection made with Shift.
  if (std::exchange(mouse_state_, MouseState::Idle) >= MouseState::Held) selection_.EndSelecting();
}

void CTextWindow::OnRightButtonDown(POINT point) {
  // Ignored while Shift or the left button is extending a selection.
  if (selection_.selecting()) return;
  const std::optional<int> tag = TagAt(point);
  if (!tag) {
    RaiseMouseEvent(selection_.active() ? "EvSelRightButtonClick" : "EvRightButtonClick");
  } else if (root_.page(*tag).handle().MacroState() == MacroCall::None) {
    RaiseMouseEvent("EvPagRightButtonClick", {point.x, point.y});
  }
}

void CTextWindow::RaiseMouseEvent(std::string_view method, std::initializer_list<int> arguments) {
  ActivateFrame();  // scripts work on the active window
  views_host().CallScript("Text", method, arguments);
}

void CTextWindow::SetMouseCursor() {
  POINT on_screen = {};
  GetCursorPos(&on_screen);
  const POINT point = ScreenToClient(on_screen);
  // The mouse may be anywhere when this is run as a command, and another window may cover the
  // point. The cursor is then not this window's to set.
  if (!IsInClientArea(point) || WindowFromPoint(on_screen) != handle()) return;
  HCURSOR cursor = TagAt(point) ? CCursor(IDC_PAGE_TAG_CURSOR, false).handle() : CStandardCursors().i_beam();
  if (GetCursor() != cursor) SetCursor(cursor);
}
