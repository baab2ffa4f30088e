/*
 * Draws a bitmap from the resources in a popup window of fixed size, and starts a timer on the
 * main window that fires after 2.5 seconds.
 */
#include "shell/intro_window.h"

#include "krel/drawing/dc.h"
#include "resources/editor/picture_ids.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 186;
constexpr int kShownMilliseconds = 2500;

CBounds MiddleOfScreen() {
  // On a screen of 1920 by 1080 the corner is at 800, 447.
  return CBounds::At((GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2, (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2,
                     kWidth, kHeight);
}

}  // namespace

// picture_ has to be declared before palette_, whose initializer loads the bitmap into it.
CIntroWindow::CIntroWindow(CWindow& main_window)
    : CWindow(&main_window, {}, MiddleOfScreen()),
      palette_(picture_.LoadDIBFromResource(IDB_INTRO)),
      timer_(&main_window, kShownMilliseconds, kTimerId) {
  creation().style = WS_POPUP;
}

void CIntroWindow::OnPaint(CDC& dc) {
  CMemoryDC source(&dc);
  if (palette_) {
    dc.SelectPalette(palette_.get());
    source.SelectPalette(palette_.get());
  }
  source.SelectBitmap(&picture_);
  dc.BitBltFromOrigin(0, 0, kWidth, kHeight, source, SRCCOPY);
}
