// Where a window stands. A field that holds kDefault leaves the choice to the system.
#pragma once

#include "krel/win32.h"

// The order of the fields is not that of a RECT: name them, or use At or Of.
struct CBounds {
  static constexpr int kDefault = CW_USEDEFAULT;

  int left = kDefault;
  int right = kDefault;
  int top = kDefault;
  int bottom = kDefault;

  static CBounds At(int x, int y, int width, int height) { return {x, x + width, y, y + height}; }
  static CBounds Of(const RECT& rect) { return {rect.left, rect.right, rect.top, rect.bottom}; }

  void SetDefault() { Fill(kDefault); }
  void Fill(int value) { left = right = top = bottom = value; }

  int width() const { return Extent(left, right); }
  int height() const { return Extent(top, bottom); }

  bool operator==(const CBounds&) const = default;

 private:
  static int Extent(int from, int to) { return from == kDefault || to == kDefault ? kDefault : to - from; }
};
