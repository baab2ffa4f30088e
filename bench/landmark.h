// A small patch of the screen that tells when the effect of some input can be seen. It is read from the display itself,
// not from what a program believes it has painted.
#pragma once

#include <functional>

#include "tests/support/desktop.h"

class CLandmark {
 public:
  // Rehearses the input, which returns once its effect is there. The landmark is the change that lies furthest to the
  // right: that is painted last in its row, and away from the caret.
  CLandmark(HWND window, const std::function<void()>& input);

  bool IsShown() const;

 private:
  POINT origin_{};
  Picture patch_;
};
