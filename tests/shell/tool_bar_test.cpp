/*
 * Drives a real tool bar with mouse input and reads the result from its pixels and from the calls
 * it makes to its host. The fixture is that host: it records posted commands and help text, and it
 * refuses the one command named in unavailable_. Tests that expect a click to do nothing end with
 * a click on Save, whose command marks the point where all earlier input has been handled.
 */
#include "shell/bars/tool_bar.h"

#include <gmock/gmock.h>

#include "tests/shell/test_frame.h"
#include "tests/support/assertion_catcher.h"

namespace {

using testing::ElementsAre;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class ToolBar : public testing::Test, private CToolBarHost {
 protected:
  ToolBar() {
    EXPECT_TRUE(bar_.Create());
    bar_.Move(0, 0, 600, CToolBar::kHeight);
    bar_.Show();
    bar_.AddButton("OpenFile", "File.Open", "Opens");
    bar_.AddButton("SaveFile", "File.Save", "Saves");
  }
  // Closes the window while the strings and the command list still exist; they are declared after
  // the bar, so they are destroyed before it.
  ~ToolBar() override { bar_.Destroy(); }

  std::vector<int> Lefts() const {
    std::vector<int> lefts;
    for (const CToolBarButton& button : bar_.buttons()) lefts.push_back(button.rect.left);
    return lefts;
  }
  // Neighboring buttons start 28 pixels apart, so 14 is the middle.
  POINT PointOn(int button) const { return ScreenPoint(bar_.handle(), bar_.buttons()[button].rect.left + 14, 16); }
  // White for a raised button, black for a sunken one.
  bool WaitForCorner(int button, COLORREF color) const {
    const RECT& rect = bar_.buttons()[button].rect;
    return WaitUntil([&] { return Photograph(bar_.handle()).At(rect.left, rect.top) == color; });
  }
  // Input arrives in order, so all that came before has then been handled.
  void ClickSaveAndWait() {
    // Save is the second button, or the only one after the bar was cleared and refilled.
    Click(PointOn(bar_.buttons().size() > 1 ? 1 : 0));
    EXPECT_TRUE(WaitUntil([&] { return !commands_.empty() && commands_.back() == "File.Save"; }));
  }

  CTestFrame frame_;
  CToolBar bar_{frame_, *this};
  CString unavailable_;
  CString help_;
  std::vector<CString> commands_;

 private:
  bool IsCommandAvailable(std::string_view command) override { return command != unavailable_; }
  void PostCommand(std::string_view command) override { commands_.emplace_back(command); }
  void ShowHelpText(std::string_view text) override { help_ = text; }
  bool IsFrameActive() override { return true; }
};

TEST(ToolBarPictures, AreFoundByName) {
  // Names ignore case. Stock1 to Stock20 map to 24 to 43, so the number is 23 more than the one in
  // the name.
  const struct {
    const char* name;
    int index;
  } cases[] = {{"CloseFile", 0},  {"tree", 9},     {"Help", 23},   {"STOCK1", 24}, {"Stock20", 43},
               {"fAVORITES", 43}, {"Stock21", -1}, {"Stock0", -1}, {"", -1}};
  for (const auto& [name, index] : cases) EXPECT_EQ(ToolBarImageIndex(name), index) << name;
}

TEST_F(ToolBar, PlacesButtonsWithGapsAndLeavesHoles) {
  bar_.AddSpace(10.7F);
  bar_.AddSpace(600);
  bar_.AddSpace(0);
  bar_.AddButton("Print", "Print.Print", "");
  // Save ends at 31 + 28 = 59, and the space of 10.7 counts as 10, which puts Print at 69. The
  // spaces of 600 and 0 add nothing.
  EXPECT_THAT(Lefts(), ElementsAre(3, 31, 69));
  EXPECT_TRUE(WaitUntil([&] { return Photograph(bar_.handle()).At(65, 16) == kWhite; })) << "no separator";

  EXPECT_TRUE(bar_.DeleteButton("savefile"));
  EXPECT_FALSE(bar_.DeleteButton("savefile"));
  bar_.AddButton("Help", "Application.Help", "");
  // Print stays at 69 after Save is gone, and Help goes to 69 + 28 = 97 instead of filling the
  // hole.
  EXPECT_THAT(Lefts(), ElementsAre(3, 69, 97));
}

TEST_F(ToolBar, RefusesAnUnknownPictureAndOneButtonTooMany) {
  const CAssertionCatcher catcher;
  EXPECT_FALSE(bar_.AddButton("Teapot", "", ""));
  // Starts at 2 for the buttons that the constructor added; the refused one took no place.
  for (int count = 2; count < CToolBar::kMaxButtons; ++count) ASSERT_TRUE(bar_.AddButton("Help", "", ""));
  EXPECT_FALSE(bar_.AddButton("Help", "", ""));
  EXPECT_EQ(std::ssize(bar_.buttons()), CToolBar::kMaxButtons);
  // The one report is for the unknown picture; a full bar refuses without any.
  ASSERT_EQ(catcher.count(), 1);
  EXPECT_EQ(catcher.reports()[0].circumstance, "Teapot");
}

TEST_F(ToolBar, ShowsHelpAndAFrameUntilTheMouseLeaves) {
  MoveMouse(PointOn(0));
  EXPECT_TRUE(WaitForCorner(0, kWhite));
  EXPECT_EQ(help_, "Opens");
  MoveMouse(CenterOf(frame_.handle()));
  EXPECT_TRUE(WaitForCorner(0, bar_.GetBackgroundColor()));
  EXPECT_EQ(help_, "");
  // A bar that kept the capture would go on taking mouse input meant for other windows.
  EXPECT_FALSE(bar_.HasCapture());
}

TEST_F(ToolBar, RunsNothingWhenReleasedOffThePressedButton) {
  MoveMouse(PointOn(0));
  ButtonDown();
  EXPECT_TRUE(WaitForCorner(0, kBlack));
  // The pressed button rises while the mouse is away and sinks again on its return, so the press
  // lasts until the release.
  MoveMouse(CenterOf(frame_.handle()));
  EXPECT_TRUE(WaitForCorner(0, bar_.GetBackgroundColor()));
  MoveMouse(PointOn(0));
  EXPECT_TRUE(WaitForCorner(0, kBlack));
  MoveMouse(PointOn(1));
  ButtonUp();
  ClickSaveAndWait();
  EXPECT_THAT(commands_, ElementsAre("File.Save"));
}

TEST_F(ToolBar, AnUnavailableCommandIsGreyAndIgnoresClicks) {
  // Looks for a color of the Open picture, which disappears when the button turns grey.
  const auto has_folder_color = [&] { return Photograph(bar_.handle()).Count(RGB(0xFF, 0xDF, 0x8A)) > 0; };
  ASSERT_TRUE(WaitUntil(has_folder_color));
  unavailable_ = "File.Open";
  bar_.RefreshButtons();
  ASSERT_TRUE(WaitUntil([&] { return !has_folder_color(); }));
  Click(PointOn(0));
  ClickSaveAndWait();
  EXPECT_THAT(commands_, ElementsAre("File.Save"));
}

TEST_F(ToolBar, ForgetsThePressWhenItsButtonsGo) {
  MoveMouse(PointOn(1));
  ButtonDown();
  ASSERT_TRUE(WaitForCorner(1, kBlack));
  // The pressed button had index 1, which no longer exists when the release arrives with a single
  // button on the bar.
  bar_.Clear();
  bar_.AddButton("SaveFile", "File.Save", "Saves");
  ButtonUp();
  ClickSaveAndWait();
  EXPECT_THAT(commands_, ElementsAre("File.Save"));
}

}  // namespace
