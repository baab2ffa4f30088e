/*
 * Tests page, root and view records, largely on roots built from a braced string. Parents and
 * descendants are derived from the page ranges, and an index kept in a window, a user view or the
 * header is adjusted when pages or roots are made, moved or deleted. The tests make such a change
 * and then read the indexes back.
 */
#include <gmock/gmock.h>

#include "tests/document/braced_text.h"

namespace {

using testing::ElementsAre;

TEST(Records, TheTreeFollowsFromTheRanges) {
  // The empty pages start exactly where their parents end.
  CBracedText outline("a{b{c}{{}}}{d}");
  const CRootRecord& root = outline.root;
  const struct {
    int parent;
    int descendants;
  } pages[] = {{kNoPage, 5}, {0, 3}, {1, 0}, {1, 1}, {3, 0}, {0, 0}};
  for (int page = root.page_count() - 1; page >= 0; --page) {
    EXPECT_EQ(root.ParentOf(page), pages[page].parent) << page;
    // Despite the name, all descendants count: page 1 holds pages 2 and 3 and, within 3, page 4.
    EXPECT_EQ(root.CountChildren(page), pages[page].descendants) << page;
    EXPECT_EQ(root.HasChildren(page), pages[page].descendants > 0) << page;
  }

  outline.root.DeletePages(1, 1);
  EXPECT_EQ(root.ParentOf(1), 0);
  // Page 4 is d by now and lies beyond the shortened root, so nothing encloses it.
  outline.root.SetPageRange(0, {0, 7});
  EXPECT_EQ(root.ParentOf(4), kNoPage);
}

TEST(Records, AFileLeavesOutBoundMacroAndDisabledPages) {
  CBracedText outline("{{}}{{}}{{}}{{}}");
  outline.root.page(1).linked_file = "own.c";
  outline.root.page(3).set_kind(PageKind::Macro);
  outline.root.page(5).flags = kPageDisabled;
  // Each pair is a page and its sub-page. The bound, the macro and the disabled page drop out
  // along with theirs, which leaves 7 and 8. Asked about page 1 itself, its own file does not keep
  // page 2 from counting.
  EXPECT_EQ(outline.root.CountChildren(0, Descendants::InSameFile), 2);
  EXPECT_EQ(outline.root.CountChildren(1, Descendants::InSameFile), 1);
}

TEST(Records, CopesWithTheDeepestTree) {
  CBracedText outline(std::string(kMaxPages - 1, '{') + "\n" + std::string(kMaxPages - 1, '}'));
  ASSERT_TRUE(outline.text.InsertText(kMaxPages - 1, kMaxPages, "last"));
  EXPECT_EQ(outline.root.page(0).length(), kMaxPages + 4);
  EXPECT_EQ(outline.text.FindLine(0, 2), (TextPlace{kMaxPages - 1, kMaxPages}));
}

TEST(Records, WindowsAndUserViewsFollowTheirPages) {
  CBracedText outline("{a}{b}{c}");
  CRootRecord& root = outline.root;
  root.AppendView().shown_page = 2;
  CViewRecord& second = root.AppendView();
  second.opened_page = second.shown_page = 3;
  root.page(2).top_line = 7;
  outline.file.AddViewState("anna");
  const CRootViewState& anna = outline.file.view_states()[0].roots[0];

  // The new page takes index 2, so later indexes rise by one, in the windows and in anna's copy
  // alike.
  root.CreatePage(2, {2, 0});
  EXPECT_THAT((std::array{root.view(0).shown_page, second.opened_page, anna.windows[1].shown_page}),
              ElementsAre(3, 4, 4));
  EXPECT_EQ(anna.pages[2], (CPageViewState{.fold_state = 1}));
  EXPECT_EQ(anna.pages[3].top_line, 7);

  root.DeletePages(2, 2);
  // Pages 2 and 3 are gone. The first window showed 3 and falls back to page 1, in front of the
  // gap; the others follow their page from 4 to 2.
  EXPECT_THAT((std::array{root.view(0).shown_page, second.opened_page, anna.windows[1].shown_page}),
              ElementsAre(1, 2, 2));
  EXPECT_EQ(anna.pages.size(), 3u);

  root.page(1).flags = kPageCallsMacro;
  root.DeletePages(2, 1);
  // Page 1 is a call now and no page to fall back to, so the window goes on to page 0.
  EXPECT_EQ(second.shown_page, 0);
}

TEST(Records, TheCurrentRootStaysValid) {
  CDocumentFile file;
  file.AddViewState("anna");
  for (int root = 0; root < 4; ++root) file.AppendRoot();
  const int& current = file.header().current_root;
  EXPECT_EQ(current, 0);

  const CRootRecord& first = file.root(0);
  file.MoveRoot(0, 2);
  EXPECT_EQ(first.IndexInFile(), 2);
  EXPECT_EQ(current, 2);
  file.MoveRoot(3, 1);
  EXPECT_EQ(current, 3);
  const struct {
    int deleted;
    int current_after;
  } steps[] = {{3, 2}, {0, 1}, {1, 0}, {0, -1}};
  // The moves turned the order 0 1 2 3 into 1 2 0 3 and then 1 3 2 0, so the current root is last.
  // Deleting it makes the new last one current, deleting one before it lowers its index, and with
  // no root left the index is -1.
  for (const auto& [deleted, current_after] : steps) {
    file.DeleteRoot(deleted);
    EXPECT_EQ(current, current_after);
    EXPECT_EQ(file.view_states()[0].current_root, current_after);
  }
}

TEST(Records, UsersAreFoundAndRemovedByName) {
  CBracedText outline("");
  CDocumentFile& file = outline.file;
  EXPECT_EQ(file.AddViewState("anna"), 0);
  EXPECT_EQ(file.AddViewState("ben"), 1);
  EXPECT_EQ(file.header().user_names, "anna; ben; ");
  EXPECT_EQ(file.FindViewState(" BEN "), 1);
  EXPECT_EQ(file.FindViewState(""), -1);
  EXPECT_EQ(file.GetViewStateName(1), "ben");

  CPageRecord& page = outline.root.page(0);
  page.created_by = 1;
  page.modified_by = 2;
  EXPECT_FALSE(file.RemoveViewState("carl"));
  EXPECT_TRUE(file.RemoveViewState("anna"));
  EXPECT_EQ(file.header().user_names, " ben; ");
  // These fields count users from 1, with 0 for none: anna's mark is cleared and ben moves from 2
  // to 1.
  EXPECT_THAT((std::array{page.created_by, page.modified_by}), ElementsAre(0, 1));
}

TEST(Records, AUserViewRestoresWhatWasSaved) {
  CBracedText outline("{a}");
  CDocumentFile& file = outline.file;
  CPageRecord& page = outline.root.page(1);
  file.AddViewState("anna");
  outline.root.AppendView().shown_page = 1;
  page.caret_row = 4;
  page.shortcut = 65;
  ASSERT_TRUE(file.SaveViewState(0));

  outline.root.AppendView();
  page.caret_row = 0;
  page.shortcut = 66;
  file.header().object_document = true;
  EXPECT_FALSE(file.RestoreViewState(1));
  ASSERT_TRUE(file.RestoreViewState(0));
  ASSERT_EQ(outline.root.view_count(), 1);
  EXPECT_EQ(outline.root.view(0).shown_page, 1);
  EXPECT_EQ(page.caret_row, 4);
  // An object document keeps its present shortcut: 66 stays although the view was saved with 65.
  EXPECT_EQ(page.shortcut, 66u);
}

}  // namespace
