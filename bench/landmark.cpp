#include "bench/landmark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

constexpr SIZE kPatchSize = {16, 8};

// What a program has painted reaches the display a little later.
Picture PhotographAtRest(HWND window) {
  Sleep(100);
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

CLandmark::CLandmark(HWND window, const std::function<void()>& input) {
  const Picture before = PhotographAtRest(window);
  input();
  const std::optional<POINT> change = RightmostChange(before, PhotographAtRest(window));
  if (!change || change->x < 4 * kPatchSize.cx) {
    ADD_FAILURE() << "The input has moved the caret at most.";
    return;
  }
  origin_ = ScreenPoint(window, change->x + 1 - kPatchSize.cx, std::max(change->y + 1 - kPatchSize.cy, 0L));
  patch_ = Photograph(origin_, kPatchSize);
}

bool CLandmark::IsShown() const { return Photograph(origin_, kPatchSize) == patch_; }
