// Documents, roots and pages: making, moving, renaming and deleting them, and what they answer.
#include "document/tree_walker.h"
#include "tests/document/document_fixture.h"

namespace {

using testing::ElementsAre;

class Pages : public CDocumentFixture {};

TEST_F(Pages, ANewSubPageLeavesTheLastLineEndToItsParent) {
  CRoot& root = AddRoot("a\r\nb\r\n{In:x}c\r\nd");
  document_->AddViewState("ben");
  document_->AddViewState("anna");
  // The range covers "b\r\n{In:x}c\r\n". The new page takes all of it but the last two bytes, so
  // what follows in the parent still starts on a new line.
  ASSERT_EQ(root.CreateSubPage(0, {3, 8}, "New"), 1);
  EXPECT_EQ(Outline(), "a\r\n{New:b\r\n{In:x}c}\r\nd");
  EXPECT_EQ(root.page(0).line_count, 2);
  EXPECT_EQ(root.page(1).line_count, 1);
  // Users are counted from 1 here, so 2 is anna, the second one added.
  EXPECT_EQ(root.page(1).created_by, 2);
  EXPECT_EQ(ModifiedPages(), "New ");

  // Dissolving drops only the marker. The text and its one line end go back to the parent, which
  // then has 2 + 1 = 3.
  root.DissolvePage(1);
  EXPECT_EQ(Outline(), "a\r\nb\r\n{In:x}c\r\nd");
  EXPECT_EQ(root.page(0).line_count, 3);
}

TEST_F(Pages, AnObjectDocumentHasFunctionsAndNoLinks) {
  CRoot& root = AddRoot("{M:m}{m:}{F:f}");
  MakeMacro("M");
  Page("F").linked_file = "f.c";
  document_->ClearLinks();
  EXPECT_FALSE(document_->FindPage([](const CPage& page) { return page.flags != 0 || !page.linked_file.empty(); }));
  // A page made directly in the root of an object document becomes a function; one inside another
  // page is plain text.
  EXPECT_EQ(root.page(*root.CreateSubPage(0, {}, "Top")).kind(), PageKind::Function);
  EXPECT_EQ(root.page(*root.CreateSubPage(1, {1, 0}, "Inner")).kind(), PageKind::Text);
}

TEST_F(Pages, DeletingAsksAndTakesMarkerTextAndWindows) {
  CRoot& root = AddRoot("a{P:b{Q:c}}d{R:e}");
  root.CreateWindow(2, 2);
  root.CreateWindow(3, 3);
  root.view(0).shown_page = 2;

  // P's three deletions use up these answers in order. The root page is refused without asking, or
  // it would take the Yes meant for the last call.
  host_.answers = {Answer::No, Answer::Cancel, Answer::Yes};
  EXPECT_EQ(Page("P").handle().Delete(Ask::Yes), DeleteResult::Refused);
  EXPECT_EQ(Page("P").handle().Delete(Ask::Yes), DeleteResult::Cancelled);
  EXPECT_EQ(Page("root").handle().Delete(Ask::Yes), DeleteResult::Refused);
  EXPECT_EQ(Outline(), "a{P:b{Q:c}}d{R:e}");
  EXPECT_EQ(Page("P").handle().Delete(Ask::Yes), DeleteResult::Done);
  EXPECT_EQ(host_.subject_asked, "page P and more");
  EXPECT_EQ(Outline(), "ad{R:e}");
  EXPECT_EQ(ModifiedPages(), "root ");

  ASSERT_EQ(root.view_count(), 2);
  // The view that showed Q falls back to the root page. R was page 3 and is page 1 now that P and
  // Q are gone, so the view opened on it has to follow.
  EXPECT_EQ(root.view(0).shown_page, 0);
  EXPECT_EQ(root.view(1).opened_page, 1);
}

TEST_F(Pages, DeletingARangeAsksOnlyWhenItHoldsPages) {
  const CRootHandle root = AddRoot("ab{Empty:}c").handle();
  EXPECT_EQ(root.DeleteSelectedPages(0, {1, 1}, Ask::Yes), DeleteResult::Done);
  host_.answers = {Answer::No, Answer::Yes};
  // The range holds a and the marker of Empty. A page without text still counts as one, unlike the
  // plain b above, which went without a question.
  EXPECT_EQ(root.DeleteSelectedPages(0, {0, 2}, Ask::Yes), DeleteResult::Refused);
  EXPECT_EQ(Outline(), "a{Empty:}c");
  EXPECT_EQ(root.DeleteSelectedPages(0, {0, 2}, Ask::Yes), DeleteResult::Done);
  EXPECT_EQ(Outline(), "c");
}

TEST_F(Pages, AreMovedAndCopiedWithTheirSubPages) {
  AddRoot("a{P:b{Q:c}}d{R:e}", "one");
  AddRoot("x", "two");
  // A place is a pair of root and page. P cannot go into Q, which lies within it.
  EXPECT_EQ(document_->TransferPage({0, 1}, {0, 2}, Transfer::Move), nullptr);
  EXPECT_THAT(host_.TakeProblems(), ElementsAre(Problem::CannotMove));

  const CPage* const target = &Page("R");
  // R keeps its address although its index drops from 3 to 1, and the moved page lands at the
  // start of its text.
  EXPECT_EQ(document_->TransferPage({0, 1}, {0, 3}, Transfer::Move), target);
  EXPECT_EQ(Outline(), "ad{R:{P:b{Q:c}}e}");
  document_->TransferPage({0, 2}, {1, 0}, Transfer::Copy);
  EXPECT_EQ(Outline(0), "ad{R:{P:b{Q:c}}e}");
  EXPECT_EQ(Outline(1), "{P:b{Q:c}}x");
  // Page 0 stands for its whole root, so this moves root two in front of root one.
  document_->TransferPage({1, 0}, {0, 0}, Transfer::Move);
  EXPECT_EQ(document_->root(0).name(), "two");
}

TEST_F(Pages, AFullRootRefusesAnother) {
  std::string outline;
  // Together with the root page this makes kMaxPages pages. The refused move below must leave Kept
  // in its own root.
  for (int i = 1; i < kMaxPages; ++i) outline += "{:}";
  CRoot& root = AddRoot(outline);
  AddRoot("{Kept:k}");
  EXPECT_EQ(root.CreateSubPage(0, {}, "One more"), std::nullopt);
  EXPECT_EQ(document_->TransferPage({1, 1}, {0, 0}, Transfer::Move), nullptr);
  EXPECT_THAT(host_.TakeProblems(), ElementsAre(Problem::TooManyPages, Problem::TooManyPages));
  EXPECT_TRUE(Outline(0) == outline);
  EXPECT_EQ(Outline(1), "{Kept:k}");
}

TEST_F(Pages, RenamingMarksThePageAndMayNameItsFile) {
  AddRoot("{P:}{Q:}");
  Page("P").linked_file = "sub\\old.c";
  EXPECT_TRUE(Page("P").Rename("main.c", RenameFile::Yes));
  EXPECT_EQ(Page("main.c").linked_file, "sub\\main.c");
  EXPECT_TRUE(Page("Q").Rename("q.c", RenameFile::No));
  EXPECT_EQ(Page("q.c").linked_file, "");
  EXPECT_EQ(ModifiedPages(), "main.c q.c ");
}

TEST_F(Pages, TheLanguageComesFromTheNearestPageThatHasOne) {
  AddRoot("{Plain:}{Html:{Inner:}{m:}}{Fixed:{Below:}}{None:}{M:}{Unused:}");
  Page("root").linked_file = "a.c";
  Page("Html").linked_file = "b.htm";
  Page("Fixed").language = 7;
  Page("None").language = kNoLanguage;
  MakeMacro("M");
  MakeMacro("Unused");
  // Below gets its language from Fixed but its extension from the root, as Fixed has no file. M
  // stands in the root, yet takes .htm from Html, where the page m bears its name. Unused has no
  // such page and gets nothing.
  const char* const cases[][3] = {{"Plain", ".c", ".c"}, {"Inner", ".htm", ".htm"}, {"Below", "7", ".c"},
                                  {"None", "", ".c"},    {"M", ".htm", ".htm"},     {"Unused", "", ""}};
  for (const auto& [title, language, extension] : cases) {
    // Cleared each time, so that a value left from the case before cannot pass for this one's.
    host_.language_asked.Clear();
    Page(title).handle().SyntaxLanguage();
    EXPECT_EQ(host_.language_asked, language) << title;
    EXPECT_EQ(Page(title).handle().TextFileExtension(), extension) << title;
  }
}

TEST_F(Pages, ADocumentClosesOnlyWhenNothingIsLost) {
  AddRoot("");
  Type("root", "x");
  const struct {
    Answer answer;
    bool save_succeeds;
    bool closes;
  } cases[] = {
      {Answer::Cancel, true, false}, {Answer::Yes, false, false}, {Answer::Yes, true, true}, {Answer::No, false, true}};
  for (const auto& [answer, save_succeeds, closes] : cases) {
    host_.answers = {answer};
    host_.save_succeeds = save_succeeds;
    host_.closed = false;
    EXPECT_EQ(document_->handle().Close(), closes);
    EXPECT_EQ(host_.closed, closes);
  }
  EXPECT_EQ(host_.subject_asked, folder_.Path("doc.qv"));
}

class CLineCollector final : public CTreeWalker {
 public:
  explicit CLineCollector(const CDocument& document) : CTreeWalker(document), document_(document) {}

