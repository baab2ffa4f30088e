#include "views/text/text_scroller.h"

#include "views/text/text_window.h"
#include "views/views_host.h"

CTextScroller::CTextScroller(CTextWindow& window) : CScroller(window, 1, 1, 0, 0), window_(window) {
  set_always_scroll(false);
}

void CTextScroller::ApplyOptions() {
  CViewsHost& host = views_host();
  set_smooth(host.IsOn("Text", "UseVideoCard"));
  set_bars_enabled(host.IsOn("Text", "XScrollBar"), host.IsOn("Text", "YScrollBar"));
  SetUnits(window_.cell_size().cx, window_.cell_size().cy);
  OnSize();
  SetBarPositions(position_x(), position_y(), true);
}

void CTextScroller::ScrollBy(int dx, int dy) {
  const TextCell origin = window_.position().origin();
  ScrollTo(origin.column + dx, origin.line + dy);
}

void CTextScroller::ScrollTo(int x, int y) { window_.ScrollTo({.line = y, .column = x}); }

void CTextScroller::AutoScroll(int x, int y) {
  // A click in the last row must not run on into a selection.
  if (window_.mouse_state_ != CTextWindow::MouseState::Dragging) return;
  CScroller::AutoScroll(x, y);
  window_.FollowMouse();
}

void CTextScroller::UpdateBars() {
  // The positions go first, for the base would scroll one that a new range leaves behind. A bar that comes or goes
  // resizes the window, which changes the other range.
  if (window_.ScrollRange().line != range_y()) {
    FollowOrigin();
    SetRangeY(window_.ScrollRange().line, true);
  }
  if (window_.ScrollRange().column != range_x()) {
    FollowOrigin();
    SetRangeX(window_.ScrollRange().column, true);
  }
  FollowOrigin();
}

// As far as both the present ranges and the coming ones allow.
void CTextScroller::FollowOrigin() {
  const TextCell origin = window_.ClampToScrollRange(window_.position().origin());
  const int x = std::min(origin.column, range_x());
  const int y = std::min(origin.line, range_y());
  if (x != position_x() || y != position_y()) SetBarPositions(x, y, true);
}

void CTextScroller::MovePixels() {
  const TextCell origin = window_.position().origin();
  set_no_mouse_notify(true);
  CScroller::ScrollTo(origin.column, origin.line);
}
