/*
 * Tests the clipboard block of a page range: its bytes against hand-built ones, and its effect on
 * a document against an outline string. Record, SampleBlock and OnePageBlock assemble raw bytes,
 * so Parse can be tried without Serialize, while Whole takes a block from a live root. A test then
 * pastes into a root and compares Outline. Where Paste has to ask, the answer is queued in
 * host_.answers beforehand and host_.questions is read afterwards.
 */
#include "document/page_block.h"

#include "tests/document/container_fixture.h"
#include "tests/document/document_fixture.h"

namespace {

using testing::ElementsAre;

// Title and file are zero-padded to 256 bytes each, which makes all records equally long. Neither
// may be longer than that, or the count given to Zeros turns negative.
std::string Record(int flags, int start, int length, std::string_view title, int lines, std::string_view file = "") {
  CBytes record;
  record.Byte(flags).Long(start).Long(length).Raw(title).Zeros(256 - Length(title)).Long(lines);
  record.Word(0).Word(0).Word(0).Word(0).Raw(file).Zeros(256 - Length(file));
  return record.Long(0).Long(0).Word(0).Word(0).str();
}

// The range "b\n{P:c\n{Q:}}" of a page named root, with P disabled and bound to "p.c".
std::string SampleBlock(int long_spares = 0, int short_spares = 0) {
  CBytes block;
  block.Word(0).Long(3).Long(long_spares).Long(short_spares).Long(6).Word(2);
  // A page's marker takes one blank in the text. P's marker is byte 2, so P starts at 3; Q's is
  // byte 5, so Q starts at 6, empty and exactly where P and the text end.
  block.Raw(Record(0, 0, 6, "root", 1)).Raw(Record(kPageDisabled, 3, 3, "P", 1, "p.c")).Raw(Record(0, 6, 0, "Q", 0));
  // Spares lie between the page records and the text, 260 bytes for a long one and 4 for a short
  // one.
  return block.Zeros(260 * long_spares + 4 * short_spares).Raw("b\n c\n ").str();
}

// A block of another document: a blank and one page of that title and text.
std::string OnePageBlock(int flags, std::string_view title, std::string_view text, std::string_view file = "") {
  CBytes block;
  block.Word(0).Long(2).Long(0).Long(0).Long(Length(text) + 1).Word(1);
  // The leading blank is the marker. For the text "mine" the outer record covers 5 bytes from 0
  // and the page 4 bytes from 1.
  block.Raw(Record(0, 0, Length(text) + 1, "there", 0)).Raw(Record(flags, 1, Length(text), title, 0, file));
  return block.Raw(" ").Raw(text).str();
}

constexpr int kMacroFlags = static_cast<int>(PageKind::Macro);

class PageBlock : public CDocumentFixture {
 protected:
  static CPageBlock Whole(const CRoot& root) { return CPageBlock(root, 0, root.page(0).range()); }
};

TEST_F(PageBlock, IsWrittenInTheClipboardFormat) {
  const CRoot& root = AddRoot("{Before:}b\n{P:c\n{Q:}}{After:}");
  Page("P").flags = kPageDisabled;
  Page("P").linked_file = "p.c";
  // The range runs from b at 1 to 7, behind Q's marker and in front of After's. The block counts
  // from the range's start: P, at 4 in the root, is written as 3.
  EXPECT_EQ(CPageBlock(root, 0, {1, 6}).Serialize(), SampleBlock());
}

TEST_F(PageBlock, IsReadPastItsSpareRecordsAndPasted) {
  CRoot& root = AddRoot("{A:x{B:}{C:}}");
  const auto block = CPageBlock::Parse(SampleBlock(2, 3) + "padding");
  ASSERT_TRUE(block);
  // B is empty, so its end is also where C's marker stands. Naming page 1 puts the text into A
  // between the two, not into B.
  ASSERT_TRUE(block->Paste(root, 1, Page("B").end()));
  EXPECT_EQ(Outline(), "{A:x{B:}b\n{P:c\n{Q:}}{C:}}");
  EXPECT_EQ(ModifiedPages(), "A P Q ");
  EXPECT_EQ(Page("A").line_count, 1);
  EXPECT_EQ(Page("P").linked_file, "p.c");
  EXPECT_TRUE(Page("P").IsDisabled());
}

TEST_F(PageBlock, ASecondMacroOfANameBecomesItsCaller) {
  CRoot& root = AddRoot("{M:m}");
  MakeMacro("M");
  Whole(root).Paste(root, 0, 0);
  // The copy went in front of the original, which is therefore page 2 and stays the macro.
  EXPECT_TRUE(root.page(1).handle().CallsMacro(root.page(2)));
  EXPECT_TRUE(root.page(1).handle().IsLinkPage());
}

// Names match without regard to case or to an argument list: m and m(x) both meet M. A question is
// due only if the page has text that differs from the macro's and was no call already.
TEST_F(PageBlock, APageThatWouldLoseItsTextAsACallIsAskedAbout) {
  const struct {
    int flags;
    const char* title;
    const char* text;
    bool asked;
  } cases[] = {
      {0, "m", "mine", true},                   // of a macro's name
      {kMacroFlags, "M", "theirs", true},       // a macro whose name is taken
      {0, "$Date", "1 May", true},              // of a macro variable's
      {0, "m", "", false},                      // empty
      {0, "m(x)", "MACRO", false},              // the macro's text already
      {kPageCallsMacro, "m", "theirs", false},  // a call where it came from
      {kPageCallsMacro | kPageCallsVariable, "$Date", "1 May", false},
      {0, "n", "mine", false},
  };
  for (const auto& [flags, title, text, asked] : cases) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
      if (!asked && answer == Answer::No) continue;
      document_ = std::make_unique<CDocument>();
      CRoot& root = AddRoot("{M:MACRO}x");
      MakeMacro("M");
      if (asked) host_.answers = {answer};
      const bool pasted = CPageBlock::Parse(OnePageBlock(flags, title, text))->Paste(root, 0, 0);
      EXPECT_EQ(pasted, answer == Answer::Yes) << title << ' ' << text;
      EXPECT_EQ(host_.questions, asked ? std::vector{Question::PastedPageCalls} : std::vector<Question>{}) << title;
      host_.questions.clear();
      if (pasted) {
        // Pasted at offset 0, the block's page is page 1. The string_view compares characters
        // where the bare title would compare pointers.
        EXPECT_EQ(root.page(1).calls_macro(), std::string_view(title) != "n") << title;
      } else {
        EXPECT_EQ(Outline(), "{M:MACRO}x") << title;
      }
    }
  }
}