  std::string lines;

 private:
  // Adds one entry for each page visited, such as ">>A1. " for a last child two levels down.
  void VisitLeaf(const WalkedPage& page) override {
    lines += std::string(page.depth, '>') + document_.page(page.place).title.str() + (page.last_child ? ". " : " ");
  }

  const CDocument& document_;
};

TEST_F(Pages, TheWalkerSkipsLinksAndWhatIsCollapsed) {
  AddRoot("{A:{A1:}{$Date:{Hidden:}}}{Shut:{S1:}{S2:}}{B:{$Date:}}{$Date:}");
  Page("Shut").fold_state = 1;
  CLineCollector walker(*document_);
  // The count includes S1 and S2, which are collapsed and so not visited: five visited pages and
  // these two make 7. The $Date pages count nowhere, nor does Hidden below one, and A1 and B pass
  // for last children although a $Date follows them.
  EXPECT_EQ(walker.Visit({0, 0}), 7);
  EXPECT_EQ(walker.lines, "root. >A >>A1. >Shut >B. ");
  EXPECT_EQ(walker.Visit({0, Page("Shut").IndexInRoot()}), 3);
  EXPECT_FALSE(PageHasChildren(*document_, {0, Page("B").IndexInRoot()}));
  EXPECT_EQ(walker.Visit({-1, 0}), 0);
  EXPECT_EQ(walker.Visit({0, -1}), 0);
}

TEST_F(Pages, TheDeepestTreeNeedsNoStack) {
  std::string source;
  for (int i = 1; i < kMaxPages; ++i) source += "//{{{  p\n";
  source += "core\n";
  for (int i = 1; i < kMaxPages; ++i) source += "//}}}  \n";
  folder_.Write("deep.c", source);
  ASSERT_EQ(Load("deep.c", Explode::Yes), LoadResult::TextFile);
  EXPECT_EQ(CTreeWalker(*document_).Visit({0, 0}), kMaxPages);
  // The opening marks take kMaxPages - 1 lines, so core is line kMaxPages and lies in the
  // innermost page.
  EXPECT_EQ(document_->root(0).text().FindLine(0, kMaxPages)->page, kMaxPages - 1);

  document_->SetFileName(folder_.Path("doc.qv"), CDocument::HeaderName::Set);
  Type("deep.c", "x");
  Save();
  EXPECT_TRUE(folder_.Read("deep.c") == "x" + source);
  ASSERT_EQ(Load("doc.qv"), LoadResult::Container);
  EXPECT_EQ(document_->root(0).handle().DeleteSubPages(0), kMaxPages - 1);
}

}  // namespace
