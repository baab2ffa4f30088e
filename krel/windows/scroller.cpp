/*
 * Turns scroll codes, size changes and direct calls into a position in units, and moves the
 * window's contents to match. Movement goes through ScrollTo, which clamps the target, shifts or
 * invalidates the pixels, stores the position, updates the window and sets the thumbs. One Axis
 * for each direction holds the state and does the arithmetic. OnSize must learn the page before
 * the ranges are applied, since the bar's maximum depends on it.
 */
#include "krel/windows/scroller.h"

#include <algorithm>
#include <cstdlib>

#include "krel/core/assertion.h"
#include "krel/windows/window.h"

namespace {

constexpr char kModule[] = "scroller";

// No screen is this large, so a longer move shows nothing of what was there either.
constexpr std::int64_t kMaxPixelMove = 32767;

// The product needs 64 bits: a thumb of 10000 times a range of 1000000 is past the end of an int.
int Scale(int value, int numerator, int denominator) {
  return static_cast<int>(std::int64_t{value} * numerator / denominator);
}

int ToPixels(int units, int unit, std::int64_t limit) {
  return static_cast<int>(std::clamp(std::int64_t{units} * unit, -limit, limit));
}

int ToUnits(int pixels, int unit) { return unit > 0 ? pixels / unit : 0; }

}  // namespace

int CScroller::Axis::ToBar(int units) const { return range > kMaxBarRange ? Scale(units, kMaxBarRange, range) : units; }

// Mapping loses precision on long ranges. With a range of 50000, position 1234 goes to thumb 246,
// which comes back as 1230.
int CScroller::Axis::FromBar(int thumb) const {
  return range > kMaxBarRange ? Scale(thumb, range, kMaxBarRange) : thumb;
}

// The horizontal codes have the same values as the vertical ones.
std::optional<int> CScroller::Axis::StepFor(int code) const {
  if (code == SB_LINEUP && position != 0) return -1;
  if (code == SB_LINEDOWN && position < range) return 1;
  // Near an end the step shrinks to what is left: a page of 10 at position 3 gives -3. A step of 0
  // is harmless, as ScrollTo ignores it.
  if (code == SB_PAGEUP) return -std::min(page, position);
  if (code == SB_PAGEDOWN) return std::min(page, range - position);
  return std::nullopt;
}

std::optional<int> CScroller::Axis::TargetFor(int code, int thumb, bool thumb_track) const {
  // Only one of the two drag codes is obeyed, according to the setting.
  if (code == (thumb_track ? SB_THUMBTRACK : SB_THUMBPOSITION)) return FromBar(thumb);
  if (code == SB_TOP) return 0;
  if (code == SB_BOTTOM) return range;
  return std::nullopt;
}

int CScroller::Axis::DeltaToShow(int pixel, int extent) const {
  // A point less than one unit from the far edge already counts as outside. With unit 16 and
  // extent 100, pixel 90 asks for at most 90 + 32 - 100 = 22 pixels. Both limits exceed one unit,
  // so AutoScroll's division still yields a step of at least one.
  if (pixel + unit > extent && position < range) return ToPixels(range - position, unit, pixel + 2 * unit - extent);
  if (pixel < 0 && position != 0) return -ToPixels(position, unit, unit - pixel);
  return 0;
}

void CScroller::Axis::FitPage(int extent) {
  // One unit less than fits, so that paging keeps a line in view: extent 100 and unit 16 give 101
  // / 16 - 1 = 5. An extent of 0 leaves the old page.
  if (extent != 0 && unit > 0) page = std::max(1, (extent + 1) / unit - 1);
}

CScroller::CScroller(CWindow& window, int unit_x, int unit_y, int range_x, int range_y)
    : window_(window), x_{SB_HORZ, unit_x, range_x}, y_{SB_VERT, unit_y, range_y} {}

void CScroller::OnHScroll(int code, int thumb) {
  if (const auto step = x_.StepFor(code)) ScrollBy(*step, 0);
  if (const auto target = x_.TargetFor(code, thumb, thumb_track_)) ScrollTo(*target, y_.position);
}

void CScroller::OnVScroll(int code, int thumb) {
  if (const auto step = y_.StepFor(code)) ScrollBy(0, *step);
  if (const auto target = y_.TargetFor(code, thumb, thumb_track_)) ScrollTo(x_.position, *target);
}

void CScroller::OnSize() {
  if (!window_.handle()) return;
  const RECT client = window_.GetClientRect();
  x_.FitPage(client.right);
  y_.FitPage(client.bottom);
  ApplyRanges();
}

