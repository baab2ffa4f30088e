// What a text window shows, how it scrolls, and what the mouse does in it.
#include <random>

#include "tests/views/text_fixture.h"

namespace {

using TextWindow = CTextFixture;

TEST_F(TextWindow, ShowsColoursTagsAndTheSelection) {
  Open("int a{T:x}; /* b\r\nc */ \"d\\\"\" int\r\n\"open\r\nInt");
  // Columns 0 to 2 are the keyword, 5 to 7 the tag, two cells wider than its one-letter title, and
  // 10 to 13 a comment that goes on in row 1.
  EXPECT_EQ(RowColors(0, 16), "www..ttt..cccc..");
  EXPECT_EQ(RowColors(1, 16), "cccc.sssss.www..");
  // The string left open on row 2 ends with its line, and Int is no keyword, as case counts.
  EXPECT_EQ(RowColors(3, 4), "....");

  // Selects from column 1 of row 0 to column 1 of row 2. The selection's colour runs past the end
  // of a line to the window's edge, but on the last row it stops at the caret.
  Keys("[Right][+Down][+Down]");
  EXPECT_EQ(RowColors(0, 20), "w###################");
  EXPECT_EQ(RowColors(1, Window().VisibleColumns()), std::string(Window().VisibleColumns(), '#'));
  EXPECT_EQ(RowColors(2, 6), "#ssss.");
}

TEST_F(TextWindow, KeepsColumnsRightInAVeryLongLine) {
  const std::string half(300, 'x');
  CTextWindow& window = Open("{T:}" + half + "\t" + half + "\r\n" + half + half);
  const auto cell_of = [&](int offset) {
    window.MoveCaretToOffset(offset);
    return window.caret().cell;
  };
  // Offset 0 is the tag's marker, shown in 3 cells, so 300 letters end at cell 303. The tab goes
  // on to 304, the next multiple of 8, and the second half ends at 604.
  EXPECT_EQ(cell_of(301), (TextCell{0, 303}));
  EXPECT_EQ(cell_of(602), (TextCell{0, 604}));
  window.ReplaceText({1, 0}, "x");
  // One letter more puts the tab at cell 304, itself a tab stop, so the tab now takes 8 cells and
  // ends at 312.
  EXPECT_EQ(cell_of(303), (TextCell{0, 312}));
  window.root().page(1).Rename("Ten letters", RenameFile::No);
  // The tag is now 13 cells wide: 13 + 301 = 314, the tab reaches 320, and one letter on is 321.
  EXPECT_EQ(cell_of(304), (TextCell{0, 321}));
  // Row 1 starts at offset 605, after the marker, 601 letters, the tab and the line break.
  EXPECT_EQ(cell_of(1005), (TextCell{1, 400}));
}

TEST_F(TextWindow, MarksTheRowAfterThePageAndNoOther) {
  const Picture picture = Screen(Open("~~~"));
  const int size = picture.width * Window().cell_size().cy;
  const auto row = [&](int index) { return std::span(picture.pixels).subspan(index * size, size); };
  // The mark looks like the page's own three tildes. The next check rules out that both rows are
  // merely blank.
  EXPECT_TRUE(std::ranges::equal(row(0), row(1)));
  EXPECT_LT(std::ranges::count(row(1), kViewColors.background), size);
  EXPECT_EQ(std::ranges::count(row(2), kViewColors.background), size);
}

TEST_F(TextWindow, TypingRepaintsOneRowUnlessACommentOpensOrCloses) {
  Open("a\r\nb\r\nc", {1, 1});
  // Whitens the first pixel column of three rows. A row that is not repainted keeps the strip and
  // reads as #.
  const auto scribble = [this] { CWindowDC(&Window()).PatBlt(0, 0, 1, 3 * Window().cell_size().cy, WHITENESS); };
  const auto first_column = [this] { return RowColors(0, 1) + RowColors(1, 1) + RowColors(2, 1); };
  scribble();
  Keys("xY[Back]/");
  EXPECT_EQ(first_column(), "#.#");
  // Completes the comment opener on row 1, so row 2 turns into a comment and must be drawn too;
  // row 0, above the change, keeps its strip.
  Keys("*");
  EXPECT_EQ(first_column(), "#.c");
  Keys("[Back]");
  EXPECT_EQ(first_column(), "#..");
}

TEST_F(TextWindow, TheTopRowKnowsOfACommentAboveIt) {
  const std::string lines = NumberedLines(3000);
  Open(lines + "/*\r\n" + lines + "*/\r\n" + lines + "\"/*\"\r\n" + lines);
  const struct {
    int line;
    const char* colors;
  } steps[] = {{3001, "c"}, {6002, "."}, {6000, "c"}, {11000, "."}, {4500, "c"}, {2999, "."}, {5999, "c"}};
  for (const auto& [line, colors] : steps) {
    Window().ScrollTo({line, 0});
    EXPECT_EQ(RowColors(0, 1), colors) << line;
  }
}

TEST_F(TextWindow, ScrollsWithinItsRanges) {
  CTextWindow& window = Open(NumberedLines(40000));
  const int rows = window.VisibleRows();
  const auto origin = [&window] { return window.position().origin(); };

  Keys("[PgDn][PgDn][PgUp]");
  // A page is one row less than the window shows, so two pages down and one up leave rows - 1.
  EXPECT_EQ(origin(), (TextCell{rows - 1, 0}));
  EXPECT_EQ(window.CaretRow(), 0);
  Keys("[^End]");
  // The 40000 numbered lines are followed by an empty one, 40001 in all, and that one stands in
  // the bottom row.
  EXPECT_EQ(origin(), (TextCell{40001 - rows, 0}));
  EXPECT_EQ(editor_.status, "40001 : 1, R : 40001");
  EXPECT_EQ(GetScrollPos(window.handle(), SB_VERT), CScroller::kMaxBarRange);

  window.SendMessage(WM_VSCROLL, SB_TOP);
  EXPECT_EQ(window.CaretRow(), 40000);
  Keys(std::string(window.VisibleColumns(), 'x'));
  // Typing brings the caret back into view. It ends one column past the last visible one, and the
  // view moves sideways by 8 cells.
  EXPECT_EQ(origin(), (TextCell{40001 - rows, 8}));
  EXPECT_EQ(GetScrollPos(window.handle(), SB_HORZ), 8);

  Keys("[^A][Del]");
  EXPECT_EQ(origin(), TextCell());
  EXPECT_EQ(window.GetStyle() & WS_VSCROLL, 0U);
}

TEST_F(TextWindow, AVeryWideWindowIsPaintedToItsEdge) {
  CTextWindow& window = Open(std::string(600, 'x'));
  const int width = 600 * window.cell_size().cx;
  // The window is as wide as the whole line, so nothing is left to scroll. Its right edge lands at
  // x = 300 whatever the cell's width, so the last pixel can be read from the screen.
  window.Move(300 - width, 0, width, 100);
  Keys("[^A]");
  EXPECT_EQ(window.ScrollRange(), TextCell());
  const POINT last_pixel = window.ClientToScreen({width - 1, 0});
  EXPECT_EQ(GetPixel(CWindowDC().handle(), last_pixel.x, last_pixel.y), kViewColors.background);
}

TEST_F(TextWindow, TakesChangedOptions) {
  CTextWindow& window = Open("\tx", {0, 8});
  const auto caret_place = [] {
    POINT place = {};
    GetCaretPos(&place);
    return std::pair(place.x, place.y);
  };
  const SIZE cell = window.cell_size();
  EXPECT_EQ(caret_place(), std::pair(8 * cell.cx, cell.cy - 3));

  editor_.texts["Caret"] = "vertical";
  editor_.numbers["TabSize"] = 4;
  editor_.numbers["XScrollBar"] = 0;
  editor_.numbers["ColorSet"] = 1;
  // Plain text gets the tag's background, so RowColors reads its cells as t once the new colours
  // are in use.
  editor_.numbers["BkColor_"] = kTagBackground;
  editor_.numbers["TextColor_"] = 0;
  window.ApplyOptions();
  EXPECT_EQ(RowColors(0, 2), "tt");
  // The caret stays before the x, now in column 4. It is three quarters of the cell high and
  // centred: in a cell of 16 pixels it is 12 high and starts at 2.
  EXPECT_EQ(caret_place(), std::pair(4 * cell.cx, (cell.cy - cell.cy * 3 / 4) / 2));
  EXPECT_EQ(window.GetStyle() & WS_HSCROLL, 0U);
}

TEST_F(TextWindow, ClicksPlaceTheCaretSelectAndOpenTags) {
  Open("one two_2 {Tag:x}\r\nb");
  // A click below the text goes to the last line and keeps its column, though that line has one
  // letter.
  ClickOn(9, 5);
  EXPECT_EQ(Window().caret().cell, (TextCell{1, 5}));
  DoubleClick(PointOf(0, 6));
  editor_.AwaitInput();
  EXPECT_EQ(Window().selection().range(), (TextRange{4, 5}));

  // With a selection active, a right click away from it still counts as one on the selection. On a
  // tag the tag's event comes instead, with the point in client coordinates.
  ClickOn(1, 0, MouseButton::Right);
  EXPECT_EQ(editor_.last_script, "Text.EvSelRightButtonClick");
  ClickOn(0, 14, MouseButton::Right);
  const POINT point = Window().ScreenToClient(PointOf(0, 14));
  EXPECT_EQ(editor_.last_script, CString::Format("Text.EvPagRightButtonClick %ld %ld", point.x, point.y));

  // The tag covers columns 10 to 14. One click on it drops the selection but opens nothing; that
  // takes a double click.
  ClickOn(0, 10);
  EXPECT_EQ(Window().shown_page(), 0);
  EXPECT_FALSE(Window().selection().active());
  DoubleClick(PointOf(0, 14));
  editor_.AwaitInput();
  EXPECT_EQ(Window().frame().GetText(), "Tag");
  EXPECT_FALSE(Window().selection().active()) << "the next letter would replace the page's first word";
}

TEST_F(TextWindow, ADragSelectsAndScrolls) {
  CTextWindow& window = Open(NumberedLines(60));
  MoveMouse(PointOf(1, 0));
  ButtonDown();
  // The window runs a loop of its own until the button is up, so that has to come from inside it.
  SetTimer(window.handle(), 99, 10, [](HWND handle, UINT, UINT_PTR id, DWORD) CALLBACK {
    if (GetCapture() != handle) return;
    // A timer procedure is a plain function pointer, so this lambda can capture nothing and has to
    // look the window up.
    CTextWindow& dragged = *views_host().ActiveTextWindow();
    MoveMouse(dragged.ClientToScreen({0, dragged.GetClientRect().bottom + 5}));
    if (dragged.position().origin().line < dragged.ScrollRange().line) return;
    KillTimer(handle, id);
    ButtonUp();
  });
  ASSERT_TRUE(WaitUntil([&] { return window.selection().active() && !window.selection().selecting(); }));
  Keys("|");
  EXPECT_EQ(ShownOutline(), "0\r\n|");
  EXPECT_EQ(window.position().origin().line, 0);
}

// Whatever is done, in whichever window: what was repainted piecemeal is what a whole repaint shows, and what was
// counted from near by is what counting from the top gives.
class RandomUse : public CTextFixture {
 protected:
  // Gives 0 to count - 1; count must be above 0, as it divides.
  int Random(int count) { return static_cast<int>(random_() % count); }

