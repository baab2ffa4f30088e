#include "krel/windows/scroller.h"

#include "krel/drawing/dc.h"
#include "tests/krel/sample_window.h"

namespace {

constexpr int kUnit = 16;
constexpr COLORREF kInk = RGB(255, 0, 0);

// Its document is empty but for a square in the unit (0, 10).
class CScrolledWindow : public CSampleWindow {
 protected:
  void OnPaint(CDC& dc) override { dc.FillRect({0, 10 * kUnit, kUnit, 11 * kUnit}, CBrush(kInk)); }
};

class Scroller : public testing::Test {
 protected:
  void SetUp() override {
    window_.set_scroller(std::make_unique<CScroller>(window_, kUnit, kUnit, 0, 300));
    ASSERT_TRUE(window_.Open());
  }

  CScroller& scroller() const { return *window_.scroller(); }

  SCROLLINFO Bar(int bar) const {
    SCROLLINFO info = {sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(window_.handle(), bar, &info);
    return info;
  }

  // Holds the left button down in the window.
  void PressButton() {
    MoveMouse(CenterOf(window_.handle()));
    ButtonDown();
    ASSERT_TRUE(WaitUntil([] { return GetKeyState(VK_LBUTTON) < 0; }));
  }

  CScrolledWindow window_;
};

TEST_F(Scroller, FollowsTheScrollCodes) {
  ASSERT_EQ(scroller().page_y(), 24);
  EXPECT_EQ(Bar(SB_VERT).nMax, 300 + 24 - 1);
  const struct {
    int from, code, thumb, to;
  } cases[] = {{0, SB_LINEUP, 0, 0},    {5, SB_LINEUP, 0, 4},       {300, SB_LINEDOWN, 0, 300}, {3, SB_PAGEUP, 0, 0},
               {5, SB_PAGEDOWN, 0, 29}, {290, SB_PAGEDOWN, 0, 300}, {5, SB_THUMBTRACK, 77, 77}, {5, SB_TOP, 0, 0},
               {5, SB_BOTTOM, 0, 300},  {5, SB_ENDSCROLL, 0, 5},    {5, SB_THUMBPOSITION, 9, 5}};
  for (const auto& [from, code, thumb, to] : cases) {
    scroller().ScrollTo(0, from);
    window_.SendMessage(WM_VSCROLL, MAKEWPARAM(code, thumb));
    EXPECT_EQ(scroller().position_y(), to) << "code " << code << " from " << from;
    EXPECT_EQ(Bar(SB_VERT).nPos, to);
  }
}

TEST_F(Scroller, MapsLongRangesOntoTheBar) {
  for (const int range : {20000, 30000000}) {
    scroller().SetRangeX(range, true);
    const SCROLLINFO bar = Bar(SB_HORZ);
    EXPECT_GE(bar.nPage, 1U);
    EXPECT_EQ(bar.nMax - static_cast<int>(bar.nPage) + 1, 10000);
    window_.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 5000));
    EXPECT_EQ(scroller().position_x(), range / 2);
    EXPECT_EQ(Bar(SB_HORZ).nPos, 5000);
  }
  scroller().SetRangeX(7, true);
  EXPECT_EQ(scroller().position_x(), 7);
  scroller().DisableBars(Axes::Horizontal);
  EXPECT_EQ(window_.GetStyle() & (WS_HSCROLL | WS_VSCROLL), DWORD{WS_VSCROLL});
}

TEST_F(Scroller, ScrollsFurtherForAPointFurtherOut) {
  const std::pair<int, int> cases[] = {{200, 0}, {390, 1}, {400, 2}, {420, 3}, {-5, -1}, {-40, -3}};
  for (const auto& [y, units] : cases) {
    scroller().ScrollTo(0, 100);
    scroller().AutoScroll(10, y);
    EXPECT_EQ(scroller().position_y(), 100 + units) << y;
  }
}

TEST_F(Scroller, AClickOnTheBarMovesWhatIsPainted) {
  const auto square_is_in_row = [this](int row) {
    const Picture picture = Photograph(window_.handle());
    return picture.At(0, row * kUnit) == kInk && picture.Count(kInk) == kUnit * kUnit;
  };
  ASSERT_TRUE(WaitUntil([&] { return square_is_in_row(10); }));
  const RECT bounds = window_.GetWindowRect();
  Click({bounds.right - 5, bounds.bottom - 5});
  EXPECT_TRUE(WaitUntil([&] { return square_is_in_row(9); }));

  scroller().set_smooth(false);
  scroller().ScrollBy(0, 4);
  EXPECT_TRUE(WaitUntil([&] { return square_is_in_row(5); }));
}

TEST_F(Scroller, KeepsScrollingWhileTheMouseIsHeldOutside) {
  PressButton();
  const CWhen held([this] { return window_.HasCapture(); },
                   [this] { MoveMouse(ScreenPoint(window_.handle(), 9, 410)); });
  const CWhen far_enough([this] { return scroller().position_y() >= 20; }, [] { ButtonUp(); });
  window_.TrackWithAutoScroll(200, 200, WM_LBUTTONUP);
  EXPECT_GE(scroller().position_y(), 20);
  EXPECT_LT(scroller().position_y(), 300);
  EXPECT_FALSE(window_.HasCapture());
}

TEST_F(Scroller, TrackingEndsWithoutTheRelease) {
  window_.TrackWithAutoScroll(5, 5, WM_LBUTTONUP);  // the button is up already
  EXPECT_FALSE(window_.HasCapture());

  PressButton();
  const auto track_until = [this](const std::function<void()>& event) {
    const CWhen tracking([this] { return window_.HasCapture(); }, event);
    window_.TrackWithAutoScroll(5, 5, WM_LBUTTONUP);
    EXPECT_EQ(GetCapture(), nullptr);
  };
  track_until([] { ReleaseCapture(); });
  track_until([] { PostQuitMessage(3); });
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0)) DispatchMessageA(&message);
  EXPECT_EQ(message.wParam, 3U);
  track_until([this] { window_.Destroy(); });
  ButtonUp();
}

}  // namespace
