// Scrolls a window line by line while a drag rests near its top or bottom edge.
#pragma once

#include <optional>

#include "krel/windows/window.h"

class CEdgeScroller {
 public:
  explicit CEdgeScroller(CWindow& window) : window_(window) {}

  void OnDragEnter() { waiting_since_.reset(); }
  void OnDragOver(int y);

 private:
  CWindow& window_;
  std::optional<DWORD> waiting_since_;  // for the next line, in ticks
};