// A sub-page counts as content even if the page has no text of its own, as in {Copy:{Sub:}}. An
// empty page, or one with the macro's very text, becomes a call without a question.
TEST_F(PageBlock, AMacroThatComesInAsksBeforeItMakesAPageOfTheDocumentACall) {
  const struct {
    const char* outline;
    bool asked;
  } cases[] = {{"{Copy:MY OWN TEXT}", true}, {"{copy(x):mine}", true}, {"{Copy:{Sub:}}", true},
               {"{Copy:}", false},           {"{Copy:(c) me}", false}, {"{Other:mine}", false}};
  for (const auto& [outline, asked] : cases) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
      if (!asked && answer == Answer::No) continue;
      document_ = std::make_unique<CDocument>();
      CRoot& root = AddRoot(std::string(outline) + "x");
      const std::string before = Outline();
      if (asked) host_.answers = {answer};
      const auto block = CPageBlock::Parse(OnePageBlock(kMacroFlags, "Copy", "(c) me"));
      // Pasting at the end leaves the document's own page at index 1, where the check below looks
      // for it.
      const bool pasted = block->Paste(root, 0, root.page(0).length());
      EXPECT_EQ(pasted, answer == Answer::Yes) << outline;
      EXPECT_EQ(host_.questions, asked ? std::vector{Question::PastedMacroCalls} : std::vector<Question>{});
      host_.questions.clear();
      if (pasted) {
        EXPECT_EQ(root.page(1).calls_macro(), std::string_view(outline) != "{Other:mine}") << outline;
      } else {
        EXPECT_EQ(Outline(), before) << outline;
      }
    }
  }
}

