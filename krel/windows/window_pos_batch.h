// Collects moves of sibling windows and makes them all at once when it goes out of scope, so a layout does not flicker.
#pragma once

#include "krel/windows/window.h"

class CWindowPosBatch {
 public:
  // `count` is an estimate of the moves to come.
  explicit CWindowPosBatch(int count);
  CWindowPosBatch(const CWindowPosBatch&) = delete;
  CWindowPosBatch& operator=(const CWindowPosBatch&) = delete;
  ~CWindowPosBatch();

  // A failure loses the whole batch.
  bool Move(const CWindow& window, int x, int y, int width, int height, HWND insert_after = nullptr,
            UINT flags = SWP_NOZORDER | SWP_NOACTIVATE);

 private:
  HDWP batch_;
};