  // Of 20 equal chances 7 go to a plain key, 4 to one with Ctrl, 3 to typed text, one each to new
  // lines, scrolling, another page and a new caret place, and the last 2 switch selecting on or
  // off.
  void Act(CTextWindow& window) {
    static constexpr int kKeys[] = {VK_LEFT, VK_RIGHT,  VK_UP,  VK_DOWN, VK_HOME,   VK_END,   VK_PRIOR,
                                    VK_NEXT, VK_RETURN, VK_TAB, VK_BACK, VK_DELETE, VK_INSERT};
    static constexpr int kControlKeys[] = {VK_LEFT, VK_RIGHT, VK_HOME, VK_END, 'Y', 'I', 'U',
                                           'C',     'X',      'V',     'N',    'P', 'W', 'D'};
    static constexpr const char* kTexts[] = {"/*", "*/", "int ", "\"", "x"};
    const int choice = Random(20);
    if (choice < 7) {
      RunKey(window, kKeys[Random(std::size(kKeys))], false);
    } else if (choice < 11) {
      RunKey(window, kControlKeys[Random(std::size(kControlKeys))], true);
    } else if (choice < 14) {
      for (const char byte : std::string_view(kTexts[Random(std::size(kTexts))])) window.editor().Type(byte);
    } else if (choice == 14) {
      window.editor().Write(Random(2) ? "\r" : '\n' + NumberedLines(Random(30)));
    } else if (choice == 15) {
      window.SendMessage(Random(4) ? WM_VSCROLL : WM_HSCROLL, Random(SB_PAGEDOWN + 1));
    } else if (choice == 16) {
      window.page_ops().GoToPage(Random(window.root().page_count()));
    } else if (choice == 17) {
      window.MoveCaretToPoint({Random(100), Random(300)});
    } else if (window.selection().selecting()) {
      window.selection().EndSelecting();
    } else {
      window.selection().BeginSelecting();
    }
  }

