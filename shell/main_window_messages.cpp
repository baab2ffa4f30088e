// The main window's messages other than commands, and the work that waits for a quiet moment.
#include <algorithm>
#include <ranges>
#include <utility>

#include "krel/ole/dropped_files.h"
#include "shell/commands.h"
#include "shell/files/open_document.h"
#include "shell/intro_window.h"
#include "shell/line_count_check.h"
#include "shell/main_window.h"
#include "shell/window_placement.h"
#include "views/text/text_window.h"

namespace {

constexpr UINT kButtonPresses[] = {WM_LBUTTONDOWN,   WM_MBUTTONDOWN,   WM_RBUTTONDOWN,
                                   WM_NCLBUTTONDOWN, WM_NCMBUTTONDOWN, WM_NCRBUTTONDOWN};

bool IsButtonPress(UINT message) { return std::ranges::count(kButtonPresses, message) > 0; }

// Whether the user has left the program, or pressed a button of the mouse anywhere in the main window but on the pane.
bool TurnsAwayFrom(const CWindow& pane, const CWindowMessage& message) {
  if (message.message == WM_ACTIVATEAPP) return message.wparam == FALSE;
  if (message.message != WM_PARENTNOTIFY) return IsButtonPress(message.message);
  const RECT place = pane.GetRectInParent();
  return IsButtonPress(LOWORD(message.wparam)) && !PtInRect(&place, message.point());
}

}  // namespace

LRESULT CMainWindow::OnMessage(const CWindowMessage& message) {
  if (!language_) return CWtxFrame::OnMessage(message);
  if (tree().popped_up() && TurnsAwayFrom(panes_->tree_pane(), message)) tree().CancelPopUp();
  if (menus_.OnMessage(message)) return 0;
  switch (message.message) {
    case WM_KEYDOWN:
      return keys_.OnKeyDown(LOBYTE(message.wparam));
    case WM_KEYUP:
      keys_.SetDown(LOBYTE(message.wparam), false);
      return 0;
    case WM_GETMINMAXINFO:
      CWtxFrame::OnMessage(message);
      AdjustMaximizedPlace(message.record<MINMAXINFO>());
      return 0;
    case WM_DROPFILES:
      OnDropFiles(reinterpret_cast<HDROP>(message.wparam));
      return 0;
    case kMessageHandOver:
      return OnHandOver(static_cast<ATOM>(message.lparam));
    case WM_QUERYENDSESSION:
      // Only this answer can hold Windows up, when the user cancels or a save fails.
      SendMessage(WM_CLOSE);
      return !IsWindow(message.window);
    case WM_ENDSESSION:
      return 0;  // the user has been asked
    default:
      TakeNoteOf(message);
      return CWtxFrame::OnMessage(message);
  }
}

// The messages that also get their default handling.
void CMainWindow::TakeNoteOf(const CWindowMessage& message) {
  switch (message.message) {
    case WM_SETFOCUS:
      PostCommand(kCommandClearKeys);
      PassFocusOn();
      break;
    case WM_ACTIVATEAPP:
      if (message.wparam != FALSE) CheckLinkedFilesSoon();
      break;
    case WM_NCACTIVATE:
      frame_active_ = message.wparam != FALSE;
      if (!frame_active_) tool_bar().LetGoOfMouse();
      break;
    case WM_ENABLE:
      // The dialog that has just ended may have taken the message that WhenIdle posted.
      if (!waiting_work_.empty()) PostMessage(WM_NULL);
      break;
    case WM_NCMOUSEMOVE:
      status_bar().pane(Pane::Message).SetText({});
      break;
    case WM_TIMER:
      OnTimer(static_cast<int>(message.wparam));
      break;
    default:
      break;
  }
}

LRESULT CMainWindow::OnSize(const CWindowMessage& /*message*/) {
  LayOut();
  // The focus may have come while the window was still minimised, and so could go no further.
  if (HasFocus() && !IsIconic()) PassFocusOn();
  return 0;
}

void CMainWindow::PassFocusOn() {
  if (CTextWindow* window = ActiveTextWindow()) window->frame().ActivateAndRestore(Restore::No);
}

void CMainWindow::LayOut() {
  if (!language_ || !IsVisible() || IsIconic()) return;
  const RECT client = GetClientRect();
  panes_->LayOut(work_area(), {client.right, client.bottom});
  if (tree().popped_up()) tree().FitPopUp();
}

void CMainWindow::OnTimer(int id) {
  if (id == CIntroWindow::kTimerId && intro_) {
    EndIntro();
    WhenIdle([this] { Welcome(); });
  } else if (id == kLineCountTimerId) {
    WhenIdle(CheckLineCountQuietly);
  }
}

void CMainWindow::OnDropFiles(HDROP drop) {
  const std::vector<CString> paths = DroppedFiles(drop);
  for (const CString& path : paths | std::views::reverse) WhenIdle([path] { OpenFileByName(path); });
  DragFinish(drop);
}

void CMainWindow::WhenIdle(std::function<void()> work) {
  waiting_work_.push_back(std::move(work));
  PostMessage(WM_NULL);
}

void CMainWindow::DoWaitingWork() {
  while (!waiting_work_.empty()) {
    const std::function<void()> work = std::move(waiting_work_.front());
    waiting_work_.pop_front();
    work();
  }
}
