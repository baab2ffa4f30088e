// The main window's panes, tabs, menus and keys.
#include "krel/windows/bounds.h"
#include "shell/editor_registry.h"
#include "tests/e2e/editor.h"

namespace {

using testing::ElementsAre;

// Drives the main window from outside, through keys and the mouse, and checks it by captions,
// stored settings, the places of its panes and pictures of them. The panes are looked up by window
// class at each call, so nothing here outlives a Restart.
class Shell : public CEditorTest {
 protected:
  HWND Tabs() const { return Find("Quillvane_CTabHeader"); }
  HWND Splitter() const { return Find("KREL_SplitterWindow"); }

  void Open(std::string_view name) {
    Press({VK_CONTROL, 'O'});
    ChooseFile(folder_.Path(name));
  }

  // In the main window's client area.
  CBounds PlaceOf(HWND window) const {
    RECT place = {};
    GetWindowRect(window, &place);
    // A RECT is two POINTs in a row, hence the count of 2. The null source window stands for the
    // screen.
    MapWindowPoints(nullptr, MainWindow(), reinterpret_cast<POINT*>(&place), 2);
    return CBounds::Of(place);
  }
};

TEST_F(Shell, TabsAreSortedAndSelectSaveAndCloseTheirDocuments) {
  folder_.Write("A.txt", "a");
  Start(folder_.Write("b.txt", "b"));
  Open("A.txt");
  Type("1");
  // A.txt was opened last, but sorting puts its tab first: the point at 5 is on A.txt and the one
  // at 55 on b.txt.
  const POINT first = ScreenPoint(Tabs(), 5, 5);
  const POINT second = ScreenPoint(Tabs(), 55, 5);
  const Picture first_selected = Photograph(Tabs());
  Click(second);
  EXPECT_EQ(CopyAll(), "b");
  EXPECT_FALSE(Photograph(Tabs()) == first_selected);

  // The tab's menu works on the tab under the mouse without selecting it: A.txt is saved while
  // b.txt stays in front.
  Click(first, MouseButton::Right);
  Press('S');
  EXPECT_EQ(folder_.Read("A.txt"), "1a");
  EXPECT_EQ(Caption(), "b.txt");
  // Once A.txt is closed, the tab of b.txt moves up to the first place, so the same point closes
  // both.
  for (int i = 0; i < 2; ++i) {
    Click(first, MouseButton::Right);
    Press('C');
  }
  EXPECT_FALSE(TextWindow());

  // No tab is left now. The bar must bear a click and still offer its menu.
  Click(ScreenPoint(Tabs(), 0, 5));
  Click(first, MouseButton::Right);
  Press('N');
  EXPECT_EQ(Caption(), "New1");
}

TEST_F(Shell, TheSplitterSetsTheTreesWidthWithinLimitsAndForGood) {
  Start();
  // The splitter's centre is taken anew for each drag, so the second one starts where the first
  // has left it.
  const auto drag_to = [this](int x) { Drag(CenterOf(Splitter()), ScreenPoint(MainWindow(), x, 200)); };
  drag_to(300);
  // Too far to the right. Such a drag is dropped rather than cut down to the limit, so 300 is
  // still the place after the restart.
  drag_to(GetSystemMetrics(SM_CXSCREEN) - 20);
  Restart();
  EXPECT_EQ(PlaceOf(Splitter()).left, 300);
  EXPECT_EQ(PlaceOf(Find("WTXCLIENT")).left, 305);
}

TEST_F(Shell, HiddenPanesLeaveTheirRoomToTheWorkAreaAndTheMenuBarCanBeFetchedBack) {
  Start();
  for (const char* item :
       {"&View:&Tree:&Hide", "&View:Tool &bar:&Hide", "&View:&Status bar:&Hide", "&View:Hide &menu"}) {
    Menu(item);
  }
  Restart();
  RECT client = {};
  GetClientRect(MainWindow(), &client);
  EXPECT_FALSE(GetMenu(MainWindow()));
  EXPECT_EQ(PlaceOf(Find("WTXCLIENT")), CBounds::At(0, 0, client.right, PlaceOf(Tabs()).top));
  EXPECT_EQ(PlaceOf(Tabs()).bottom, client.bottom);

  // With the menu bar hidden, the system menu is the way back. Up from its top wraps round to its
  // last item, which must restore the bar before Menu can choose from it.
  Press({VK_MENU, VK_SPACE});
  Press(VK_UP);
  Press(VK_RETURN);
  Menu("&View:&Status bar:&Show");
  EXPECT_EQ(PlaceOf(Find("StatusLineWinClass")).top, PlaceOf(Tabs()).bottom);
  EXPECT_GT(PlaceOf(Find("StatusLineWinClass")).height(), 10);
}

TEST_F(Shell, TheEditingPanesStayWhileTheMouseCrossesTheEmptyPartOfTheToolBar) {
  Start(folder_.Write("a.txt", "some text"));
  const HWND status_bar = Find("StatusLineWinClass");
  MoveMouse(Cell(2, 0));
  const Picture editing = Photograph(status_bar);
  // Two pictures of an empty status bar would be equal too, and the comparison below would prove
  // nothing.
  ASSERT_GT(editing.Count(GetSysColor(COLOR_BTNTEXT)), 0) << "no caret position";

  const HWND tool_bar = Find("QuillvaneToolBar");
  RECT bar = {};
  GetClientRect(tool_bar, &bar);
  for (const int x : {bar.right - 40, bar.right - 20}) MoveMouse(ScreenPoint(tool_bar, x, bar.bottom / 2));
  EXPECT_TRUE(Photograph(status_bar) == editing);
}

TEST_F(Shell, TheEditingPanesComeBackAsSoonAsTheMouseLeavesAToolButtonForTheEmptyToolBar) {
  Start(folder_.Write("a.txt", "some text"));
  const HWND status_bar = Find("StatusLineWinClass");
  MoveMouse(Cell(2, 0));
  const Picture editing = Photograph(status_bar);

  const HWND tool_bar = Find("QuillvaneToolBar");
  RECT bar = {};
  GetClientRect(tool_bar, &bar);
  MoveMouse(ScreenPoint(tool_bar, 10, bar.bottom / 2));
  // The help text must have replaced the panes first, or the last comparison would hold even if
  // nothing ever changed. A single move then has to bring them back.
  ASSERT_FALSE(Photograph(status_bar) == editing) << "no help text for the first button";
  MoveMouse(ScreenPoint(tool_bar, bar.right - 40, bar.bottom / 2));
  EXPECT_TRUE(Photograph(status_bar) == editing);
}

TEST_F(Shell, AToolButtonsHelpTextGoesWhenTheMouseIsTakenFromItWithoutAMove) {
  Start(folder_.Write("a.txt", "some text"));
  const HWND status_bar = Find("StatusLineWinClass");
  MoveMouse(Cell(2, 0));
  const Picture editing = Photograph(status_bar);
  const POINT open_button = ScreenPoint(Find("QuillvaneToolBar"), 44, 15);
  // Starts from the text each time, so that the mouse enters the button anew.
  const auto point_at_open_button = [&] {
    MoveMouse(Cell(2, 0));
    MoveMouse(open_button);
    ASSERT_FALSE(Photograph(status_bar) == editing) << "no help text for the second button";
  };

  // Another program comes to the front, far from the mouse.
  point_at_open_button();
  // Small and in the corner of the screen, so that it takes the front without the mouse moving or
  // lying over it.
  const HWND other =
      CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 8, 8, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(BringToFront(other));
  Await([&] { return Photograph(status_bar) == editing; });
  DestroyWindow(other);
  ASSERT_TRUE(BringToFront(MainWindow()));

  // A click on the button opens the dialog of its command.
  point_at_open_button();
  Click(open_button);
  CDialogBox open = Dialog("Open");
  Await([&] { return Photograph(status_bar) == editing; });
  open.Click("Cancel");
  Settle();
  // The mouse still rests on the button after the dialog has closed, and that alone must not bring
  // the help text back.
  EXPECT_TRUE(Photograph(status_bar) == editing);
}

// Each case begins on an item with a help text.
TEST_F(Shell, AMenuItemWithoutAHelpTextShowsTheEditingPanes) {
  // Stored before the start, so that the File menu ends with a recent file. The file itself need
  // not exist, as it is never opened.
  StoreValue(kHistoryKey, "0", "old.txt");
  Start(folder_.Write("a.txt", "some text"));
  const HWND status_bar = Find("StatusLineWinClass");
  MoveMouse(Cell(2, 0));
  const Picture editing = Photograph(status_bar);

  const struct {
    const char* what;
    int menu;
    int key;
  } cases[] = {{"the last of the recent files", 'F', VK_UP},
               {"the last view of the window list", 'W', VK_UP},
               {"the first popup of the next menu", 'P', VK_RIGHT},
               {"the system menu", 'F', VK_LEFT},
               {"no item: the menu has closed", 'H', VK_MENU}};
  for (const auto& [what, menu, key] : cases) {
    Press({VK_MENU, menu});
    ASSERT_TRUE(IsMenuOpen()) << what;
    // Opening a menu by its letter selects its first item. The help text of that item must show,
    // so that the key has something to clear.
    ASSERT_FALSE(Photograph(status_bar) == editing) << "no help text for the first item, before " << what;
    Press(key);
    EXPECT_TRUE(Photograph(status_bar) == editing) << what;
    while (IsMenuOpen()) Press(VK_ESCAPE);
  }
}

TEST_F(Shell, RecentFilesAreListedNewestFirstAndOpenAgain) {
  // The list is full with six entries, old0.txt to old5.txt. Opening a.txt puts it at 0 and moves
  // the others down by one: old4.txt lands at 5, and old5.txt drops out instead of going to 6.
  for (int i = 0; i < 6; ++i) StoreValue(kHistoryKey, std::to_string(i), CString::Format("old%d.txt", i));
  folder_.Write("a.txt", "a");
  Start();
  Open("a.txt");
  EXPECT_EQ(StoredValue(kHistoryKey, "0"), folder_.Path("a.txt"));
  EXPECT_EQ(StoredValue(kHistoryKey, "5"), "old4.txt");
  EXPECT_EQ(StoredValue(kHistoryKey, "6"), "");
  EXPECT_EQ(Setting("File", "PathForOpenFile"), folder_.path());

  // A file that is already open is refused with an error box, and a.txt is still the first entry
  // afterwards.
  Open("a.txt");
  Dialog("Error").Click("OK");
  Press({VK_CONTROL, 'W'});
  Menu("&File:&1");
  EXPECT_EQ(Caption(), "a.txt");
}

TEST_F(Shell, AKeyRunsTheFirstMethodThatHasItExactlyAndOnlyThenFindsAPage) {
  AddScript(R"(@object Keys
@constructor
@method Plain [F7]: Text.Write "p"
@method Second [F7]: Text.Write "2"
@method Control [Ctrl+F7]: Text.Write "c"
@method Letter [Ctrl+Q]: Text.Write "q")");
  Start(WriteDocument("p.qv", "@root One\n@root Two\n@page Taken [F7]\n@page Free [F8]\n"));
  // F7 writes "p": Plain comes before Second, and both come before the page Taken. Ctrl+F7 writes
  // "c". The three keys after that have a modifier too many for a method or a page, so they
  // neither write nor leave the page, and "pc" remains.
  Press(VK_F7);
  Press({VK_CONTROL, VK_F7});
  Press({VK_SHIFT, VK_F7});
  Press({VK_CONTROL, VK_MENU, 'Q'});
  Press({VK_SHIFT, VK_F8});
  EXPECT_EQ(CopyAll(), "pc");
  Press(VK_F8);
  EXPECT_EQ(Caption(), "Free");
}

TEST_F(Shell, CtrlCountsForAsLongAsItIsHeldWhateverHasTheFocus) {
  folder_.Write("b.txt", "b");
  Start(folder_.Write("a.txt", "a"));
  Open("b.txt");
  KeyDown(VK_CONTROL);
  Press('W');
  // The first W has closed b.txt and the focus has moved on, with no new press of Ctrl. If Ctrl
  // were forgotten, this W would be typed into a.txt and leave it open.
  Press('W');
  KeyUp(VK_CONTROL);
  EXPECT_FALSE(TextWindow());
}

TEST_F(Shell, GoingBackSkipsThePagesOfClosedDocuments) {
  folder_.Write("a.txt", "a");
  Start(WriteDocument("p.qv", "@root Top\n@page A [F7]\n@page B [F8]\n"));
  Press(VK_F7);
  Press(VK_F7);
  Open("a.txt");
  Press({VK_CONTROL, 'W'});
  Press(VK_F8);
  std::vector<CString> captions;
  for (int i = 0; i < 4; ++i) {
    Press(VK_F6);
    captions.push_back(Caption());
  }
  // The way was Top, A, A again, a.txt, B. Going back from B leaves out the closed a.txt, and the
  // fourth step stays on Top because nothing lies before it.
  EXPECT_THAT(captions, ElementsAre("A", "A", "Top", "Top"));
}

TEST_F(Shell, ADocumentWithoutRootsCanBeActivatedAndClosed) {
  CDocumentFile empty;
  ASSERT_EQ(empty.Create(folder_.Path("empty.qv")), ContainerResult::Ok);
  ASSERT_EQ(empty.Write(), ContainerResult::Ok);
  ASSERT_TRUE(empty.Close());
  Start(folder_.Write("a.txt", "a"));
  Open("empty.qv");
  // There is no page to take the letter. It must not reach a.txt behind it either, which the last
  // check shows by finding "a" unchanged.
  Type("x");
  EXPECT_FALSE(TextWindow());
  EXPECT_EQ(Title(), "Quillvane    empty.qv");
  Press({VK_CONTROL, 'W'});
  EXPECT_EQ(Title(), "Quillvane");
  EXPECT_EQ(CopyAll(), "a");
}

}  // namespace
