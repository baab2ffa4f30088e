// The main window's messages other than commands, and the work that waits for a quiet moment.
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

LRESULT CMainWindow::OnMessage(const CWindowMessage& message) {
  if (!language_) return CWtxFrame::OnMessage(message);
  const int number = static_cast<int>(message.wparam);
  switch (message.message) {
    case WM_KEYDOWN:
      return keys_.OnKeyDown(LOBYTE(number));
    case WM_KEYUP:
      keys_.SetDown(number, false);
      return 0;
    case WM_SETFOCUS:
      PostCommand(kCommandClearKeys);
      if (CTextWindow* window = ActiveTextWindow()) window->frame().ActivateAndRestore(Restore::No);
      break;
    case WM_ACTIVATEAPP:
      if (number != 0) CheckLinkedFilesSoon();
      if (number == 0) tree().CancelPopUp();
      break;
    case WM_PARENTNOTIFY:
      OnChildEvent(message);
      break;
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
      tree().CancelPopUp();
      break;
    case WM_NCACTIVATE:
      frame_active_ = number != 0;
      break;
    case WM_ENABLE:
      // The dialog that has just ended may have taken the message that WhenIdle posted.
      if (!waiting_work_.empty()) PostMessage(WM_NULL);
      break;
    case WM_GETMINMAXINFO:
      CWtxFrame::OnMessage(message);
      AdjustMaximizedPlace(message.record<MINMAXINFO>());
      return 0;
    case WM_NCMOUSEMOVE:
      status_bar().pane(Pane::Message).SetText({});
      break;
    case WM_SYSCOMMAND:
      if (number == kCommandShowMainMenu) Language().CallMethod("Application", "SetState", {"MainMenu", "Visible"});
      break;
    case WM_INITMENU:
      menus_.OnInitMenu();
      break;
    case WM_INITMENUPOPUP:
      menus_.OnInitMenuPopup(reinterpret_cast<HMENU>(message.wparam));
      break;
    case WM_MENUSELECT:
      if (menus_.OnMenuSelect(message)) return 0;
      break;
    case WM_TIMER:
      OnTimer(number);
      break;
    case WM_DROPFILES:
      OnDropFiles(reinterpret_cast<HDROP>(message.wparam));
      return 0;
    case kMessageHandOver:
      return OnHandOver(static_cast<ATOM>(message.lparam));
    default:
      break;
  }
  return CWtxFrame::OnMessage(message);
}

LRESULT CMainWindow::OnSize(const CWindowMessage& /*message*/) {
  LayOut();
  return 0;
}

void CMainWindow::LayOut() {
  if (!language_ || !IsVisible() || IsIconic()) return;
  const RECT client = GetClientRect();
  panes_->LayOut(work_area(), {client.right, client.bottom});
  if (tree().popped_up()) tree().FitPopUp();
}

// A click beside the popped-up tree closes it.
void CMainWindow::OnChildEvent(const CWindowMessage& message) {
  const UINT event = LOWORD(message.wparam);
  if (event != WM_LBUTTONDOWN && event != WM_MBUTTONDOWN && event != WM_RBUTTONDOWN) return;
  const RECT pane = panes_->tree_pane().GetRectInParent();
  if (!PtInRect(&pane, message.point())) tree().CancelPopUp();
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
