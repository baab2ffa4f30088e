// Real OLE drags: of pages within the editor, and of data from another program, which is this one.
#include <shlobj.h>

#include <algorithm>

#include "krel/ole/drag_source.h"
#include "krel/system/timer.h"
#include "krel/windows/application.h"
#include "tests/e2e/tree_fixture.h"

namespace {

// Unfolded, the tree has the rows first 0, Alpha 1, Inner 2, Beta 3, second 4 and Gamma 5. The
// tests name a title by its row and its depth, so Inner is TitleAt(2, 2), and they have to count
// anew after each drop.
constexpr char kDocument[] = R"(@root first
@page Alpha
  a@<Inner>
@page Beta
  b
@root second
@macro Gamma
  g
)";
// The outline of the root "first" as it is read back from a saved document. Tests that expect no
// change compare with it.
constexpr char kFirstRoot[] = "{Alpha:a{Inner:}\r\n}\r\n{Beta:b\r\n}\r\n";

// Offers the same bytes whatever index is asked for. It keeps its own copy, so the caller's view
// need not outlive the constructor.
class CBytesSource final : public CDataSource {
 public:
  CBytesSource(const CClipFormat& format, std::string_view bytes) : CDataSource(format), bytes_(bytes) {}

 private:
  int GetDataSize(int /*index*/) override { return bytes_.GetLength(); }
  void GetData(int /*index*/, std::span<char> buffer) override { std::ranges::copy(bytes_, buffer.begin()); }

  CString bytes_;
};

// The first tick comes from inside the drag loop.
class CDropper final : public CTimer {
 public:
  explicit CDropper(POINT point) : CTimer(nullptr, 10, 1), point_(point) {}

 private:
  void OnTimer() override {
    // The flag is set before the mouse moves, so later ticks do nothing and the button is released
    // once.
    if (std::exchange(dropped_, true)) return;
    MoveMouse(point_);
    ButtonUp();
  }

  POINT point_;
  bool dropped_ = false;
};

