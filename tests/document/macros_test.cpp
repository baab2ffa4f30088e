/*
 * Checks how pages that call a macro or a $ variable get their contents, and what saving then
 * writes to the linked files. A test builds roots from outlines, in which {title:text} is a page
 * and inner braces are its sub-pages, and marks macros by title with MakeMacro. Save or
 * PropagateAllMacros then works the calls out, and the result is compared as an outline or as file
 * contents. A call finds its macro by title, ignoring case and a bracketed argument, so init(3)
 * calls INIT. Page 0 of a root is the root page itself, so outlined pages count from 1.
 */
#include "tests/document/document_fixture.h"

namespace {

using testing::ElementsAre;

class Macros : public CDocumentFixture {
 protected:
  // True for a page that calls a macro, but not for the macro itself nor for the plain pages
  // copied into a call.
  bool Calls(std::string_view title) const { return Page(title).handle().IsLinkPage(); }
};

TEST_F(Macros, CallersGetTheTextWhenEitherSideWasEdited) {
  // Initial only shares its first letters with INIT and must keep its text, while the stale text
  // and Sub of init(3) give way to the macro's contents.
  AddRoot("{init(3):stale{Sub:s}}{Initial:i}");
  AddRoot("{INIT:a\n{Part:b}}", "macros");
  MakeMacro("INIT");
  EXPECT_FALSE(Calls("INIT"));
  Save();
  EXPECT_EQ(Outline(), "{init(3):a\n{Part:b}}{Initial:i}");
  EXPECT_EQ(Page("init(3)").line_count, 1);

  ASSERT_EQ(Load("doc.qv"), LoadResult::Container);
  document_->handle().PropagateAllMacros();
  // The loaded copies already equal their macro, so working them out again must not mark a page as
  // modified.
  EXPECT_EQ(ModifiedPages(), "");
  // Addressed by position, root 1 and page 2, because the copy in root 0 is titled Part as well.
  CPage& part = document_->page({1, 2});
  part.root().text().InsertText(part.IndexInRoot(), part.start(), "+");
  part.handle().SetModified(true);
  Save();
  EXPECT_EQ(Outline(), "{init(3):a\n{Part:+b}}{Initial:i}");
  // An edit made in the copy does not last: the next save restores the macro's contents.
  Type("Part", "by hand");
  Save();
  EXPECT_EQ(Outline(), "{init(3):a\n{Part:+b}}{Initial:i}");
  // A disabled macro still has its callers, but gives them neither text nor sub-pages.
  Page("INIT").flags |= kPageDisabled;
  Save();
  EXPECT_EQ(Page("init(3)").GetText(), "");
  EXPECT_FALSE(Page("init(3)").HasSubPages());
}

TEST_F(Macros, AMacroIsWorkedOutForEachFileThatCallsIt) {
  // Outer's result depends on the calling file through Inner, so a result worked out for a.txt
  // cannot be reused for b.txt.
  AddRoot("{A:{outer:}}{B:{outer:}}{Outer:<{inner:}>}{Inner:{$TextFileName:}}");
  Page("A").linked_file = "a.txt";
  Page("B").linked_file = "b.txt";
  MakeMacro("Outer");
  MakeMacro("Inner");
  // The second save starts from calls already filled in and must give the same files.
  for (int save = 0; save < 2; ++save) {
    Save();
    EXPECT_EQ(folder_.Read("a.txt"), "<a.txt>");
    EXPECT_EQ(folder_.Read("b.txt"), "<b.txt>");
  }
}

TEST_F(Macros, ACircleIsBrokenAtItsLastCall) {
  // The path is a, A, b, B, then a(again), which would enter A a second time. That call becomes an
  // empty page titled Invalid, and its old text is dropped.
  AddRoot("{a:}{A:1{b:}}{B:2{a(again):old}}");
  MakeMacro("A");
  MakeMacro("B");
  Save();
  EXPECT_EQ(Outline(), "{a:1{b:2{Invalid:}}}{A:1{b:2{Invalid:}}}{B:2{Invalid:}}");
}

// A copy holds the broken call as a page, as it holds every sub-page of its macro.
TEST_F(Macros, AMacroThatCallsItselfLeavesWholeCopiesAndFiles) {
  AddRoot("{Banner:// hi\n{Banner:}}", "macros");
  MakeMacro("Banner");
  AddRoot("{Banner:}int x;\n", "p.c").page(0).linked_file = "p.c";
  Save();
  const char file[] = "//{{{  Banner\n// hi\n//{{{  Invalid\n//}}}  \n//}}}  \nint x;\n";
  EXPECT_EQ(Outline(0), "{Banner:// hi\n{Invalid:}}");
  EXPECT_EQ(Outline(1), "{Banner:// hi\n{Invalid:}}int x;\n");
  EXPECT_EQ(folder_.Read("p.c"), file);

  ASSERT_EQ(Load("doc.qv"), LoadResult::Container);
  EXPECT_EQ(Outline(1), "{Banner:// hi\n{Invalid:}}int x;\n");
  // False means that the line counts were right after loading, so there was nothing to repair.
  EXPECT_FALSE(document_->root(1).RepairLineCount(0));
  // Typing an empty string leaves the text as it was, so the file must come out identical.
  Type("Banner", "");
  Save();
  EXPECT_EQ(folder_.Read("p.c"), file);
}

// A call holds copies of its macro's pages, which are bound to none of the macro's files: their texts go into the file
// of the call, each between its fold lines, and no marker byte goes anywhere.
TEST_F(Macros, ACallGetsCopiesOfTheMacrosPages) {
  AddRoot("{Copy:(c)\n{Inc:inc\n{Deep:deep\n}}{Off:off\n}}", "notes");
  MakeMacro("Copy");
  Page("Inc").linked_file = "inc.h";
  Page("Off").flags |= kPageDisabled;
  AddRoot("int main;\n{Copy:}end\n", "prog.c").page(0).linked_file = "prog.c";
  AddRoot("{Lib:lib\n{Copy:}}", "lib").page(1).linked_file = "lib.c";
  AddRoot("{Copy:}", "plain");
  const std::string copy = "{Copy:(c)\n{Inc:inc\n{Deep:deep\n}}{Off:off\n}}";
  // Off is missing here though the outline shows it: a disabled page is copied, but its text stays
  // out of the file.
  const char prog[] =
      "int main;\n//{{{  Copy\n(c)\n//{{{  Inc\ninc\n//{{{  Deep\ndeep\n//}}}  \n//}}}  \n//}}}  \nend\n";
  for (int save = 0; save < 2; ++save) {
    Save();
    EXPECT_EQ(Outline(1), "int main;\n" + copy + "end\n");
    EXPECT_EQ(Outline(2), "{Lib:lib\n" + copy + "}");
    EXPECT_EQ(Outline(3), copy);
    EXPECT_EQ(folder_.Read("prog.c"), prog);
    EXPECT_EQ(folder_.Read("inc.h"), "inc\ndeep\n");
  }
  const CRoot& prog_root = document_->root(1);
  // Starts at 2 to pass over the root page, which is bound to prog.c, and the call. The copy of
  // Inc must not take over inc.h, or two pages would write to one file.
  for (int i = 2; i < prog_root.page_count(); ++i) EXPECT_EQ(prog_root.page(i).linked_file, "") << i;
  EXPECT_TRUE(prog_root.page(1).handle().IsLinkPage());
  EXPECT_FALSE(prog_root.page(2).handle().IsLinkPage());
  EXPECT_TRUE(prog_root.page(4).IsDisabled());

  ASSERT_EQ(Load("doc.qv"), LoadResult::Container);
  Type("Deep", "more ");
  Save();
  EXPECT_EQ(Outline(3), "{Copy:(c)\n{Inc:inc\n{Deep:more deep\n}}{Off:off\n}}");
  EXPECT_EQ(folder_.Read("lib.c"),
            "lib\n//{{{  Copy\n(c)\n//{{{  Inc\ninc\n//{{{  Deep\nmore deep\n//}}}  \n//}}}  \n//}}}  \n");
  EXPECT_THAT(host_.questions, testing::IsEmpty());
}

// A call inside a macro's page is worked out before the macro is copied, and once for every file; a counter counts
// once for each call.
TEST_F(Macros, CallsInsideAMacrosPagesAreWorkedOutOnce) {
  AddRoot("{Outer:<{Part:{inner:}{$FileCounter(n.txt):}}>}{Inner:[{$TextFileName:}]}", "macros");
  MakeMacro("Outer");
  MakeMacro("Inner");
  AddRoot("{outer:}", "a.txt").page(0).linked_file = "a.txt";
  AddRoot("{outer:}", "b.txt").page(0).linked_file = "b.txt";
  Save();
  // The counter file does not exist at first, so the call in root 1 gets 1 and the one in root 2
  // gets 2. Counting for the macro's own page too would leave more than 2 in n.txt.
  EXPECT_EQ(Outline(1), "{outer:<{Part:{inner:[{$TextFileName:a.txt}]}{$FileCounter(n.txt):1}}>}");
  EXPECT_EQ(Outline(2), "{outer:<{Part:{inner:[{$TextFileName:b.txt}]}{$FileCounter(n.txt):2}}>}");
  EXPECT_EQ(folder_.Read("a.txt"), "<[a.txt]1>");
  EXPECT_EQ(folder_.Read("n.txt"), "2");
}

// Pages that a call gains move the pages after it, the macros too.
TEST_F(Macros, CallsBeforeTheirMacrosInOneRootGainPages) {
  // The first call gains S, which moves A from page 2 to page 3. A page index taken before that
  // copy would then point at the wrong page.
  AddRoot("{a:}{A:x{S:s}}{b:}{a:}{B:y{a:}}");
  MakeMacro("A");
  MakeMacro("B");
  Save();
  EXPECT_EQ(Outline(), "{a:x{S:s}}{A:x{S:s}}{b:y{a:x{S:s}}}{a:x{S:s}}{B:y{a:x{S:s}}}");
}

TEST_F(Macros, ACallerKeepsAMacroThatLiesInsideIt) {
  // Replacing the contents of m would destroy M, the only source of the text, so the call is left
  // as it is.
  AddRoot("{m:{M:only copy}}");
  MakeMacro("M");
  Save();
  EXPECT_EQ(Outline(), "{m:{M:only copy}}");
}

TEST_F(Macros, ALongChainNeedsNoStack) {
  // Each macro calls the next one, so a method recursing once per link would nest thousands of
  // calls deep.
  constexpr int kLinks = 16000;
  std::string outline = "{m0:}";
  for (int i = 0; i < kLinks; ++i) outline += CString::Format("{M%i:{m%i:}}", i, i + 1).str();
  AddRoot(outline);
  document_->ForEachPage([](CPage& page) {
    // Sets the flags directly for the whole chain; only M0 goes through MakeMacro.
    if (page.title[0] == 'M') page.flags = static_cast<uint8_t>(PageKind::Macro) | kPageDisabled;
  });
  MakeMacro("M0");
  Type("m0", "stale");
  Save();
  EXPECT_EQ(Page("m0").GetText(), "");
}

TEST_F(Macros, CallersBecomePlainHoweverTheMacroGoes) {
  // The macro goes with the page around it, by being dissolved, or with its whole root. The last
  // way asks a question, so an answer is prepared.
  const std::function<void()> removals[] = {
      [this] { Page("Around").handle().Delete(Ask::No); },
      [this] { Page("M").root().DissolvePage(Page("M").IndexInRoot()); },
      [this] {
        host_.answers = {Answer::Yes};
        document_->handle().RemoveRoot(Page("M").root().IndexInFile());
      },
  };
  AddRoot("{m:kept}");
  for (const auto& remove : removals) {
    AddRoot("{Around:{M:text}}", "macros");
    MakeMacro("M");
    ASSERT_TRUE(Calls("m"));
    remove();
    EXPECT_FALSE(Calls("m"));
    // Saving comes after the removal, so m is no longer a call and its own text must survive.
    Save();
    EXPECT_EQ(Outline(), "{m:kept}");
  }
}

TEST_F(Macros, CallersAreRenamedWithTheirMacroButNotRebound) {
  AddRoot("{m(1):}{M:text}");
  MakeMacro("M");
  EXPECT_TRUE(Page("M").Rename("n.c", RenameFile::Yes));
  // The caller takes the new title without its argument: m(1) becomes n.c.
  EXPECT_EQ(Outline(), "{n.c:}{n.c:text}");
  EXPECT_TRUE(document_->page({0, 1}).handle().IsLinkPage());
  EXPECT_EQ(document_->page({0, 1}).linked_file, "");

  // Both names are refused: N.C differs from the macro n.c only in case, and $date is the name of
  // a variable.
  EXPECT_FALSE(Page("root").Rename("N.C", RenameFile::No));
  EXPECT_FALSE(Page("root").Rename("$date", RenameFile::No));
  EXPECT_THAT(host_.TakeProblems(), ElementsAre(Problem::CannotRename, Problem::CannotRename));
}

TEST_F(Macros, ANameIsFreeUnlessACallWouldCostText) {
  AddRoot("{Plain:}{Bound:}{Nest:{nest(1):}}{M:}{m:}");
  Page("Bound").linked_file = "b.c";
  MakeMacro("M");
  const CDocumentHandle document = document_->handle();
  // A page titled Plain exists, but it is empty and unbound, so turning it into a call loses
  // nothing.
  for (const char* name : {"New", "plain"}) EXPECT_TRUE(document.IsMacroNameUnique(name, nullptr)) << name;
  // Refused in turn for a page with a linked file, a page with a sub-page, an existing macro once
  // the argument is ignored, and a variable.
  for (const char* name : {"bound", "Nest", "m(x)", "$Link"}) {
    EXPECT_FALSE(document.IsMacroNameUnique(name, nullptr)) << name;
  }
  // The second argument is the page to leave out of the check, so a macro does not clash with
  // itself.
  EXPECT_TRUE(document.IsMacroNameUnique("M", &Page("M")));
}

TEST_F(Macros, VariablesExpandOrLeaveTheirPageAlone) {
  const struct {
    const char* file;
    std::string title;
    CString text;
  } cases[] = {
      {"a.htm", "$Link(img/logo.gif)", "\"img/logo.gif\""},
      {"sub\\b.htm", "$link( /img/logo.gif, x)", "\"../img/logo.gif\""},
      {"sub\\..\\c.htm", "$Link(sub/../d.htm)", "\"d.htm\""},
      {"sub\\e.htm", "$TextFileName", "sub\\e.htm"},
      {"", "$DocFileName", folder_.Path("doc.qv")},
      {"f.htm", "$Link()", "old"},
      {"", "$Link(x)", "old"},
      {"", "$TextFileName()", "old"},
      {"", "$FileCounter", "old"},
  };
  for (const auto& [file, title, text] : cases) AddRoot('{' + title + ":old}").page(0).linked_file = file;
  AddRoot("{$Date:}");
  document_->handle().PropagateAllMacros();
  for (const auto& [file, title, text] : cases) EXPECT_EQ(Page(title).GetText(), text) << title;
  EXPECT_THAT(Page("$Date").GetText().str(), testing::MatchesRegex("... ... .. ..:..:.. 2..."));
}

TEST_F(Macros, ACounterCountsOnlyInAFileThatIsOne) {
  // Columns are the file before, the page's text and the file after; nullptr means no file yet.
  // The rounds share one page, so their order matters: the last file holds no number and is left
  // alone, and the page still shows 17 from the round before. There 0x10 is read as 16, and 17 is
  // padded with blanks to the old width of four.
  const char* const cases[][3] = {
      {nullptr, "1", "1"},    {"", "1", "1"},
      {"41", "42", "42"},     {"99\r\nbuilds", "100", "100\r\nbuilds"},
      {"0x10", "17", "17  "}, {"int main();", "17", "int main();"},
  };
  AddRoot("{$FileCounter(count.txt):}");
  for (const auto& [before, text, after] : cases) {
    if (before) folder_.Write("count.txt", before);
    Save();
    EXPECT_EQ(document_->page({0, 1}).GetText(), text);
    EXPECT_EQ(folder_.Read("count.txt"), after);
  }
}

TEST_F(Macros, ALinkLeadsToItsMacroOrToThePageOfItsFile) {
  AddRoot("{m:}{$Link(/sub/b.htm):}{$Link(none.htm):}");
  AddRoot("{M:}{B:}", "other");
  MakeMacro("M");
  // Differs from the link in case and in the kind of slash, and must still be found.
  Page("B").linked_file = "SUB\\b.htm";
  EXPECT_EQ(Page("m").handle().LinkTarget(), &Page("M"));
  EXPECT_EQ(Page("$Link(/sub/b.htm)").handle().LinkTarget(), &Page("B"));
  EXPECT_EQ(Page("$Link(none.htm)").handle().LinkTarget(), nullptr);
}

}  // namespace