void CScroller::ScrollBy(int dx, int dy) { ScrollTo(x_.position + dx, y_.position + dy); }

void CScroller::ScrollTo(int x, int y) {
  // With the maximum outermost, a negative range gives 0.
  x = std::max(0, std::min(x, x_.range));
  y = std::max(0, std::min(y, y_.range));
  // Old minus new, because contents move against the position: three units of 16 pixels further
  // down shift them by -48.
  const int dx = x_.position - x;
  const int dy = y_.position - y;
  if (dx == 0 && dy == 0) return;

  if (smooth_ && (always_scroll_ || (std::abs(dx) < x_.page && std::abs(dy) < y_.page))) {
    if (!no_mouse_notify_) NotifyMouse();
    ScrollWindow(window_.handle(), ToPixels(dx, x_.unit, kMaxPixelMove), ToPixels(dy, y_.unit, kMaxPixelMove), nullptr,
                 nullptr);
  } else {
    window_.Invalidate();
    NotifyMouse();
  }
  // Stored before Update, so that painting sees the new position. The mouse move above went out
  // with the old one.
  x_.position = x;
  y_.position = y;
  window_.Update();
  SetBarPositions(x_.position, y_.position, true);
}

void CScroller::NotifyMouse() {
  window_.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(window_.mouse().x, window_.mouse().y));
}

void CScroller::SetBarPositions(int x, int y, bool redraw) {
  x_.position = x;
  y_.position = y;
  for (const Axis* axis : {&x_, &y_}) {
    const int thumb = axis->ToBar(axis->position);
    // Drawing a bar can take longer than drawing all of the text beside it.
    if (axis->enabled && thumb != GetScrollPos(window_.handle(), axis->bar)) {
      SetScrollPos(window_.handle(), axis->bar, thumb, redraw);
    }
  }
}

void CScroller::SetRangeX(int range, bool redraw) {
  SetRange(x_, range, redraw);
  if (x_.position > x_.range) ScrollTo(x_.range, y_.position);
}

void CScroller::SetRangeY(int range, bool redraw) {
  SetRange(y_, range, redraw);
  if (y_.position > y_.range) ScrollTo(x_.position, y_.range);
}

void CScroller::SetRange(Axis& axis, int range, bool redraw) {
  Assert(range != -1, kModule);
  axis.range = range;
  if (!axis.enabled) {
    // An empty range hides the bar, while `axis.range` keeps the real one for scrolling and for
    // enabling the bar again.
    SetScrollRange(window_.handle(), axis.bar, 0, 0, redraw);
    return;
  }
  // The thumb stops a page before the bar's maximum, and must get as far as the range.
  const int page = std::max(1, axis.ToBar(axis.page));
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE;
  // Range 100 and page 10 give a maximum of 109, and the thumb stops at 109 - 10 + 1 = 100. With
  // range 0 the page fills the bar, and the system hides it.
  info.nMax = axis.ToBar(range) + page - 1;
  info.nPage = page;
  SetScrollInfo(window_.handle(), axis.bar, &info, redraw);
}

void CScroller::ApplyRanges() {
  SetRangeX(x_.range, true);
  SetRangeY(y_.range, true);
}

// The pages follow at the next OnSize.
void CScroller::SetUnits(int unit_x, int unit_y) {
  x_.unit = unit_x;
  y_.unit = unit_y;
}

void CScroller::set_bars_enabled(bool horizontal, bool vertical) {
  x_.enabled = horizontal;
  y_.enabled = vertical;
}

void CScroller::EnableBars(Axes axes) {
  SwitchBars(axes, true);
  // The thumbs were not kept up while the bars were off.
  SetBarPositions(x_.position, y_.position, true);
}

void CScroller::DisableBars(Axes axes) { SwitchBars(axes, false); }

void CScroller::SwitchBars(Axes axes, bool enabled) {
  if (Includes(axes, Axes::Horizontal)) x_.enabled = enabled;
  if (Includes(axes, Axes::Vertical)) y_.enabled = enabled;
  ApplyRanges();
}

POINT CScroller::GetDeltaToShow(int x, int y) const {
  const RECT client = window_.GetClientRect();
  return {x_.DeltaToShow(x, client.right), y_.DeltaToShow(y, client.bottom)};
}

void CScroller::AutoScroll(int x, int y) {
  const POINT delta = GetDeltaToShow(x, y);
  if (delta.x != 0 || delta.y != 0) ScrollBy(ToUnits(delta.x, x_.unit), ToUnits(delta.y, y_.unit));
}