class Drags : public CTreeTest {
 protected:
  // Returns the effect that the editor answers.
  DWORD DragFromOutside(const CClipFormat& format, std::string_view bytes, POINT to) {
    const COleApplication ole(nullptr);
    HWND window = CreateWindowExA(WS_EX_TOPMOST, "Edit", "", WS_POPUP | WS_VISIBLE, 600, 400, 50, 50, {}, {}, {}, {});
    EXPECT_TRUE(BringToFront(window));
    ::MoveMouse(CenterOf(window));
    ButtonDown();
    // A drag lasts while the button is down, so this thread must have seen the press before it
    // starts one.
    EXPECT_TRUE(WaitUntil([] { return GetKeyState(VK_LBUTTON) < 0; }));

    CBytesSource data(format, bytes);
    const CDropper dropper(to);
    // All three effects are allowed, so the answer is the editor's own choice.
    const auto effect = CDragSource().DragDrop(data, DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
    DestroyWindow(window);
    // The input that follows is meant for the editor, which lost the foreground to the window
    // above.
    EXPECT_TRUE(BringToFront(MainWindow()));
    return effect.value_or(DROPEFFECT_NONE);
  }

  // Makes these files, each with its name for its text, and lists them as a file browser does.
  CString FileList(std::initializer_list<const char*> names) const {
    // pFiles is the distance from the header to the first name, and fWide says that the names are
    // single-byte text.
    const DROPFILES header = {.pFiles = sizeof(DROPFILES), .pt = {}, .fNC = FALSE, .fWide = FALSE};
    CString list(std::string_view(reinterpret_cast<const char*>(&header), sizeof header));
    for (const char* name : names) list += folder_.Write(name, name) + '\0';
    return list;
  }

  // Leaves the button down, so that the caller decides where the drag goes and how it ends.
  void PickUp(POINT title) {
    MoveMouse(title);
    ButtonDown();
    MoveMouse({title.x + 3, title.y});
  }

  // Also closes the box, which would otherwise stand in the way of the next drag.
  void ExpectRefusal() {
    CDialogBox box = Dialog("Information");
    EXPECT_THAT(box.AllText().str(), testing::HasSubstr("Couldn't move to this location"));
    box.Click(IDOK);
  }
};

TEST_F(Drags, MoveAPageAndWithCtrlCopyItWithinARootAndToAnother) {
  Open(kDocument);
  // Alpha enters at the start of Beta, and the x typed next shows that the caret stands right
  // behind it. The line end that followed Alpha stays in the root.
  Drag(TitleAt(1, 1), TitleAt(3, 1));
  EXPECT_EQ(Caption(), "Beta");
  Type("x");
  EXPECT_EQ(Saved(), "\r\n{Beta:{Alpha:a{Inner:}\r\n}xb\r\n}\r\n");

  // The rows are now first, Beta, Alpha, Inner, second and Gamma. A page may be copied into its
  // own sub-page, and the copy holds Alpha as it was before the drop, so it does not nest without
  // end.
  Drag(TitleAt(2, 2), TitleAt(3, 3), VK_CONTROL);
  EXPECT_EQ(Saved(), "\r\n{Beta:{Alpha:a{Inner:{Alpha:a{Inner:}\r\n}}\r\n}xb\r\n}\r\n");

  // The copy has pushed "second" down to row 6, and the innermost Inner is at row 5. Both drops go
  // to the start of "second", so Alpha, dropped later, ends up before Inner.
  Drag(TitleAt(5, 5), TitleAt(6, 0), VK_CONTROL);
  Drag(TitleAt(2, 2), TitleAt(6, 0));
  EXPECT_EQ(Saved(), "\r\n{Beta:xb\r\n}\r\n");
  EXPECT_EQ(Saved(1), "{Alpha:a{Inner:{Alpha:a{Inner:}\r\n}}\r\n}{Inner:}{Gamma:g\r\n}\r\n");
}

TEST_F(Drags, TakeThePressedPageHoweverFarTheMouseHasMovedWhenTheyBegin) {
  Open(kDocument);
  MoveMouse(TitleAt(1, 1));
  ButtonDown();
  // The press must be handled before the mouse moves, since it decides which page is dragged.
  Settle();
  // The first move that the tree hears of is already over Beta.
  const POINT beta = TitleAt(3, 1);
  MoveMouse(beta);
  // Still on Beta, so the page is dropped there. Taking the page under the mouse at the first move
  // would have dragged Beta instead of Alpha.
  MoveMouse({beta.x + 3, beta.y});
  ButtonUp();
  Settle();
  EXPECT_EQ(Saved(), "\r\n{Beta:{Alpha:a{Inner:}\r\n}b\r\n}\r\n");
}

TEST_F(Drags, APageGoesIntoItsTargetWhateverWindowsTheyHave) {
  Open(kDocument);
  // Gives Alpha and Beta a window each, so the move meets an open window at both its source and
  // its target.
  for (const int row : {1, 3}) {
    Click(TitleAt(row, 1));
    Menu("&Window:&New view");
  }
  Drag(TitleAt(1, 1), TitleAt(3, 1));
  EXPECT_EQ(Caption(), "Beta");
  EXPECT_EQ(Saved(), "\r\n{Beta:{Alpha:a{Inner:}\r\n}b\r\n}\r\n");
  EXPECT_EQ(ReadDocument("doc.qv")->root(0).view_count(), 2) << "Alpha's window has closed";
}

TEST_F(Drags, ReorderRootsWhichIsWorthSaving) {
  Open(kDocument);
  Drag(TitleAt(4, 0), TitleAt(0, 0));
  EXPECT_EQ(Caption(), "first");
  // The rows are now second, Gamma, first and Alpha. Down leads from "first" to Alpha; had the
  // selection stayed at row 0, it would have led to Gamma.
  Press(VK_F4);
  Press(VK_DOWN);
  Press(VK_RETURN);
  EXPECT_EQ(Caption(), "Alpha") << "the selection has moved with its root";
  Menu("&File:&Close");
  // The question whether to save comes although no text was changed: the new order alone makes the
  // document modified.
  Dialog("Confirmation").Click("Yes");
  Dialog("Note").Click("Ok");
  EXPECT_EQ(ReadOutline("doc.qv", 1), kFirstRoot);
}

TEST_F(Drags, ThatMakeNoSenseChangeNothing) {
  Open(kDocument);
  // Alpha cannot move into its own sub-page, and below, a root cannot move into a page. Both are
  // answered with a message.
  Drag(TitleAt(1, 1), TitleAt(2, 2));
  ExpectRefusal();
  Drag(TitleAt(4, 0), TitleAt(3, 1));
  ExpectRefusal();
  // Row 9 is below the last title, and an ordinary page has no meaning in the text. These drops
  // pass without a message to close.
  Drag(TitleAt(1, 1), TitleAt(9, 1));
  Drag(TitleAt(1, 1), Cell(0, 2));
  EXPECT_EQ(DragFromOutside(CClipFormat(CF_TEXT), "text", Cell(0, 2)), DWORD{DROPEFFECT_NONE});
  EXPECT_EQ(Saved(), kFirstRoot);
}

TEST_F(Drags, ScrollTheTreeAndTheTextWhileTheyRestAtTheEdge) {
  // 200 pages are more than either window shows, so the top can scroll out of sight.
  CString source = "@root many\n@macro Top [disabled]\n";
  for (int page = 0; page < 200; ++page) source += "@page Page\n";
  Open(source);
  PickUp(TitleAt(2, 1));
  // Only the page at the top has these: its dash in the tree, and its tag in the text.
  const std::pair<HWND, COLORREF> marks[] = {{TreeWindow(), RGB(255, 255, 0)}, {TextWindow(), RGB(0, 0, 255)}};
  // One drag serves both windows. The mouse rests near the bottom edge until the top has gone,
  // then near the upper edge until it is back, and the button stays down until both have been
  // tried.
  for (const auto& [window, color] : marks) {
    const auto shows_top = [&] { return Photograph(window).Count(color) > 0; };
    RECT client{};
    GetClientRect(window, &client);
    Await(shows_top);
    MoveMouse(ScreenPoint(window, 100, client.bottom - 15));
    Await([&] { return !shows_top(); });
    MoveMouse(ScreenPoint(window, 100, 16));
    Await(shows_top);
  }
  ButtonUp();
}

TEST_F(Drags, AMacroLeavesACallerWhereItIsDropped) {
  Open(kDocument);
  // Brings up Beta's text, so that the drop lands in that page.
  Click(TitleAt(3, 1));
  Drag(TitleAt(5, 1), Cell(1, 0));
  Dialog("Note").Click("Ok");
  EXPECT_EQ(Saved(), "{Alpha:a{Inner:}\r\n}\r\n{Beta:b{Gamma:g\r\n}\r\n}\r\n");
}

TEST_F(Drags, ACopyOfABoundPageAsksBeforeItLeavesItsFileAndAMoveKeepsIt) {
  Open("@root main.c [file=main.c]\nint main;\n@page U [file=u.c]\n  int u;\n");
  Save();
  const CString main = folder_.Read("main.c");
  Drag(TitleAt(1, 1), TitleAt(0, 0), VK_CONTROL);
  CDialogBox question = Dialog("Question");
  EXPECT_THAT(question.AllText().str(), testing::HasSubstr("The page 'U' that comes in is bound to"));
  question.Click("No");
  Save();
  // After No the copy must not have come in, so saving writes the same text as before.
  EXPECT_EQ(folder_.Read("main.c"), main);

  Drag(TitleAt(1, 1), TitleAt(0, 0), VK_CONTROL);
  Dialog("Question").Click("Yes");
  // The copy has no file of its own: its line goes into main.c, while the original stays bound to
  // u.c.
  EXPECT_EQ(Saved(), "{U:int u;\r\n}int main;\r\n{U:int u;\r\n}\r\n");
  EXPECT_THAT(folder_.Read("main.c").str(), testing::HasSubstr("int u;"));

  // Moved, the bound page asks nothing.
  Drag(TitleAt(2, 1), TitleAt(0, 0));
  // The moved page is at row 1, above the unbound copy. What is typed here reaches u.c, which
  // shows that the page is still bound.
  Click(TitleAt(1, 1));
  Type("moved ");
  Save();
  EXPECT_EQ(folder_.Read("u.c"), "moved int u;\r\n");
}

// Declined at the file that a page moved into, the save leaves the file that it came from as it is too, so that the
// page's lines stay in one of them; also once the document, saved meanwhile, is opened again.
TEST_F(Drags, AMovedPageStaysInTheFileItLeftWhenTheFileItEntersIsKept) {
  Open("@root main.c [file=main.c]\nint main;\n@page Moved\n  one\n  two\n@root util.c [file=util.c]\nint util;\n");
  Save();
  const CString main = folder_.Read("main.c");
  folder_.Write("util.c", "theirs\r\n");
  // With other text and another time, the file no longer is what the editor last wrote, so the
  // save has to ask before it replaces it.
  folder_.ShiftTime("util.c", 10);
  Drag(TitleAt(1, 1), TitleAt(2, 0));
  const auto save_answering = [&](std::string_view answer) {
    Press({VK_CONTROL, 'S'});
    Dialog("Note").Click("Ok");
    CDialogBox question = Dialog("Confirmation");
    EXPECT_THAT(question.AllText().str(), testing::HasSubstr("is to take text that was moved into it from '" +
                                                             folder_.Path("main.c").str() + "': No leaves both files"));
    question.Click(answer);
    // The one answer settles both files; no second question about main.c may follow.
    EXPECT_FALSE(HasDialog());
  };
  save_answering("No");
  EXPECT_EQ(folder_.Read("main.c"), main);
  EXPECT_EQ(folder_.Read("util.c"), "theirs\r\n");

  QuitAnswering("No");
  // The document was saved with the move in it while both files stayed as they were. Opened again,
  // it must still know that the two belong together, so the next save asks the same question.
  Start(folder_.Path("doc.qv"));
  Dialog("Confirmation").Click("No");
  save_answering("No");
  EXPECT_EQ(folder_.Read("main.c"), main);
  EXPECT_EQ(folder_.Read("util.c"), "theirs\r\n");

  // Now both files are written: the lines leave main.c and arrive in util.c.
  save_answering("Yes");
  EXPECT_EQ(folder_.Read("main.c"), "int main;\r\n\r\n");
  EXPECT_THAT(folder_.Read("util.c").str(), testing::HasSubstr("one\r\ntwo\r\n"));
}

TEST_F(Drags, AfterACancelledOneTypingGoesWhereTheCaretShows) {
  Open(kDocument);
  PickUp(TitleAt(5, 1));
  MoveMouse(Cell(0, 9));
  // Escape ends the drag while the button is still down, so the release after it drops nothing.
  // The x lands at the end of the root's text, not where the mouse was.
  Press(VK_ESCAPE);
  ButtonUp();
  Type("x");
  EXPECT_EQ(Saved(), CString(kFirstRoot) + "x");
}

TEST_F(Drags, FilesFromAnotherProgramOpenFromTheLastToTheFirst) {
  Open(kDocument);
  const CString list = FileList({"one.txt", "two.txt"});
  EXPECT_EQ(DragFromOutside(CClipFormat(CF_HDROP), list, Cell(3, 3)), DWORD{DROPEFFECT_LINK});
  // Each file holds its own name, so the copied text tells which one is in front. Opened last, the
  // first of the list is on top.
  EXPECT_EQ(CopyAll(), "one.txt");
  Menu("&File:&Close");
  Menu("&File:&Close");
  EXPECT_EQ(CopyAll(), "two.txt");
}

// Wine makes this message only of a drag from outside Wine, so the test puts the list into the editor's memory itself.
TEST_F(Drags, FilesOpenAlsoWhenTheyAreDroppedOnTheEmptyMainWindow) {
  Start();
  EXPECT_TRUE(GetWindowLongA(MainWindow(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  const CString list = FileList({"one.txt", "two.txt"});
  // The added byte stays zero, as fresh memory is, and so ends the list with an empty name.
  void* block = VirtualAllocEx(process(), nullptr, list.GetLength() + 1, MEM_COMMIT, PAGE_READWRITE);
  ASSERT_TRUE(WriteProcessMemory(process(), block, list.c_str(), list.GetLength(), nullptr));
  // The address is valid in the editor's process, not in this one. Posting does not wait for the
  // editor, so the test has to let it settle before it looks.
  PostMessageA(MainWindow(), WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
  Settle();
  EXPECT_EQ(CopyAll(), "one.txt");
  Menu("&File:&Close");
  EXPECT_EQ(CopyAll(), "two.txt");
}

}  // namespace
