/*
 * Drives real child windows, tool tips and menus on one parent window and checks what the system
 * reports back. The fixture opens the parent and keeps the wparam of the latest WM_COMMAND in
 * command_, which the click tests poll with WaitUntil because input arrives through the message
 * queue. A test that replaces parent_.on_message gives up that recording.
 */
#include <array>

#include "krel/windows/common_controls.h"
#include "krel/windows/control.h"
#include "krel/windows/menu.h"
#include "tests/krel/sample_window.h"

namespace {

class Controls : public testing::Test {
 protected:
  void SetUp() override {
    parent_.on_message = [this](const CWindowMessage& message) {
      // BN_CLICKED is 0, so for a button click, as for a menu choice, the whole wparam equals the
      // bare id.
      if (message.message == WM_COMMAND) command_ = message.wparam;
    };
    ASSERT_TRUE(parent_.Open());
  }

  static constexpr CBounds kPlace = {.left = 10, .right = 210, .top = 10, .bottom = 110};

  WPARAM command_ = 0;
  CSampleWindow parent_;
};

TEST_F(Controls, ColumnButtonsStandBelowEachOtherAndSendTheirIds) {
  POINT next = {8, 10};
  const CColumnButton first(parent_, "First", 1, next);
  auto second = std::make_unique<CColumnButton>(parent_, "Second", 2, next);
  // Each button moves next down by 33: the second stands at 10 + 33 = 43, and next ends at 43 + 33
  // = 76.
  EXPECT_EQ(CBounds::Of(second->GetRectInParent()), CBounds::At(8, 43, 110, 22));
  EXPECT_EQ(next.y, 76);
  Click(CenterOf(second->handle()));
  EXPECT_TRUE(WaitUntil([this] { return command_ == 2; }));
  second.reset();
  EXPECT_EQ(WindowsBelow(parent_.handle()), std::vector{first.handle()});
}

TEST_F(Controls, AToolTipShowsWhereTheMouseRests) {
  CToolTip tip(parent_);
  ASSERT_TRUE(tip.Create());
  tip.AddTool("Help", {0, 0, 100, 100});
  parent_.on_message = [&tip](const CWindowMessage& message) {
    if (message.message == WM_MOUSEMOVE) tip.RelayEvent(message);
  };
  MoveMouse(ScreenPoint(parent_.handle(), 50, 50));
  EXPECT_TRUE(WaitUntil([&] { return tip.IsVisible(); }));
  // The handler refers to the local tip, which dies before parent_ does, so it has to go first.
  parent_.on_message = nullptr;
}

TEST_F(Controls, EveryEditControlTakesKeys) {
  for (int count = 0; count < 2; ++count) {
    CEditControl edit(parent_, kPlace, "name");
    ASSERT_TRUE(edit.Create());
    edit.SetFocus();
    Type("re");
    // The caret starts before the initial text, so the keys go in front of it: "re" and "name".
    EXPECT_TRUE(WaitUntil([&] { return edit.GetText() == "rename"; }));
    EXPECT_NE(edit.SendMessage(WM_GETFONT), 0);
    edit.Destroy();
  }
}

TEST_F(Controls, CommonControlsTakeTheirItems) {
  CHeaderControl header(parent_, kPlace);
  CStatusControl status(parent_);
  CTabControl tabs(parent_, kPlace);
  CTreeControl tree(parent_, kPlace);
  CListControl list(parent_, kPlace);
  CToolTipControl tip(parent_);
  for (CWindow* control : std::initializer_list<CWindow*>{&header, &status, &tabs, &tree, &list, &tip}) {
    ASSERT_TRUE(control->Create()) << control->GetClassName();
  }

  EXPECT_EQ(header.InsertItem(0, 50, "Name"), 0);
  header.Layout();
  EXPECT_EQ(header.GetBounds().width(), 400);
  status.SetParts(std::array{100, -1});
  status.SetPartText(1, "Ready", CStatusControl::kPopOut);
  // The low word is the length of "Ready", 5, and the high word is the drawing type.
  EXPECT_EQ(status.SendMessage(SB_GETTEXTLENGTHA, 1), MAKELONG(5, SBT_POPOUT));
  EXPECT_EQ(tabs.InsertItem(0, "Tab"), 0);
  EXPECT_GT(tabs.GetDisplayArea({0, 0, 200, 100}).top, 10);
  // The inner call runs first, and the item it returns becomes the parent of "Leaf".
  tree.InsertItem(tree.InsertItem(TVI_ROOT, TVI_LAST, "Root"), TVI_LAST, "Leaf");
  EXPECT_EQ(tree.SendMessage(TVM_GETCOUNT), 2);
  list.InsertColumn(0, 50);
  list.InsertColumn(1, 50);
  list.SetItem(list.InsertItem(0), 1, "Cell");
  tip.AddTool(3, "Help", {0, 0, 10, 10});
  EXPECT_EQ(tip.SendMessage(TTM_GETTOOLCOUNT), 1);
  // The control windows go with the parent while their objects still exist, so the destructors
  // must cope with windows that are already gone.
  parent_.Destroy();
}

TEST_F(Controls, APopupMenuOpensUnderTheMouse) {
  CMenu menu;
  menu.AppendItem("First", 41);
  menu.AppendItem("Second", 42);
  const POINT place = CenterOf(parent_.handle());
  MoveMouse(place);
  // TrackPopup runs its own loop until the menu closes, so the click is arranged beforehand.
  // "#32768" is the system's class for menu windows.
  const CWhen open([] { return IsWindowVisible(FindWindowA("#32768", nullptr)) != FALSE; }, [&] { Click(place); });
  menu.TrackPopup(parent_, TPM_RIGHTBUTTON);
  EXPECT_TRUE(WaitUntil([this] { return command_ == 41; }));
}

TEST_F(Controls, MenuObjectsAndMenusGoTogether) {
  CMenu bar(parent_);
  bar.AppendItem("Item", 1);
  HMENU inner = bar.AppendSubmenu("First")->AppendSubmenu("Inner")->handle();
  bar.AppendSeparator();
  CMenu* second = bar.AppendSubmenu("Second");
  // The argument is a position, not the id 1 of "Item": "First" goes with "Inner" below it, and
  // "Second" moves from 3 to 2.
  bar.DeleteItem(1);
  EXPECT_FALSE(IsMenu(inner));
  EXPECT_EQ(bar.submenu(2), second);
  EXPECT_EQ(GetSubMenu(GetMenu(parent_.handle()), 2), second->handle());

  EXPECT_EQ(CMenu(second->handle(), "Guest").count(), 0);
  // A count of 0, not -1, shows that the menu outlived the temporary object around its handle.
  EXPECT_EQ(GetMenuItemCount(second->handle()), 0);
  parent_.Destroy();  // it takes the bar with it, which the object must survive
}

}  // namespace
