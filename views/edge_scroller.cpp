/*
 * Throttles drag-over calls by tick count, so that a window gets at most one line message per
 * wait.
 */
#include "views/edge_scroller.h"

namespace {

constexpr int kEdgeHeight = 16;
constexpr DWORD kMillisecondsPerLine = 50;

}  // namespace

void CEdgeScroller::OnDragOver(int y) {
  const bool at_top = y <= kEdgeHeight;
  if (!at_top && y <= window_.GetClientRect().bottom - kEdgeHeight) return;
  if (!waiting_since_) waiting_since_ = GetTickCount();
  // Unsigned subtraction keeps the elapsed time right when the tick count wraps to zero.
  if (GetTickCount() - *waiting_since_ < kMillisecondsPerLine) return;

  waiting_since_.reset();
  window_.scroller()->set_no_mouse_notify(true);
  window_.SendMessage(WM_VSCROLL, at_top ? SB_LINEUP : SB_LINEDOWN);
  window_.scroller()->set_no_mouse_notify(false);
}
