/*
 * Checks that the intro window is centred on the screen, paints its picture and starts the timer
 * on its frame.
 */
#include "shell/intro_window.h"

#include "tests/shell/test_frame.h"

namespace {

TEST(IntroWindow, ShowsThePictureInTheMiddleAndTimesTheMainWindow) {
  CTestFrame frame;
  CIntroWindow intro(frame);
  ASSERT_TRUE(intro.Create());
  EXPECT_EQ(intro.GetBounds(), CBounds::At((GetSystemMetrics(SM_CXSCREEN) - 320) / 2,
                                           (GetSystemMetrics(SM_CYSCREEN) - 186) / 2, 320, 186));

  // Painting takes a while, so this polls until the pixel is clearly more green than red.
  EXPECT_TRUE(WaitUntil([&] {
    const COLORREF sea = Photograph(intro.handle()).At(10, 10);
    return GetGValue(sea) > GetRValue(sea) + 64;
  }));
  ASSERT_TRUE(WaitUntil([&] { return !frame.timers.empty(); }));
  EXPECT_EQ(frame.timers[0], CIntroWindow::kTimerId);
  intro.Destroy();
}

}  // namespace