TEST_F(PageBlock, APageWhoseFileAnotherPageHoldsAsksAndLeavesIt) {
  CRoot& root = AddRoot("top{U:u{Inner:i}}");
  root.page(0).linked_file = "main.c";
  Page("U").linked_file = "u.c";
  const CPageBlock copy(root, 0, Page("U").RangeWithMarker());
  const std::string before = Outline();

  host_.answers = {Answer::No};
  EXPECT_FALSE(copy.Paste(root, 0, 0));
  EXPECT_EQ(Outline(), before);
  host_.answers = {Answer::Yes};
  ASSERT_TRUE(copy.Paste(root, 0, 0));
  EXPECT_EQ(Outline(), "{U:u{Inner:i}}" + before);
  EXPECT_EQ(root.page(1).linked_file, "");
  // The copy and its Inner are pages 1 and 2, which moves the original U to 3.
  EXPECT_EQ(root.page(3).linked_file, "u.c");
  EXPECT_THAT(host_.left_files, ElementsAre("U: u.c, U > main.c", "U: u.c, U > main.c"));
}

TEST_F(PageBlock, APageBoundToTheDocumentsOwnFileIsNotPasted) {
  CRoot& root = AddRoot("top{U:u}");
  // Saving gives the document the file doc.qv. The name in capitals below must count as the same
  // file.
  Save();
  Page("U").linked_file = "DOC.QV";
  const CPageBlock copy(root, 0, Page("U").RangeWithMarker());
  // As if it came from another folder: no page here holds the file.
  Page("U").linked_file.Clear();
  const std::string before = Outline();
  EXPECT_FALSE(copy.Paste(root, 0, 0));
  EXPECT_THAT(host_.TakeProblems(), ElementsAre(Problem::FileIsTheDocument));
  EXPECT_EQ(Outline(), before);
}

TEST_F(PageBlock, ACutPageThatIsPastedTwiceKeepsItsFileOnce) {
  CRoot& notes = AddRoot("notes", "Notes");
  CRoot& prog = AddRoot("{Lib:lib}", "prog");
  prog.page(0).linked_file = "prog.c";
  Page("Lib").linked_file = "lib.c";
  const TextRange range = Page("Lib").RangeWithMarker();
  // The block has to be taken before the deletion, which removes the page it copies.
  const CPageBlock cut(prog, 0, range);
  prog.handle().DeleteSelectedPages(0, range, Ask::No);

  // By now no page holds lib.c, so the first paste keeps it without a question. The second finds
  // it held by the first copy.
  ASSERT_TRUE(cut.Paste(notes, 0, 0));
  EXPECT_THAT(host_.left_files, testing::IsEmpty());
  host_.answers = {Answer::Yes};
  ASSERT_TRUE(cut.Paste(notes, 0, notes.page(0).length()));
  EXPECT_THAT(host_.left_files, ElementsAre("Lib: lib.c, Lib > "));
  EXPECT_EQ(notes.page(1).linked_file, "lib.c");
  EXPECT_EQ(notes.page(2).linked_file, "");
}

TEST_F(PageBlock, CutsALongTitleButNoFileName) {
  CRoot& root = AddRoot('{' + std::string(300, 't') + ":}");
  // Serialize still succeeds here, with 300 characters cut to 255. A cut file name would point to
  // another file, and one of 256 characters makes Serialize return nothing.
  CPageBlock::Parse(*Whole(root).Serialize())->Paste(root, 0, 0);
  EXPECT_EQ(root.page(1).title, std::string(255, 't'));
  root.page(1).linked_file = std::string(256, 'f');
  EXPECT_FALSE(Whole(root).Serialize());
}

TEST_F(PageBlock, ADamagedOneIsRefusedOrHarmless) {
  const std::string good = SampleBlock();
  // The block ends with its text, so a shorter prefix lacks something that its header or records
  // announce.
  for (size_t length = 0; length < good.size(); ++length) EXPECT_FALSE(CPageBlock::Parse(good.substr(0, length)));

  CRoot& root = AddRoot("<>");
  // Each byte is changed in its lowest bit, in bit 2 and in all bits. Whatever still parses has to
  // paste and to vanish again when its text length is deleted, since the same root serves the next
  // round.
  for (size_t position = 0; position < good.size(); ++position) {
    for (const int change : {0x01, 0x04, 0xFF}) {
      std::string bytes = good;
      bytes[position] = static_cast<char>(bytes[position] ^ change);
      const auto block = CPageBlock::Parse(bytes);
      if (!block) continue;
      ASSERT_TRUE(block->Paste(root, 0, 1));
      for (int page = 0; page < root.page_count(); ++page) ASSERT_LE(root.page(page).kind(), PageKind::MacroFunction);
      root.handle().DeleteSelectedPages(0, {1, block->text().GetLength()}, Ask::No);
      ASSERT_EQ(Outline(), "<>") << position << " ^ " << change;
    }
  }
}

}  // namespace
