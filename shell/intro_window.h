// The picture in the middle of the screen while the editor starts. The main window takes it away when it gets WM_TIMER
// with kTimerId, which comes for as long as this object lives.
#pragma once

#include <memory>

#include "krel/drawing/gdi_object.h"
#include "krel/system/timer.h"
#include "krel/windows/window.h"

class CIntroWindow final : public CWindow {
 public:
  static constexpr int kTimerId = 2;

  explicit CIntroWindow(CWindow& main_window);

 private:
  void OnPaint(CDC& dc) override;

  CBitmap picture_;
  std::unique_ptr<CPalette> palette_;
  CTimer timer_;
};
