/*
 * Compares photographs of the window from before and after the input, and places a 16 by 8 patch
 * at the rightmost difference. The pixels seen there become the pattern for later looks.
 */
#include "bench/landmark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "bench/measuring.h"

namespace {

Picture PhotographAtRest(HWND window) {
  Rest();
  return Photograph(window);
}

std::optional<POINT> RightmostChange(const Picture& before, const Picture& after) {
  for (int x = after.width - 1; x >= 0; --x) {
    for (int y = after.height - 1; y >= 0; --y) {
      if (before.At(x, y) != after.At(x, y)) return POINT{x, y};
    }
  }
  return std::nullopt;
}

}  // namespace

CLandmark::CLandmark(HWND window, const std::function<void()>& input) : bitmap_(kWidth, kHeight, 1, 32, nullptr) {
  memory_.SelectBitmap(&bitmap_);
  const Picture before = PhotographAtRest(window);
  input();
  const std::optional<POINT> change = RightmostChange(before, PhotographAtRest(window));
  // Changes left of pixel 64 (4 * 16) could be the caret alone.
  if (!change || change->x < 4 * kWidth) {
    ADD_FAILURE() << "The input has moved the caret at most.";
    return;
  }
  // The change is the patch's lower right corner: x = 200 gives 185 to 200. With y = 5 the top
  // would be -2, so it becomes 0.
  origin_ = ScreenPoint(window, change->x + 1 - kWidth, std::max(change->y + 1 - kHeight, 0L));
  wanted_ = Look();
}

CLandmark::Patch CLandmark::Look() {
  Patch patch{};
  memory_.BitBlt(0, 0, kWidth, kHeight, screen_, origin_.x, origin_.y, SRCCOPY);
  GetBitmapBits(bitmap_.handle(), sizeof patch, patch.data());
  return patch;
}
