// The tree's commands, keys and mouse.

#include <cstdlib>

#include "document/tree_walker.h"
#include "views/tree/page_data_source.h"
#include "views/tree/tree_settings.h"
#include "views/tree/tree_window.h"

namespace {

constexpr int kDragDistance = 2;  // the mouse must move further than this

constexpr struct {
  int key;
  int command;
} kKeyCommands[] = {
    {VK_RETURN, kTreeCommandOpen}, {VK_ESCAPE, kTreeCommandCancel}, {VK_F4, kTreeCommandCancel},
    {VK_SPACE, kTreeCommandFold},  {VK_PRIOR, kTreeCommandPageUp},  {VK_NEXT, kTreeCommandPageDown},
};

// Whether the user does anything but finish the click, or the click has set a command going. The system repeats the
// mouse's position unasked.
bool Interrupts(const MSG& message, LPARAM click_point) {
  const UINT id = message.message;
  if (id == WM_MOUSEMOVE) return message.lParam != click_point;
  const bool is_input = (id >= WM_KEYFIRST && id <= WM_KEYLAST) || (id >= WM_MOUSEFIRST && id <= WM_MOUSELAST) ||
                        (id >= WM_NCMOUSEMOVE && id <= WM_NCMBUTTONDBLCLK);
  return (is_input && id != WM_LBUTTONUP) || id == WM_COMMAND || id == WM_CLOSE || id == WM_QUIT;
}

// Whether the time for a double click passes without anything else happening. What does happen stays in the queue.
bool StaysSingleClick(LPARAM click_point) {
  const DWORD start = GetTickCount();
  for (DWORD waited = 0; waited < GetDoubleClickTime(); waited = GetTickCount() - start) {
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, GetDoubleClickTime() - waited, QS_ALLINPUT);
    } else if (Interrupts(message, click_point)) {
      return false;
    } else if (PeekMessageA(&message, message.hwnd, message.message, message.message, PM_REMOVE)) {
      DispatchMessageA(&message);
    }
  }
  return true;
}

bool StartsDrag(POINT press, POINT point) {
  return std::abs(point.x - press.x) > kDragDistance || std::abs(point.y - press.y) > kDragDistance;
}

void RaiseEvent(std::string_view method) { views_host().CallScript(kTreeObject, method, {}); }

}  // namespace

LRESULT CTreeWindow::OnCommand(const CWindowMessage& message) {
  switch (message.wparam) {
    case kTreeCommandOpen:
      OpenPage(selection_);
      break;
    case kTreeCommandCancel:
      CancelPopUp();
      break;
    case kTreeCommandPageUp:
      StepSelection(-scroller()->page_y());
      break;
    case kTreeCommandPageDown:
      StepSelection(scroller()->page_y());
      break;
    case kTreeCommandPreviousRoot:
      SelectRoot(selection_.root - 1);
      break;
    case kTreeCommandNextRoot:
      SelectRoot(selection_.root + 1);
      break;
    case kTreeCommandFold:
      ToggleFold(selection_);
      break;
    case kTreeCommandSelect:
      if (const PagePlace place = {LOWORD(message.lparam), HIWORD(message.lparam)};
          document_ && document_->HasPage(place)) {
        MoveSelection(place);
      }
      break;
    case kTreeCommandPopUp:
      PopUp(message.lparam != 0 ? TreeMode::Detail : TreeMode::PoppedUp);
      break;
    case kTreeCommandApplyOptions:
      host_.LoadColors();
      ApplyOptions();
      break;
  }
  return 0;
}

LRESULT CTreeWindow::OnMessage(const CWindowMessage& message) {
  switch (message.message) {
    case WM_KEYDOWN:
      OnKeyDown(static_cast<int>(message.wparam));
      break;
    case WM_KEYUP:
      host_.NoteKey(static_cast<int>(message.wparam), false);
      break;
    case WM_KILLFOCUS:
      // Enter is still down when its page opens, and would stand in for the first letter typed there.
      views_host().ForgetPressedKeys();
      break;
    case WM_LBUTTONDBLCLK:
      return OnLButtonDown(message);
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      EndRename(Accept::Yes);
      RaiseEvent(HitsTitle(message.point()) ? "EvItemRightButtonClick" : "EvRightButtonClick");
      return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      RaiseEvent("EvMiddleButtonClick");
      return 0;
  }
  return CWindow::OnMessage(message);
}

void CTreeWindow::OnKeyDown(int key) {
  host_.NoteKey(key, true);
  if (key == VK_UP || key == VK_LEFT) StepSelection(-1);
  if (key == VK_DOWN || key == VK_RIGHT) StepSelection(1);
  for (const auto& entry : kKeyCommands) {
    if (entry.key == key) PostMessage(WM_COMMAND, entry.command);
  }
}

LRESULT CTreeWindow::OnLButtonDown(const CWindowMessage& message) {
  EndRename(Accept::Yes);
  const POINT point = message.point();
  const std::optional<int> line = LineAt(point);
  if (!line || !HasSelection()) return 0;

  const PagePlace place = layout_.lines()[*line].place;
  if (layout_.IsInFoldZone(*line, point.x + ScrollOffset().x, GetClientRect().right)) {
    ToggleFold(place);
  } else if (HitsTitle(point)) {
    const bool may_rename = place == selection_ && message.message == WM_LBUTTONDOWN;
    if (may_rename && StaysSingleClick(message.lparam)) {
      BeginRename(selection_);
    } else {
      press_ = Press{point, place};
    }
  }
  return 0;
}

LRESULT CTreeWindow::OnLButtonUp(const CWindowMessage& message) {
  press_.reset();
  if (HasSelection() && HitsTitle(message.point())) {
    RaiseEvent("EvLeftButtonClick");
    PopDown();
  }
  return 0;
}

LRESULT CTreeWindow::OnMouseMove(const CWindowMessage& message) {
  // The release is not seen when it happens outside the window.
  if (!(message.wparam & MK_LBUTTON)) press_.reset();
  if (!press_ || !StartsDrag(press_->point, message.point())) return 0;
  // By the time the system reports a move, the mouse may be over another line, or over none.
  const PagePlace pressed = press_->place;
  press_.reset();
  if (HasSelection() && !popped_up() && document_->HasPage(pressed)) DragPage(pressed);
  return 0;
}

bool CTreeWindow::HitsTitle(POINT point) {
  if (!HitTest(point)) return false;
  const RECT title = TitleRectInWindow(*LineAt(point));
  return PtInRect(&title, point);
}

void CTreeWindow::ToggleFold(PagePlace place) {
  if (!document_ || !PageHasChildren(*document_, place)) return;
  CPage& page = document_->page(place);
  page.fold_state = !page.IsCollapsed();
  InvalidateAll();
  if (popped_up()) FitPopUp();
}

// Whatever is to happen to the page is done by the window that it is dropped on.
void CTreeWindow::DragPage(PagePlace place) {
  CPageDataSource data(document_->page(place));
  DragDrop(data, DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
}