  // Counts lines afresh from the page's start and compares them with what the window keeps. The
  // top offset must also begin a line, and the caret's cell must lead back to its offset.
  static void CheckPosition(CTextWindow& window) {
    const auto line_of = [&window](int offset) {
      return window.text().CountLines(window.shown_page(), {window.page().start(), offset - window.page().start()});
    };
    const int top = window.position().first_visible();
    ASSERT_EQ(window.page().line_count, line_of(window.page().end()));
    ASSERT_EQ(top, window.text().LineStart(window.shown_page(), top));
    ASSERT_EQ(window.position().origin().line, line_of(top));
    ASSERT_EQ(window.caret().cell.line, line_of(window.caret().offset));
    ASSERT_EQ(window.position().Locate(window.caret().cell).offset, window.caret().offset);
  }

  void CheckScreen(CTextWindow& window) {
    const Picture piecemeal = Screen(window);
    const CString status = editor_.status;
    const int thumb = GetScrollPos(window.handle(), SB_VERT);
    // Repaints everything, so the picture, the status and the thumb have to be taken before it.
    window.ApplyOptions();
    ASSERT_TRUE(Screen(window) == piecemeal);
    ASSERT_EQ(editor_.status, status);
    ASSERT_EQ(thumb, window.position().origin().line);
  }

  // The same run every time; --gtest_shuffle makes others.
  std::mt19937 random_{GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1U};
};

TEST_F(RandomUse, LeavesEveryWindowTrueToTheText) {
  const CRoot& root = Open(NumberedLines(30) + "a {A:\tb\n{B:c}\r}/* d\r\n" + NumberedLines(30) + "{C:}").root();
  // An ASSERT in the checks leaves just the function it stands in, so the loop itself has to look
  // for a failure and stop.
  for (int step = 0; step < 400 && !HasFailure(); ++step) {
    SCOPED_TRACE(step);
    editor_.answers.assign(4, Random(3) ? Answer::Yes : Answer::No);
    Act(Window());
    // Asking a window settles it, so the others are mostly left alone.
    CheckPosition(Random(5) ? Window() : *root.view(Random(root.view_count())).text_window());
    CheckScreen(Window());
  }
  editor_.answers.clear();
}

}  // namespace
