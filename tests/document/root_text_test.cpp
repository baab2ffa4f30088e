/*
 * Checks edits and line arithmetic in a root whose pages are nested ranges of one text. A root is
 * built from a string in which braces enclose sub-pages, an edit or query is made by page and
 * offset, and an edited root is compared with such a string again. An opening brace takes one
 * marker byte, which belongs to the parent, and a closing one takes none, so one offset can lie at
 * the edge of several pages and the page argument decides. PlainLines recomputes the lines byte by
 * byte as the reference for the random test.
 */
#include "document/text/root_text.h"

#include <gmock/gmock.h>

#include <random>

#include "tests/document/braced_text.h"
#include "tests/support/assertion_catcher.h"

namespace {

using testing::ElementsAre;

// Keeps positions in step, as a window does.
class CPositions final : public CTextObserver {
 public:
  explicit CPositions(std::vector<int> initial) : offsets(std::move(initial)) {}
  void OnTextChanged(const TextChange& change) override {
    for (int& offset : offsets) offset = change.Moved(offset);
  }

  std::vector<int> offsets;
};

// The offsets of a page's own text and markers, each with its line, worked out the slow way.
struct PlainLines {
  PlainLines(const CBracedText& outline, int page) {
    const CRootRecord& root = outline.root;
    // The last page that starts at or before the offset is the only one that can start exactly
    // there, as each sub-page has a marker byte of its own in front of it.
    const auto starts_page = [&root](int offset) {
      const int last = root.FirstPageBeyond(offset) - 1;
      return root.page(last).start() == offset ? last : kNoPage;
    };
    const int page_end = root.page(page).end();
    starts = {root.page(page).start()};
    for (int offset = starts[0]; offset < page_end;) {
      line_of.emplace_back(offset, ends.size());
      // A marker lies one byte before its page's start. It gets an entry of its own, then the walk
      // jumps to the child's end: for the root of "a{b}c" the entries are 0, 1, 3 and 4.
      if (const int child = starts_page(offset + 1); child != kNoPage) {
        offset = root.page(child).end();
        continue;
      }
      const int at = offset++;
      const char byte = outline.text.GetByte(at);
      if (byte != '\r' && byte != '\n') continue;
      // A pair is one line end only if both bytes lie in this page. Its line feed gets no entry in
      // line_of, so the random test never edits or asks between the two.
      if (byte == '\r' && offset < page_end && outline.text.GetByte(offset) == '\n') ++offset;
      ends.push_back(at);
      starts.push_back(offset);
    }
    // The page's end is a place too, and it closes the last line, which has no line end. So
    // line_of is never empty, and starts and ends are equally long.
    line_of.emplace_back(page_end, ends.size());
    ends.push_back(page_end);
  }

  int last_line() const { return static_cast<int>(starts.size()) - 1; }

