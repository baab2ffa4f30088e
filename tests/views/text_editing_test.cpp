// What keys, scripts and the clipboard do to the text. A "|" is typed last, to show where the caret is.
#include "tests/views/text_fixture.h"

namespace {

// The caret is a screen cell and may lie behind the end of its line.
struct KeyCase {
  const char* outline;
  TextCell caret;
  const char* keys;
  const char* result;
};

class TextEditing : public CTextFixture {
 protected:
  // Each case opens a root of its own, but settings, clipboard and insert mode carry over from
  // case to case. That is why a case that presses [Ins] presses it a second time.
  void Check(std::initializer_list<KeyCase> cases) {
    for (const auto& [outline, caret, keys, result] : cases) {
      Open(outline, caret);
      Keys(keys);
      EXPECT_EQ(ShownOutline(), result) << keys << " in " << outline;
    }
  }
};

// Typing behind the end of a line fills the gap with spaces. Enter repeats the indentation in
// front of the caret, tabs included, so from column 1 of "   a" just one space is copied.
// Overwriting stops at a line end or a tag and inserts there instead.
TEST_F(TextEditing, KeysEditAtTheCaret) {
  Check({{"", {}, "ab\nc|", "ab\r\nc|"},
         {"ab", {0, 5}, "|", "ab   |"},
         {"a\tb", {0, 4}, "|", "a\t|b"},
         {"   \tab", {0, 9}, "\n|", "   \ta\r\n   \t|b"},
         {"   a", {0, 1}, "\n|", " \r\n |  a"},
         {"abcde", {0, 5}, "[Tab]x[Tab][Tab]|", "abcde   x               |"},
         {"a\r\nb\nc\rd", {3, 0}, "[Back][Home][Back][Home][Back]|", "a|bcd"},
         {"a  \r\nb", {0, 6}, "[Del]|", "a|b"},
         {"ab", {}, "[Back][End][Del][Left][Del]|", "a|"},
         {"one\r\ntwo\r\nthree", {1, 2}, "[^Y]|", "one\r\nth|ree"},
         {"a{T:x}\r\nb", {}, "[^Y]|", "|a{T:x}\r\nb"},
         {"ab\r\nc", {0, 1}, "[Ins]xy[^End][End]z[Ins]|", "axy\r\ncz|"},
         {"a{T:x}", {}, "[Ins]bc[Ins]|", "bc|{T:x}"}});

  editor_.numbers["AutoIndent"] = 0;
  editor_.numbers["RealTab"] = 1;
  Check({{"  a", {0, 3}, "\n[Tab]|", "  a\r\n\t|"}});
}

// Up and Down aim for the column where they began: from column 6 the caret passes the short "x"
// and lands on column 6 again. Ctrl+End and Ctrl+Home keep the column too, so the first "|" goes
// to column 1 of the last line and the second to column 2 of the first.
TEST_F(TextEditing, KeysMoveTheCaret) {
  Check({{"long line\r\nx\r\nlong line", {0, 6}, "[Down][Down][Down]|", "long line\r\nx\r\nlong l|ine"},
         {"a \r\nb \r\nc ", {}, "[Down][Down][Up][Up][Up][Left]|", "|a \r\nb\r\nc"},
         {"one two{T:x}three", {}, "[^Right][^Right]|", "one two|{T:x}three"},
         {"one two", {0, 20}, "[^Left]|", "one |two"},
         {"ab  ", {}, "[End]|", "ab|"},
         {"abc\r\ndef", {0, 1}, "[^End]|[^Home]|", "ab|c\r\nd|ef"}});
}

TEST_F(TextEditing, ATagIsRenamedByTypingInIt) {
  // A tag is shown as "<T>", so in "a{T:x}b" column 1 is in front of it and column 2 inside,
  // before the name. Back and Del stop at the ends of the name, and Enter opens the page.
  Check({{"a{T:x}b", {0, 1}, "|", "a|{T:x}b"},
         {"a{T:x}b", {0, 2}, "12[Right]3[Right]|", "a{12T3:x}|b"},
         {"{abc:x}", {0, 2}, "[Back][Back][Del][Right][Del]|", "{c|:x}"},
         {"{T:x}", {0, 1}, "[Tab]\n|", "{T:|x}"}});

  // The title has room for one more character: the "a" goes in and the "b" is refused.
  Open("{" + std::string(kMaxTitleLength - 1, 'n') + ":}{M:}", {0, 1});
  Keys("ab");
  EXPECT_EQ(Window().root().page(1).title, 'a' + std::string(kMaxTitleLength - 1, 'n'));
  EXPECT_TRUE(Window().root().page(1).modified);
  EXPECT_TRUE(WaitUntil([this] { return editor_.tree_repaints > 0; }));

  MakeMacro("M");
  Keys("[End][Left]x[Back]");
  EXPECT_EQ(Window().root().page(2).title, "M");
}

TEST_F(TextEditing, SubPagesGoOnlyAfterAQuestion) {
  // One answer for each case, in their order: No leaves the text as it was, Yes lets the page go.
  editor_.answers = {Answer::No, Answer::Yes, Answer::No, Answer::Yes, Answer::No, Answer::Yes};
  Check({{"a{T:x}b", {0, 4}, "[Back]|", "a{T:x}|b"},
         {"a{T:x{U:}}b", {0, 4}, "[Back]|", "a|b"},
         {"{T:x}b", {}, "[Del]|", "|{T:x}b"},
         {"{T:}b", {}, "[Del]|", "|b"},
         {"a{T:x}b", {}, "[^A][Del]|", "a{T:x}b|"},
         {"a{T:x}b", {}, "[^A]|", "|"}});
}

// In the last case two shifts to the right and one to the left leave one column. The tab in front
// of "b" becomes 8 + 1 = 9 spaces, or a tab and a space with RealTab, while the tabs behind "b"
// stay. The line "c" is not moved, since the selection ends at its start.
TEST_F(TextEditing, ShiftSelects) {
  Check({{"abcd", {0, 1}, "[+Right][+Right]|", "a|d"},
         {"ab\r\ncd", {1, 1}, "[+Up][Back]|", "a|d"},
         {"abcd", {0, 1}, "[+Right][+Left]|", "a|bcd"},
         {"abcd", {0, 1}, "[+Right][Right]|", "abc|d"},
         {"abcd", {0, 1}, "[+End]XY|", "aXY|"},
         {"ab\r\ncd", {0, 1}, "[^+End][Del]|", "a|d"},
         {"a\r\n\tb\t'\t'\r\nc", {}, "[+Down][+Down][^I][^I][^U]", " a\r\n         b\t'\t'\r\nc"}});

  editor_.numbers["RealTab"] = 1;
  Check({{"a\r\n\tb\t'\t'\r\nc", {}, "[+Down][+Down][^I][^I][^U]", " a\r\n\t b\t'\t'\r\nc"}});
}

// A capital needs Shift, which must not start a selection from the distant caret to what is in
// view.
TEST_F(TextEditing, ACapitalTypedWithTheCaretScrolledAwayDeletesNothing) {
  Open(NumberedLines(200)).SendMessage(WM_VSCROLL, SB_BOTTOM);
  Keys("A");
  EXPECT_EQ(ShownOutline(), 'A' + NumberedLines(200));
  EXPECT_EQ(Window().position().origin().line, 0);
}

TEST_F(TextEditing, ALineTooLongToShowIsStillEditedInOrder) {
  // 600 characters are more than the 512 that a row can show.
  Open(std::string(600, 'x'));
  Keys("[End]abc[Left]|");
  EXPECT_EQ(ShownOutline(), std::string(600, 'x') + "ab|c");
}

TEST_F(TextEditing, OnlyAnEditMarksThePage) {
  CTextWindow& window = Open("ab  \r\ncd");
  // None of these keys has anything to change: Back stands at the start of the text, and copy and
  // cut have no selection.
  Keys("[Back][End][Down][Right][Right][^Right][^C][^X][^Home]");
  window.SendMessage(WM_CHAR, 0x7F);  // Ctrl+Backspace on Windows
  EXPECT_EQ(ModifiedPages(), "");
  Keys("x");
  EXPECT_EQ(ModifiedPages(), "root ");
}

TEST_F(TextEditing, TheClipboardCarriesPagesAndPlainText) {
  Check({{"a{T:x\r\n{U:y}}b", {}, "[^A][^X][^V][^V]|", "a{T:x\r\n{U:y}}ba{T:x\r\n{U:y}}b|"}});
  // In plain text a page stands where its tag was, behind a space.
  EXPECT_EQ(ClipboardText(), "a x\r\n yb");
  EXPECT_EQ(Window().page().line_count, 0);

  SetClipboardText("1\r\n2");
  // A paste fills the gap behind a line's end and replaces a selection, but does nothing inside a
  // tag's name.
  Check({{"ab", {0, 4}, "[^V]|", "ab  1\r\n2|"},
         {"abc", {0, 1}, "[+Right][^V]|", "a1\r\n2|c"},
         {"{T:x}", {0, 1}, "[^V]", "{T:x}"}});

  SetClipboardText("");
  // An empty clipboard text must not delete the selection.
  Check({{"abc", {}, "[^A][^V]", "abc"}});
}

TEST_F(TextEditing, CutTakesTheSelectionWhileShiftIsStillHeld) {
  // Two steps left from column 3 select "bc". Cutting leaves "ad", and both pastes go in at the
  // caret without selecting anything, although Shift is down.
  Open("abcd", {0, 3});
  KeyDown(VK_SHIFT);
  Keys("[Left][Left][^X][^V][^V]");
  KeyUp(VK_SHIFT);
  Keys("|");
  EXPECT_EQ(ShownOutline(), "abcbc|d");
}

TEST_F(TextEditing, PasteReplacesASelectionThatIsOutOfView) {
  SetClipboardText("new");
  Open(NumberedLines(200));
  Keys("[+End]");
  Window().SendMessage(WM_VSCROLL, SB_BOTTOM);
  Keys("[^V]");
  EXPECT_EQ(ShownOutline(), "new" + NumberedLines(200).substr(1));
}

TEST_F(TextEditing, CutKeepsWhatCannotBeCopied) {
  SetClipboardText("before");
  Open("a{T:x}");
  // A file name of this length cannot be copied. The cut has to stop before it deletes, and the
  // clipboard keeps its old text.
  Page("T").linked_file = std::string(300, 'f');
  Keys("[^A][^X]");
  EXPECT_EQ(ShownOutline(), "a{T:x}");
  EXPECT_EQ(editor_.copy_failures, 1);
  EXPECT_EQ(ClipboardText(), "before");
}

TEST_F(TextEditing, WriteFollowsItsOptions) {
  const struct {
    const char* text;
    const char* options;
    // Without options the text replaces the selection "bc" and "|" is an ordinary character. With
    // "c" the caret goes to where "|" stood; with "a" the selection is kept and put at the "|", or
    // in front of the text if there is none.
    const char* result;
  } cases[] = {{"<|>", "", "a<|>*d"},  {"<|>", "c", "a<*>d"}, {"<|>", "ac", "a<bc>*d"},
               {"<>", "a", "abc<>*d"}, {"<>", "c", "a<>*d"},  {"", "", "a*d"}};
  for (const auto& [text, options, result] : cases) {
    Open("abcd").selection().Select({1, 2});
    Window().editor().Write(text, options);
    Window().editor().Type('*');
    EXPECT_EQ(ShownOutline(), result) << text << ' ' << options;
  }
}

TEST_F(TextEditing, AFileIsReadInBehindTheCaret) {
  Open("ab", {0, 1});
  EXPECT_FALSE(Window().editor().ReadFrom(folder_.Path("missing.txt")));
  EXPECT_EQ(ModifiedPages(), "");
  EXPECT_TRUE(Window().editor().ReadFrom(folder_.Write("in.txt", NumberedLines(100))));
  Keys("|");
  EXPECT_EQ(ShownOutline(), "a|" + NumberedLines(100) + 'b');
}

TEST_F(TextEditing, TheDosFontTypesInItsOwnCharacterSet) {
  editor_.texts["Font"] = "DOS";
  // 0xE9 is an accented e in the Windows character set and 0x82 the same letter in the DOS one.
  Open("").SendMessage(WM_CHAR, 0xE9);
  EXPECT_EQ(ShownOutline(), "\x82");
}

TEST_F(TextEditing, AScriptMayCloseTheWindowThatCalledIt) {
  // The window is gone when the script returns, so whoever called it must not touch the window
  // again. Closing discards the windows but not the document, which can still be read below.
  editor_.on_script = [this] { editor_.CloseDocument(*document_); };
  Open("abc").selection().SelectAll();
  Window().SendMessage(WM_CHAR, 'x');
  EXPECT_EQ(Outline(0), "abc");

  Open("abc");
  Click(PointOf(0, 1));
  EXPECT_TRUE(WaitUntil([this] { return editor_.client()->ChildCount() == 0; }));
}

}  // namespace
