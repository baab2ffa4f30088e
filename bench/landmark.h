// A small patch of the screen that tells when the effect of some input can be seen. It is read from the display itself,
// not from what a program believes it has painted.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "krel/drawing/dc.h"
#include "tests/support/desktop.h"

class CLandmark {
 public:
  // Rehearses the input, which returns once its effect is there. The landmark is the change that lies furthest to the
  // right: that is painted last in its row, and away from the caret.
  CLandmark(HWND window, const std::function<void()>& input);

  bool IsShown() { return Look() == wanted_; }

 private:
  static constexpr int kWidth = 16;
  static constexpr int kHeight = 8;
  using Patch = std::array<uint32_t, kWidth * kHeight>;

  Patch Look();

  // Kept from look to look: a Photograph would take a good part of the time that a key takes.
  CWindowDC screen_;
  CBitmap bitmap_;
  CMemoryDC memory_;
  POINT origin_{};
  Patch wanted_{};
};
