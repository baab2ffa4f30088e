// Scrolls one window and keeps its scroll bars in step. Positions, ranges and pages count units (a line, a column); a
// position runs from 0 to its range inclusive. The operations call each other virtually, so a derived scroller's
// replacement of one is used by all.
#pragma once

#include <cstdint>
#include <optional>

#include "krel/win32.h"

class CWindow;

enum class Axes : std::uint8_t { Horizontal = 1, Vertical = 2, Both = 3 };

constexpr bool Includes(Axes axes, Axes axis) { return (static_cast<int>(axes) & static_cast<int>(axis)) != 0; }

class CScroller {
 public:
  // A thumb position travels in 16 bits, so a longer range is mapped onto this one.
  static constexpr int kMaxBarRange = 10000;

  CScroller(CWindow& window, int unit_x, int unit_y, int range_x, int range_y);
  CScroller(const CScroller&) = delete;
  CScroller& operator=(const CScroller&) = delete;
  virtual ~CScroller() = default;

  // The window's scroll and size messages. `code` is one of the system's SB_ values.
  virtual void OnHScroll(int code, int thumb);
  virtual void OnVScroll(int code, int thumb);
  virtual void OnSize();

  virtual void ScrollBy(int dx, int dy);
  // Clamps the position, moves or repaints the window's contents, and sends the window a mouse move, because what
  // lies under the mouse has changed. Does nothing when it is there already.
  virtual void ScrollTo(int x, int y);
  // Takes (x, y) as the position and puts the thumbs there, without scrolling.
  virtual void SetBarPositions(int x, int y, bool redraw);
  // A position beyond the new range scrolls back to it.
  virtual void SetRangeX(int range, bool redraw);
  virtual void SetRangeY(int range, bool redraw);
  virtual void SetUnits(int unit_x, int unit_y);
  // A disabled bar is hidden; its axis still scrolls.
  virtual void EnableBars(Axes axes);
  virtual void DisableBars(Axes axes);

  // The pixels to scroll by so that a point of the client area comes into view.
  virtual POINT GetDeltaToShow(int x, int y) const;
  // Scrolls towards a point by whole units: the further outside it lies, the more.
  virtual void AutoScroll(int x, int y);

  int unit_x() const { return x_.unit; }
  int unit_y() const { return y_.unit; }
  int range_x() const { return x_.range; }
  int range_y() const { return y_.range; }
  int position_x() const { return x_.position; }
  int position_y() const { return y_.position; }
  int page_x() const { return x_.page; }
  int page_y() const { return y_.page; }
  bool horizontal_enabled() const { return x_.enabled; }
  bool vertical_enabled() const { return y_.enabled; }
  bool always_scroll() const { return always_scroll_; }

  // These store the setting and touch no window.
  void set_bars_enabled(bool horizontal, bool vertical);
  // On: scroll while the thumb is dragged. Off: when it is released.
  void set_thumb_track(bool on) { thumb_track_ = on; }
  // On: the window paints in scrolled coordinates. Off: it places its drawing itself, and a move of a page or more
  // repaints it.
  void set_always_scroll(bool on) { always_scroll_ = on; }
  // Off: every move repaints the whole window.
  void set_smooth(bool on) { smooth_ = on; }
  // On: a move of the pixels sends no mouse move.
  void set_no_mouse_notify(bool on) { no_mouse_notify_ = on; }

 private:
  struct Axis {
    int bar;  // SB_HORZ or SB_VERT
    int unit;
    int range;
    int position = 0;
    int page = 1;
    bool enabled = true;

    int ToBar(int units) const;
    int FromBar(int thumb) const;
    // What a scroll code asks for: a step, or else a position.
    std::optional<int> StepFor(int code) const;
    std::optional<int> TargetFor(int code, int thumb, bool thumb_track) const;
    int DeltaToShow(int pixel, int extent) const;
    void FitPage(int extent);
  };

  void SetRange(Axis& axis, int range, bool redraw);
  void SwitchBars(Axes axes, bool enabled);
  void ApplyRanges();
  void NotifyMouse();

  CWindow& window_;
  Axis x_;
  Axis y_;
  bool thumb_track_ = true;
  bool always_scroll_ = true;
  bool smooth_ = true;
  bool no_mouse_notify_ = false;
};
