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
  // Follows a move of the window's origin from where the bars stand, and has the window painted.
  void MovePixels();
  // Takes the settings of the Text object.
  void ApplyOptions();

 private:
  void FollowOrigin();

  CTextWindow& window_;
};
