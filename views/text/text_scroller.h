// Scrolls a text window by lines and columns. The window's CTextPosition says where it stands; the scroller follows
// that with its bars, and moves the pixels.
#pragma once

#include "krel/windows/scroller.h"

class CTextWindow;

class CTextScroller final : public CScroller {
 public:
  explicit CTextScroller(CTextWindow& window);

  void ScrollBy(int dx, int dy) override;
  void ScrollTo(int x, int y) override;
  void AutoScroll(int x, int y) override;

  // Brings the ranges and the thumbs into step with the window. Costs nothing when they are.
  void UpdateBars();

 private:
  CTextWindow& window_;
};