  std::vector<std::pair<int, int>> line_of;
  std::vector<int> starts;
  std::vector<int> ends;
};

void ExpectGeometryAt(const CRootText& text, int page, const PlainLines& plain, int offset, int line, int count) {
  SCOPED_TRACE(testing::Message() << "page " << page << ", offset " << offset << ", " << count << " lines");
  EXPECT_EQ(text.LineStart(page, offset), plain.starts[line]);
  EXPECT_EQ(text.LineEnd(page, offset), plain.ends[line]);
  EXPECT_EQ(text.CountLines(page, {plain.starts[0], offset - plain.starts[0]}), line);
  // -1 stands for no result. Going forward gives none as soon as the count passes the last line.
  // Going backward stops at the first line however large the count, and gives none only when it
  // begins there.
  EXPECT_EQ(text.LinesForward(page, offset, count).value_or(-1),
            line + count <= plain.last_line() ? plain.starts[line + count] : -1);
  EXPECT_EQ(text.LinesBackward(page, offset, count).value_or(-1),
            line > 0 ? plain.starts[std::max(line - count, 0)] : -1);
}

TEST(RootText, LinesStayRightThroughRandomEdits) {
  std::mt19937 random(2);
  const auto below = [&random](size_t limit) { return static_cast<int>(random() % limit); };
  for (int round = 0; round < 12 && !HasFailure(); ++round) {
    CBracedText outline("a\r{\nb{}\r{c\r}}\n{}{d{e{}}}\r");
    for (int step = 0; step < 60 && !HasFailure(); ++step) {
      const int page = below(outline.root.page_count());
      const PlainLines before(outline, page);
      const int place = below(before.line_of.size());
      const int offset = before.line_of[place].first;
      if (below(3) == 0) {
        // Both ends are entries of line_of, so a deletion keeps to this page and takes the
        // sub-pages between them whole.
        const int last = std::min<int>(place + below(6), static_cast<int>(before.line_of.size()) - 1);
        outline.text.DeleteText(page, offset, before.line_of[last].first - offset);
      } else {
        // About one insertion in eight may reach 3000 bytes; the others add 1 to 3.
        std::string added(1 + below(below(8) == 0 ? 3000 : 3), 'x');
        for (char& byte : added) byte = "\r\n\r\nxxxx"[below(8)];
        ASSERT_TRUE(outline.text.InsertText(page, offset, added));
      }

      // The page number still holds: a deletion removes only pages inside this one, and those have
      // higher numbers.
      const PlainLines after(outline, page);
      ASSERT_EQ(outline.root.page(page).line_count, after.last_line());
      ASSERT_EQ(outline.root.page(0).length(), outline.text.length());
      for (int probe = 0; probe < 10; ++probe) {
        const auto [at, line] = after.line_of[below(after.line_of.size())];
        ExpectGeometryAt(outline.text, page, after, at, line, 1 + below(probe % 2 == 0 ? 3 : 1500));
      }
    }
  }
}

TEST(RootText, ASubPagePartsACarriageReturnFromItsLineFeed) {
  const CBracedText outline("a\r\n\r{\r}\n");
  const CRootText& text = outline.text;
  EXPECT_EQ(outline.root.page(0).line_count, 3);
  // Offset 6 is the end of page 1. The line feed there belongs to the root, so the sub-page
  // reports no line end.
  EXPECT_THAT((std::array{text.LineEndLength(0, 0), text.LineEndLength(0, 1), text.LineEndLength(0, 3),
                          text.LineEndLength(1, 5), text.LineEndLength(1, 6)}),
              ElementsAre(0, 2, 1, 1, 0));
  // In front of 6 the root has a sub-page, whose carriage return is not the root's own, and in
  // front of 5 page 1 has nothing.
  EXPECT_THAT((std::array{text.LineEndLengthBefore(0, 3), text.LineEndLengthBefore(0, 6),
                          text.LineEndLengthBefore(0, 7), text.LineEndLengthBefore(1, 5)}),
              ElementsAre(2, 0, 1, 0));
}

TEST(RootText, FindsPagesByOffset) {
  const CBracedText outline("a{b{}}{c}d");  // markers at 1, 3 and 4
  const CRootText& text = outline.text;
  const struct {
    int page_at, child_at, next_child, last_child, index_after;
  } offsets[] = {{0, -1, 1, -1, 1}, {0, 1, 1, -1, 1}, {1, 1, 0, 1, 0},   {1, 1, 0, 1, 0},
                 {0, 3, 3, 1, 3},   {3, 3, 0, 3, 0},  {0, -1, -1, 3, 4}, {-1, -1, -1, 3, 4}};
  for (int offset = 0; const auto& expected : offsets) {
    SCOPED_TRACE(offset);
    // At 4, pages 1 and 2 end and page 3's marker stands. The marker decides, so the answer is its
    // parent, the root.
    EXPECT_EQ(text.PageAt(offset), expected.page_at);
    EXPECT_EQ(text.ChildPageAt(0, offset), expected.child_at);
    EXPECT_EQ(text.LastChildBefore(0, offset), expected.last_child);
    // Offsets inside a sub-page are no places of page 0, so these two queries skip them and the
    // table has a filling 0 there.
    if (expected.page_at <= 0) {
      EXPECT_EQ(text.NextChildPage(0, offset), expected.next_child);
      EXPECT_EQ(text.PageIndexAfter(0, offset), expected.index_after);
    }
    ++offset;
  }
  // The range covers offsets 1 to 3, and with them the markers at 1 and 3; the one at 4 is just
  // outside.
  const RangeMeasure measure = text.MeasureRange(0, {1, 3});
  EXPECT_THAT((std::array{measure.first_page, measure.pages}), ElementsAre(1, 2));
}

TEST(RootText, AnEditAtABoundaryGoesIntoThePageNamed) {
  CBracedText outline("{{}}{b}");
  CPositions positions({0, 2, 3, 4});
  outline.text.AddObserver(positions);
  // Offset 2 is the end of pages 1 and 2 and, in the root, the place before b's marker. The
  // position at 2 stays in front of all three insertions, while 3 and 4 move on to 6 and 7.
  outline.text.InsertText(0, 2, "0");
  outline.text.InsertText(1, 2, "1");
  outline.text.InsertText(2, 2, "2");
  EXPECT_EQ(outline.ToString(), "{{2}1}0{b}");
  EXPECT_THAT(positions.offsets, ElementsAre(0, 2, 6, 7));

  // The five bytes are two markers and the three digits, so both pages go with them. The position
  // inside ends up behind the new line end, and those after it move back by four.
  outline.text.ReplaceText(0, {0, 5}, "\n");
  EXPECT_EQ(outline.ToString(), "\n{b}");
  EXPECT_THAT(positions.offsets, ElementsAre(0, 1, 2, 3));
  outline.text.PutByte(0, 0, 'x');
  EXPECT_EQ(outline.root.page(0).line_count, 0);
}

TEST(RootText, AnEditThatCannotBeMadeChangesNothing) {
  CBracedText outline("a{bc}d");
  // The callback fills the gap and reports failure here, so the 50000 bytes must be taken out
  // again.
  EXPECT_FALSE(outline.text.InsertGap(1, 3, 50000, [](std::span<char>) { return false; }));
  const CAssertionCatcher assertions;
  // The four calls name, in turn, an offset inside the sub-page, a range that cuts into it, a
  // range that runs past its end, and a marker byte.
  EXPECT_FALSE(outline.text.InsertText(0, 3, "in the sub-page"));
  outline.text.DeleteText(0, 0, 3);
  outline.text.DeleteText(1, 2, 3);
  outline.text.PutByte(0, 1, 'm');
  EXPECT_EQ(assertions.count(), 4);
  EXPECT_EQ(outline.ToString(), "a{bc}d");
}

TEST(RootText, FileLinesAreThoseWrittenAndFindLineIsTheirInverse) {
  CBracedText outline("a\nb\n{c\n{d\n}}{own\n{x\n}}e\n{}f");
  outline.root.page(3).linked_file = "own.c";
  const CRootText& text = outline.text;
  // Page 3 has its own file, so its lines are missing from the root's and the base of page 4
  // counts from the start of that file. With fold lines, pages 1, 2 and 5 each add an opening and
  // a closing line, which turns 6 lines into 12.
  const struct {
    bool fold_lines;
    std::array<int, 3> bases;  // of pages 1, 2 and 4
    std::vector<TextPlace> lines;
  } cases[] = {
      {false, {2, 3, 1}, {{0, 0}, {0, 2}, {0, 4}, {1, 7}, {0, 10}, {0, 20}}},
      {true,
       {3, 5, 2},
       {{0, 0}, {0, 2}, {0, 4}, {1, 5}, {1, 7}, {2, 8}, {2, 10}, {1, 10}, {0, 10}, {0, 20}, {5, 21}, {0, 21}}},
  };
  for (const auto& [fold_lines, bases, lines] : cases) {
    outline.file.header().set_fold_marks(fold_lines);
    EXPECT_EQ((std::array{text.PageLineBase(1), text.PageLineBase(2), text.PageLineBase(4)}), bases);
    int line = 1;
    for (const auto& [page, offset] : lines) {
      EXPECT_EQ(text.FindLine(0, line), (TextPlace{page, offset})) << line;
      const int start = outline.root.page(page).start();
      const int own_lines = text.CountLines(page, {start, offset - start});
      EXPECT_EQ(text.PageLineBase(page) + text.ChildLinesBefore(page, offset) + own_lines + 1, line);
      ++line;
    }
    EXPECT_EQ(text.FindLine(0, line), std::nullopt);
  }
}

TEST(RootText, TrimsNeitherMarkersNorSubPages) {
  const struct {
    const char* before;
    int caret;
    const char* after;
    int caret_after;
  } cases[] = {{"a \t \r\nb ", 3, "a\r\nb ", 1}, {"a\n  ", 2, "a\n", 2}, {"a {b }{}  \n", 0, "a {b }{}\n", 0}};
  // Only the caret's line is trimmed: the blank after b stays in the first case. A caret inside
  // the removed blanks goes back to the new line end, from 3 to 1. Blanks followed by a sub-page
  // are not trailing ones.
  for (const auto& [before, caret, after, caret_after] : cases) {
    CBracedText outline(before);
    EXPECT_EQ(outline.text.TrimTrailingBlanks(0, caret), caret_after) << before;
    EXPECT_EQ(outline.ToString(), after);
  }
}

TEST(RootText, TheLastLineOfASubPageInItsParentsFileEndsNoLineAndKeepsItsBlanks) {
  const struct {
    int offset;
    const char* linked_file;
    const char* after;
  } cases[] = {{7, "", "a\n{x  \n  }b"}, {3, "", "a\n{x\n  }b"}, {7, "own.txt", "a\n{x  \n}b"}};
  // Offset 7 lies in the sub-page's last line, which runs on into b in the parent's file, so its
  // blanks are in mid-line. With a file of its own the page's last line ends there and is trimmed.
  for (const auto& [offset, linked_file, after] : cases) {
    CBracedText outline("a\n{x  \n  }b");
    outline.root.page(1).linked_file = linked_file;
    outline.text.TrimTrailingBlanks(1, offset);
    EXPECT_EQ(outline.ToString(), after) << offset << linked_file;
  }
}

TEST(RootText, TabsRunToTheNextStop) {
  CBracedText outline("abc\td\n{\t}\t\t");
  outline.root.page(1).title = "Sub";
  // A tab size of 0 gives stops of 8, so the tab after abc ends in column 8 and not in 4.
  EXPECT_EQ(outline.text.ColumnAfter(0, {0, 4}, 0, 0), 8);
  // A sub-page takes the width of its title plus 2, here 5, whatever it contains. The tab behind
  // it then runs from 5 to 8.
  EXPECT_EQ(outline.text.ColumnAfter(0, {6, 2}, 0, 4), 5);
  EXPECT_EQ(outline.text.ColumnAfter(0, {6, 3}, 0, 4), 8);
}

// With a tab size of 4. Every byte from the first that is no blank or tab on stays, and so do a sub-page's.
TEST(RootText, ShiftsBlocksByTheirIndentationAlone) {
  const struct {
    const char* before;
    bool real_tabs;
    const char* indented;
    const char* unindented;
  } cases[] = {
      {"\tputs(\"a\tb\");\r\n\tf('\t');", false, "     puts(\"a\tb\");\r\n     f('\t');",
       "   puts(\"a\tb\");\r\n   f('\t');"},
      {"\tputs(\"a\tb\");\r\n\tf('\t');", true, "\t puts(\"a\tb\");\r\n\t f('\t');",
       "   puts(\"a\tb\");\r\n   f('\t');"},
      {"\tint x = 1;\t// tab\r\n \tx;\t// c", false, "     int x = 1;\t// tab\r\n     x;\t// c",
       "   int x = 1;\t// tab\r\n   x;\t// c"},
      {"\t\ta\n\tb", false, "         a\n     b", "       a\n   b"},
      {"\t\ta\n\tb", true, "\t\t a\n\t b", "\t   a\n   b"},
      {"   a\n  \t  b\tc", true, "\ta\n\t   b\tc", "  a\n\t b\tc"},
      {"   \n\t\n", false, "    \n     \n", "  \n   \n"},
      {"   \n\t\n", true, "\t\n\t \n", "  \n   \n"},
      {"\ta\r\tb\r", true, "\t a\r\t b\r", "   a\r   b\r"},
      {"\ta\n\tb\n", true, "\t a\n\t b\n", "   a\n   b\n"},
      {" a\r\n\r\n\tb{\tc\n}", false, "  a\r\n\r\n     b{\tc\n}", "a\r\n\r\n   b{\tc\n}"},
      {" a\nb", false, "  a\n b", " a\nb"},
      {" a\n {}", true, "  a\n  {}", "a\n{}"},
      {" a\n{}", false, "  a\n {}", " a\n{}"},
      {"\tone line", true, "\t one line", "\tone line"},
      {"\n\n", true, "\n\n", "\n\n"},
  };
  // A shift is one column. In "  \t  b" the tab ends at 4 and b stands in column 6. Indented it
  // stands in 7, with real tabs a tab and three blanks, and unindented in 5, a tab and one blank.
  for (const auto& [before, real_tabs, indented, unindented] : cases) {
    const IndentStyle style = {.tab_size = 4, .real_tabs = real_tabs};
    CBracedText right(before);
    EXPECT_EQ(right.text.IndentBlock(0, right.root.page(0).range(), style), CString(before) != indented) << before;
    EXPECT_EQ(right.ToString(), indented) << real_tabs;
    CBracedText left(before);
    // Unindenting is all or nothing: if a line that is not empty starts without a blank or tab, as
    // b does in " a\nb", no line moves and the result is false. Empty lines neither move nor
    // hinder the rest. A single line is indented but not unindented.
    EXPECT_EQ(left.text.UnindentBlock(0, left.root.page(0).range(), style), CString(before) != unindented) << before;
    EXPECT_EQ(left.ToString(), unindented) << real_tabs;
  }
}

// As the selection and the caret do.
TEST(RootText, PlacesInAShiftedLineStayWithTheirBytes) {
  CBracedText outline("\tx\t1\n\t\ty\n  z");
  CPositions positions({0, 1, 3, 5, 7, 9, 11, 12});
  outline.text.AddObserver(positions);
  EXPECT_TRUE(outline.text.IndentBlock(0, outline.root.page(0).range(), {.tab_size = 8}));
  EXPECT_EQ(outline.ToString(), "         x\t1\n                 y\n   z");
  // Positions at a line's start, 5 and 9, stay in front of the new indentation, at 13 and 32. The
  // one at y goes from 7 to 30, behind the 17 blanks that replace two tabs.
  EXPECT_THAT(positions.offsets, ElementsAre(0, 9, 11, 13, 30, 32, 35, 36));
  outline.text.RemoveObserver(positions);
}

TEST(RootText, MovesByWords) {
  const CBracedText outline("one, t_o\r\nnew{in}{}x ");
  const CRootText& text = outline.text;
  std::vector<int> forward;
  for (auto word = text.NextWord(0, 1); word; word = text.NextWord(0, *word)) forward.push_back(*word);
  // An underscore parts words here, so t_o gives 5 and 7. The sub-page markers at 13 and 16 are
  // stops of their own, and the page's end at 19 is not returned.
  EXPECT_THAT(forward, ElementsAre(5, 7, 10, 13, 16, 17));
  std::vector<int> backward;
  for (auto word = text.PreviousWord(0, 19); word; word = text.PreviousWord(0, *word)) backward.push_back(*word);
  EXPECT_THAT(backward, ElementsAre(17, 16, 13, 10, 7, 5, 0));

  // Unlike the steps above, the word around an offset includes its underscore. The blank at 4
  // belongs to no word and gives length 0.
  EXPECT_EQ(text.WordAround(0, 6), (TextRange{5, 3}));
  EXPECT_EQ(text.WordAround(0, 4).length, 0);
  EXPECT_EQ(text.WordAround(1, 15), (TextRange{14, 2}));
}

}  // namespace
