/*
 * Builds documents from source text with MakeDocument and checks what reaches the file. One sample
 * is built, opened again with CDocumentFile and compared page by page; other tests compare the
 * bytes of whole files or look at the line and message of an error. MakeDocument returns an empty
 * optional on success, so ASSERT_FALSE on its result means that the file was made.
 */
#include "tools/make_document/document_source.h"

#include <gtest/gtest.h>

#include "document/container/document_file.h"
#include "tests/support/scratch_folder.h"

namespace {

// The empty brackets after "Inner [x]" take the place of the options, so that [x] stays part of
// the title.
constexpr char kSample[] = R"(@title A sample
@foldmarks

@root main.c [file=src\main.c, language=3]
Saved @<$Date>, @<note(1)> and @@<not>.
@# dropped
@@list
@page Outer [Ctrl+F5, folded]
  one

      @page Inner [x] []
        two
      @end
        deeper

@macro Note [disabled, Shift+Num1]

@root Second
)";

TEST(DocumentSource, BuildsTheOutlineThatTheTextShows) {
  const CScratchFolder folder;
  ASSERT_FALSE(MakeDocument(kSample, folder.Path("a.qv")));
  CDocumentFile file;
  ASSERT_EQ(file.Open(folder.Path("a.qv")), ContainerResult::Ok);
  EXPECT_EQ(file.header().title, "A sample");
  EXPECT_TRUE(file.header().fold_marks());
  EXPECT_FALSE(file.header().object_document);
  ASSERT_EQ(file.root_count(), 2);
  EXPECT_EQ(file.root(1).view_count(), 1);

  // Text is kept relative to the indentation of its page's text, 2 columns here. So "deeper" at
  // column 8 keeps 6 spaces, and Inner at column 6 gives 4, plus the one space that precedes the
  // text of a nested page.
  const char* outer = "one\r\n\r\n     two\r\n\r\n      deeper\r\n";
  // A call such as @<$Date> leaves one space in the text and a page of length 0, @@ becomes a
  // single @, and the @# line vanishes together with its line break.
  const CString text = CString("Saved  ,   and @<not>.\r\n@list\r\n ") + outer + "\r\n\r\n \r\n";
  EXPECT_EQ(file.ReadText(0), text.str());
  // The range of a page includes its nested pages, but its line count does not: Outer has 4 lines
  // without the one of Inner. The high byte of a shortcut is the virtual key code and the low byte
  // that of the modifier: F5 is 0x74 and Ctrl is 0x11, hence 0x7411.
  const struct {
    const char* title;
    int parent;
    std::string_view text;
    int lines;
    int flags = 0;
    uint32_t shortcut = 0;
  } pages[] = {{"main.c", kNoPage, text, 5},
               {"$Date", 0, "", 0, kPageCallsMacro | kPageCallsVariable},
               {"note(1)", 0, "", 0, kPageCallsMacro},
               {"Outer", 0, outer, 4, 0, 0x7411},
               {"Inner [x]", 3, "two\r\n", 1},
               {"Note", 0, "", 0, kPageDisabled | static_cast<int>(PageKind::Macro), 0x6110}};
  const CRootRecord& root = file.root(0);
  // This must stop the test on a mismatch, because the loop below uses the page number as an index
  // into the table.
  ASSERT_EQ(root.page_count(), std::ssize(pages));
  for (int i = 0; i < root.page_count(); ++i) {
    SCOPED_TRACE(pages[i].title);
    const CPageRecord& page = root.page(i);
    EXPECT_EQ(page.title, pages[i].title);
    EXPECT_EQ(root.ParentOf(i), pages[i].parent);
    EXPECT_EQ(text.view().substr(page.start(), page.length()), pages[i].text);
    EXPECT_EQ(page.line_count, pages[i].lines);
    EXPECT_EQ(page.flags, pages[i].flags);
    EXPECT_EQ(page.shortcut, pages[i].shortcut);
  }
  EXPECT_EQ(root.page(0).linked_file, "src\\main.c");
  EXPECT_EQ(root.page(0).language, 3);
  EXPECT_EQ(root.page(3).fold_state, 1);
}

TEST(DocumentSource, GivesTheSameBytesWhereverItIsBuilt) {
  const CScratchFolder first;
  const CScratchFolder second;
  ASSERT_FALSE(MakeDocument(kSample, first.Path("a.qv")));
  // This path lies in another folder and is spelled with forward slashes; neither may leave a
  // trace in the bytes.
  ASSERT_FALSE(MakeDocument(kSample, second.NativePath("a.qv").generic_string()));
  EXPECT_EQ(first.Read("a.qv"), second.Read("a.qv"));
}

TEST(DocumentSource, IncludesAFileAtTheIndentationOfTheDirective) {
  const CScratchFolder folder;
  const CScratchFolder other;
  folder.Write("part.inc", "one\n@page Inner\n  two\n");
  folder.Write("loop.inc", "\n@include loop.inc");
  ASSERT_FALSE(MakeDocument("@root A\n@page B\n  @include part.inc\nend", folder.Path("a.qv"), folder.path()));
  ASSERT_FALSE(MakeDocument("@root A\n@page B\n  one\n  @page Inner\n    two\nend", other.Path("a.qv")));
  EXPECT_EQ(folder.Read("a.qv"), other.Read("a.qv"));

  // The message gives the line within the included file: the directive there follows an empty
  // line, hence 2.
  const auto error = MakeDocument("@root A\n@include loop.inc", folder.Path("b.qv"), folder.path());
  EXPECT_EQ(error.value_or(SourceError()).message, "loop.inc:2: an included file cannot include another");
}

TEST(DocumentSource, NamesTheLineOfAMistakeAndWritesNothing) {
  const struct {
    const char* source;
    int line;
  } cases[] = {
      {"text before a root", 1},
      {"@root", 1},
      {"@root A\r\n\r\n@pgae B", 3},
      {"@root A\n@title late", 2},
      {"@root A\n@object B", 2},
      {"@root A\n@method B", 2},
      {"@root A\n@end", 2},
      {"@root A\n@include missing.inc", 2},
      {"@root A\n@<open", 2},
      {"  @root A\ntext", 2},
      {"@root A [language=256]", 1},
      {"@object A\n@method B [Ctrl+Shift+F3]: x", 2},
      {"@object A\n@method B\n@page C\n  @method B", 4},
  };
  const CScratchFolder folder;
  for (const auto& [source, line] : cases) {
    EXPECT_EQ(MakeDocument(source, folder.Path("a.qv")).value_or(SourceError()).line, line) << source;
  }
  // None of the failed builds may leave a file, not even a partial one. The source in the next
  // check is valid, so there the missing folder alone is the error.
  EXPECT_TRUE(folder.Names().empty());
  EXPECT_TRUE(MakeDocument("@root A", folder.Path("missing\\a.qv")));
}

}  // namespace
