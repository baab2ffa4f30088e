#include <gmock/gmock.h>

#include "krel/windows/splitter_window.h"
#include "krel/windows/window_pos_batch.h"
#include "tests/krel/sample_window.h"

namespace {

class CRecordingSplitter : public CSplitterWindow {
 public:
  using CSplitterWindow::CSplitterWindow;

  std::vector<int> moves;

 protected:
  void OnMoved(int position) override { moves.push_back(position); }
};

class Splitter : public testing::Test {
 protected:
  void SetUp() override {
    parent_.creation().style = WS_OVERLAPPEDWINDOW;
    ASSERT_TRUE(parent_.Open());
    ASSERT_TRUE(bar_.Create());
    CWindowPosBatch(1).Move(bar_, 100, 0, 5, 300);
    MoveTo(102);
    ASSERT_TRUE(WaitUntil([this] { return bar_.HasCapture(); }));
  }

  void TearDown() override { parent_.Destroy(); }

  void MoveTo(int x) { MoveMouse(ScreenPoint(parent_.handle(), x, 50)); }

  // Of two neighbours in a half-tone, one is inverted.
  bool LineIsAt(int x) const {
    const Picture picture = Photograph(parent_.handle());
    return picture.At(x, 100) != picture.At(x + 1, 100);
  }

  CSampleWindow parent_;
  CRecordingSplitter bar_{parent_, CBounds::At(0, 0, 5, 10)};
};

TEST_F(Splitter, ShowsItsCursorWithinTheMargin) {
  MoveTo(98);
  ASSERT_TRUE(WaitUntil([this] { return bar_.mouse().x == -2; }));
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZEWE));
  MoveTo(97);
  ASSERT_TRUE(WaitUntil([this] { return !bar_.HasCapture(); }));
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
}

TEST_F(Splitter, ReportsWhereADragEnds) {
  ButtonDown();
  MoveTo(250);
  ASSERT_TRUE(WaitUntil([this] { return LineIsAt(250); }));
  MoveTo(-30);
  ASSERT_TRUE(WaitUntil([this] { return bar_.mouse().x == -130; }));
  EXPECT_TRUE(LineIsAt(250));
  ButtonUp();
  ASSERT_TRUE(WaitUntil([this] { return !bar_.HasCapture() && !LineIsAt(250); }));
  EXPECT_THAT(bar_.moves, testing::ElementsAre(-30));
}

TEST_F(Splitter, ALostCaptureAbandonsTheDragAndLeavesNoLine) {
  ButtonDown();
  MoveTo(250);
  ASSERT_TRUE(WaitUntil([this] { return LineIsAt(250); }));
  ReleaseCapture();
  EXPECT_TRUE(WaitUntil([this] { return !LineIsAt(250); }));
  MoveTo(102);
  ButtonUp();
  ASSERT_TRUE(WaitUntil([] { return GetKeyState(VK_LBUTTON) >= 0; }));
  EXPECT_TRUE(bar_.moves.empty());
}

}  // namespace
