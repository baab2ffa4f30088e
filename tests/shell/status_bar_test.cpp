/*
 * Runs a real status bar in a test frame and checks its panes, its drawing, its clicks and its
 * layout requests. Drawing and input take effect as messages are handled, so tests wait for the
 * picture or the script value to change before they compare.
 */
#include "shell/bars/status_bar.h"

#include <gmock/gmock.h>

#include "shell/commands.h"
#include "tests/language/language_fixture.h"
#include "tests/shell/test_frame.h"

namespace {

constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr char kStatusBarObject[] = R"(@object StatusBar
@constructor
  ClickX = 0
  ClickY = 0
@method EvRightButtonClick
  ClickX = %1
  ClickY = %2
)";

class StatusBar : public CLanguageTest {
 protected:
  StatusBar() {
    Load("base.qvo", kStatusBarObject);
    EXPECT_TRUE(bar_.Create());
    bar_.Show();
    // Keeps the height that the bar has and sets only the width, on which the document test
    // relies.
    bar_.Move(0, 0, 600, bar_.GetClientRect().bottom);
  }
  ~StatusBar() override { bar_.Destroy(); }

  Picture Look() const { return Photograph(bar_.handle()); }

  CTestFrame frame_;
  // The bar takes the frame, so the frame must be declared first.
  CStatusBar bar_{frame_};
};

TEST_F(StatusBar, OnlyANewTextBringsItsGroupForward) {
  bar_.pane(Pane::Message).SetText("Saving");
  bar_.pane(Pane::Insert).SetText("Insert", SwitchGroup::No);
  EXPECT_EQ(bar_.mode(), StatusMode::Message);
  bar_.pane(Pane::Indent).SetText("Indent");
  EXPECT_EQ(bar_.mode(), StatusMode::Editing);
  // Differs from "Saving" in case alone, which does not count as a new text.
  bar_.pane(Pane::Message).SetText("SAVING");
  EXPECT_EQ(bar_.mode(), StatusMode::Editing);
}

TEST_F(StatusBar, LeavesNoTraceOfAnEarlierText) {
  bar_.pane(Pane::FilePosition).SetText("1 : 1");
  bar_.pane(Pane::TextFile).SetText("a.c");
  // Navy pixels show that the text has been painted, so the picture to compare with is not an
  // empty bar.
  ASSERT_TRUE(WaitUntil([&] { return Look().Count(kNavy) > 0; }));
  const Picture before = Look();
  for (const Pane pane : {Pane::FilePosition, Pane::TextFile, Pane::Message}) {
    const CString text = bar_.pane(pane).text();
    bar_.pane(pane).SetText("1234567890 : 1234567890");
    ASSERT_TRUE(WaitUntil([&] { return Look() != before; }));
    bar_.pane(pane).SetText(text);
    // Restoring the Message text brings its group forward, so the mode is set back before the
    // pictures are compared.
    bar_.SetMode(StatusMode::Editing);
    ASSERT_TRUE(WaitUntil([&] { return Look() == before; }));
  }
}

TEST_F(StatusBar, HandsAClickToTheScript) {
  Click(ScreenPoint(bar_.handle(), 40, 7), MouseButton::Right);
  ASSERT_TRUE(WaitUntil([] { return Language().Integer("StatusBar", "ClickX") == 40; }));
  EXPECT_EQ(Language().Integer("StatusBar", "ClickY"), 7);
}

TEST_F(StatusBar, SharesItsWidthAmongTheDocuments) {
  // Three documents share 600 pixels, 200 each: x = 300 falls to index 1, and 600 is already
  // outside. With no documents the answer is -1.
  const struct {
    int x, documents, index;
  } cases[] = {{100, 3, 0}, {300, 3, 1}, {599, 3, 2}, {600, 3, -1}, {-1, 3, -1}, {100, 0, -1}};
  for (const auto& [x, documents, index] : cases) EXPECT_EQ(bar_.DocumentAtX(x, documents), index) << x;
}

TEST_F(StatusBar, GetsItsHeightBackAndAsksForALayout) {
  const int height = bar_.GetClientRect().bottom;
  bar_.Hide();
  EXPECT_FALSE(bar_.IsVisible());
  bar_.Move(0, 0, 600, 0);
  bar_.Show();
  EXPECT_EQ(bar_.GetClientRect().bottom, height);
  PumpMessages();
  // Three requests match the constructor's Show, the Hide and the second Show.
  EXPECT_THAT(frame_.commands, testing::ElementsAre(kCommandLayOut, kCommandLayOut, kCommandLayOut));
}

}  // namespace
