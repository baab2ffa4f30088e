// What the tree window asks of the document layer: its lines, the record of a drag, and the move that a drop makes.

#include "document/page_id.h"
#include "document/tree_lines.h"
#include "tests/document/document_fixture.h"

namespace {

class Tree : public CDocumentFixture {
 protected:
  // Each line as the branches that pass it, "+" for a page with sub-pages, and its title.
  std::string Drawn() const {
    const CTreeLines lines(*document_);
    std::string drawn;
    for (int line = 0; line < lines.count(); ++line) {
      std::string branches;
      // Climbs from the line to its root and puts each branch in front, so the outermost comes
      // first: "|.+C" is a C that is the last child of A, which itself has a sibling below. A root
      // has no parent and gets no branch.
      for (int above = line; lines[above].parent != kNoLine; above = lines[above].parent) {
        branches.insert(0, 1, lines[above].last_child ? '.' : '|');
      }
      drawn += branches + (lines[line].has_children ? "+" : "") + document_->page(lines[line].place).title.str() + ' ';
    }
    return drawn;
  }
};

TEST_F(Tree, HasALineForEveryPageThatIsNeitherHiddenNorALink) {
  AddRoot("{A:{B:}{C:{D:}}}{E:{$Date:}}{$Date:}", "one");
  AddRoot("{F:}", "two");
  document_->handle().UpdateMacroStates();
  // Pages without a line do not count for their neighbours either: E has no "+" although it holds
  // a $Date, and it is the last child although another $Date follows it.
  EXPECT_EQ(Drawn(), "+one |+A ||B |.+C |..D .E +two .F ");

  // Folded pages lose the lines below them but keep their "+".
  Page("A").fold_state = Page("two").fold_state = 1;
  EXPECT_EQ(Drawn(), "+one |+A .E +two ");
}

// A call holds copies of its macro's pages, which the tree shows only in the macro.
TEST_F(Tree, ShowsNoPageOfACall) {
  // The m under A calls M, so A is drawn without sub-pages, and G appears once.
  AddRoot("{A:{m:{G:}}}{M:{G:}}");
  MakeMacro("M");
  document_->handle().UpdateMacroStates();
  EXPECT_EQ(Drawn(), "+root |A .+M ..G ");
}

TEST_F(Tree, StepsOverWhatIsHiddenAndFromRootToRoot) {
  AddRoot("{A:{B:}{C:}}{D:}{$Date:}", "one");
  AddRoot("{E:}", "two");
  document_->handle().UpdateMacroStates();
  Page("A").fold_state = 1;
  const CTreeLines lines(*document_);

  // With A folded the lines are one, A, D, two and E. From the hidden B or C, a step down leads to
  // D and a step up to A itself, the line that stands for them. Steps too long stop at the first
  // or last line.
  const struct {
    const char* from;
    int lines;
    const char* to;
  } steps[] = {{"A", 1, "D"}, {"D", -1, "A"}, {"D", 1, "two"}, {"two", -1, "D"}, {"C", -1, "A"},
               {"B", 1, "D"}, {"A", 9, "E"},  {"E", 1, "E"},   {"E", -9, "one"}};
  for (const auto& [from, count, to] : steps) {
    EXPECT_EQ(document_->page(lines.Step(Page(from).place(), count)).title, to) << from << ' ' << count;
  }
  EXPECT_EQ(lines.Find(Page("C").place()), std::nullopt);
  EXPECT_EQ(lines.FindNearest(Page("C").place()), 1);
  EXPECT_EQ(lines.FindNearest({2, 0}), std::nullopt);
}

TEST_F(Tree, ADragRecordNamesItsPageAndOnlyItsDocument) {
  AddRoot("");
  AddRoot("{A:}{B:}");
  MakeMacro("B");
  CPage& page = Page("B");
  // Longer than the record's title field, which keeps 255 characters and a zero.
  page.title = CString(300, 't');
  page.linked_file = "b.c";

  const CString record = PageId::Of(page).Serialize();
  // The title starts at 9 and the path at 265, and each field takes 256 bytes: 9 + 256 + 256 =
  // 521.
  ASSERT_EQ(record.GetLength(), 521);
  // Page 2 and root 1 follow the first byte as two-byte numbers, low byte first. The explicit
  // length keeps the zeros in the comparison.
  EXPECT_EQ(record.view().substr(0, 5), std::string_view("\4\2\0\1\0", 5));
  EXPECT_EQ(CString(record.c_str() + 9), CString(255, 't'));
  EXPECT_EQ(CString(record.c_str() + 265), folder_.Path("b.c"));

  // Bytes after the record do no harm, but one byte too few makes it unreadable.
  const std::optional<PageId> id = PageId::Parse(record + '\0');
  ASSERT_TRUE(id);
  EXPECT_TRUE(id->IsMacro());
  EXPECT_EQ(id->place, page.place());
  EXPECT_TRUE(id->IsFrom(*document_));
  EXPECT_FALSE(id->IsFrom(CDocument()));

  EXPECT_FALSE(PageId::Parse(record.view().substr(0, 520)));
  EXPECT_FALSE(PageId::Parse(CString(522, 'x'))) << "the title has no end";
}

TEST_F(Tree, AMovedPageStaysWhatItWasAndBothParentsAreModified) {
  AddRoot("{Old:a{A:b}c}");
  AddRoot("{New:d}", "other");
  const CString title(300, 't');
  Page("A").language = 5;
  Page("A").linked_file = "a.c";
  Page("A").file_time = 1234;
  // Set last, because Page() finds a page by its title and "A" leads nowhere afterwards.
  Page("A").title = title;

  // Root 0 has the pages 0 to 2: the root itself, Old and A.
  EXPECT_FALSE(document_->CanTransfer({0, 3}, {1, 1}, Transfer::Move)) << "no such page";
  EXPECT_FALSE(document_->CanTransfer({0, 0}, {1, 1}, Transfer::Copy)) << "a root into a page";
  ASSERT_TRUE(document_->TransferPage({0, 2}, {1, 1}, Transfer::Move));
  const CPage& moved = Page(title);
  EXPECT_EQ(moved.parent(), &Page("New"));
  EXPECT_EQ(std::tuple(moved.language, moved.linked_file, moved.file_time), std::tuple(5, "a.c", 1234u));
  EXPECT_TRUE(Page("Old").modified && Page("New").modified);
}

}  // namespace
