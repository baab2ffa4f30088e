// Pages that come in by a paste, from this editor or another one: none of them becomes a call, or leaves its file,
// without a question.
#include <filesystem>

#include "krel/core/file_system.h"
#include "tests/e2e/tree_fixture.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// The steps that the paste tests share: a page goes to the clipboard, is pasted behind the last
// line, and after the answer a save shows what became of the files.
class Pasting : public CTreeTest {
 protected:
  // The title and the text need only be parts of what the box shows, so a test can give the start
  // of a long question. The click settles, so the answer has been handled when this returns.
  void ExpectBox(std::string_view title, std::string_view text, std::string_view button) {
    CDialogBox box = Dialog(title);
    EXPECT_THAT(box.AllText().str(), HasSubstr(std::string(text)));
    box.Click(button);
  }
  // Puts the first line of the page, its tag and all, on the clipboard.
  void TakeFirstLine(int vk) {
    // Shift+Down selects from the caret to the next line, so the caret must stand at the start of
    // the tag's line. The key is 'C' to leave the page where it is, or 'X' to cut it out.
    Press({VK_SHIFT, VK_DOWN});
    Press({VK_CONTROL, vk});
  }
  void PasteAtTheEnd() {
    Press({VK_CONTROL, VK_END});
    Press({VK_CONTROL, 'V'});
  }
};

TEST_F(Pasting, APageOfAMacrosNameFromAnotherDocumentAsksBeforeItBecomesACall) {
  Start(WriteDocument("b.qv", "@root b\n@page m\n  mine\n"));
  TakeFirstLine('C');
  const CString a = WriteDocument("a.qv", "@root a\ntop\n@macro m\n  MACRO\n");
  const CString before = ReadOutline("a.qv");
  Restart(a);
  PasteAtTheEnd();
  ExpectBox("Question", "The page 'm' that comes in will call the macro", "No");
  Save();
  EXPECT_EQ(ReadOutline("a.qv"), before);

  // The clipboard still holds the page after a No, so the same paste can be answered the other
  // way.
  PasteAtTheEnd();
  ExpectBox("Question", "The page 'm' that comes in will call the macro", "Yes");
  Save();
  // Both pages named m now read MACRO: the one at the end has become a call, and its own text,
  // mine, is gone.
  EXPECT_EQ(ReadOutline("a.qv"), "top\r\n{m:MACRO\r\n}\r\n{m:MACRO\r\n}\r\n");
}

TEST_F(Pasting, AMacroThatComesInAsksBeforeAPageOfTheUsersBecomesItsCall) {
  Start(WriteDocument("from.qv", "@root from\n@macro Copy\n  (c) me\n"));
  TakeFirstLine('X');
  Save();
  Restart(WriteDocument("to.qv", "@root other.c [file=other.c]\ntop\n@page Copy\n  MY OWN TEXT\n"));
  // This first save puts the text of the root into other.c, to compare with after the No.
  Save();
  const CString before = folder_.Read("other.c");
  PasteAtTheEnd();
  ExpectBox("Question", "The macro 'Copy' that comes in makes the page of that name a call", "No");
  Save();
  EXPECT_EQ(folder_.Read("other.c"), before);

  PasteAtTheEnd();
  ExpectBox("Question", "The macro 'Copy' that comes in", "Yes");
  Save();
  EXPECT_THAT(folder_.Read("other.c").str(), Not(HasSubstr("MY OWN TEXT")));
}

TEST_F(Pasting, ACopyOfABoundPageSaysWhereItsTextGoesBeforeAnotherFileGetsIt) {
  Open("@root main.cpp [file=main.cpp]\nint main;\n@page U [file=u.cpp]\n  int u;\n");
  Save();
  const CString main = folder_.Read("main.cpp");
  EXPECT_THAT(main.str(), Not(HasSubstr("int u;")));
  const CString u = folder_.Read("u.cpp");
  // From the line of int main; down to the tag of U, which is then the line taken.
  Press(VK_DOWN);
  TakeFirstLine('C');
  PasteAtTheEnd();
  const std::string told = "The page 'U' that comes in is bound to '" + folder_.Path("u.cpp").str() +
                           "', which the page 'U' of this document holds. It leaves that file, and its text is saved "
                           "into '" +
                           folder_.Path("main.cpp").str() + "'.";
  ExpectBox("Question", told, "No");
  Save();
  EXPECT_EQ(folder_.Read("main.cpp"), main);

  PasteAtTheEnd();
  ExpectBox("Question", told, "Yes");
  Save();
  EXPECT_EQ(folder_.Read("u.cpp"), u);
  EXPECT_THAT(folder_.Read("main.cpp").str(), HasSubstr("int u;"));
}

TEST_F(Pasting, ACutBoundPagePastedTwiceKeepsItsFileInTheFirstCopy) {
  Open(
      "@foldmarks\n@root Notes\nnotes\n@root prog.c [file=prog.c]\n@page Part\n  part\n@page Lib [file=lib.c]\n"
      "  lib text\n  @page Inner\n    inner text\n");
  Save();
  const CString lib = folder_.Read("lib.c");
  Click(TitleAt(1, 0));
  Press(VK_DOWN);
  TakeFirstLine('X');
  Click(TitleAt(0, 0));
  // No question is expected here: the cut has left no page that holds lib.c.
  Press({VK_CONTROL, 'V'});
  Click(TitleAt(1, 1));
  // Only the first copy gets this word, which later shows whose text went to lib.c.
  Type("FIRST ");
  Click(TitleAt(0, 0));
  PasteAtTheEnd();
  ExpectBox("Question", "The page 'Lib' that comes in is bound to", "No");
  PasteAtTheEnd();
  // Notes has no file, so the text can only stay in the document, where the test above had
  // main.cpp to take it.
  ExpectBox("Question",
            "which the page 'Lib' of this document holds. It leaves that file, and its text is saved in "
            "the document only.",
            "Yes");
  // The first copy is the page that was cut, which knows the file.
  Save();
  // Without a title HasDialog finds any dialog, so the save must not ask again.
  EXPECT_FALSE(HasDialog());
  EXPECT_EQ(folder_.Read("lib.c"), "FIRST " + lib);
  EXPECT_EQ(ReadOutline("doc.qv"),
            "{Lib:FIRST lib text\r\n{Inner:inner text\r\n}\r\n}\r\nnotes\r\n{Lib:lib text\r\n{Inner:inner "
            "text\r\n}\r\n}\r\n");
}

using BoundPages = CTreeTest;

TEST_F(BoundPages, ASaveThatFindsTwoOnOneFileSaysWhichLeavesItBeforeItWrites) {
  Open("@root main.c [file=main.c]\nint main;\n@page A [file=x.c]\n  a\n@page B [file=x.c]\n  b\n");
  Save();
  CDialogBox told = Dialog("Information");
  EXPECT_THAT(
      told.AllText().str(),
      HasSubstr("The page 'B' is bound to '" + folder_.Path("x.c").str() +
                "', as the page 'A' is, and has not read that file: it leaves it, and its text is saved into '" +
                folder_.Path("main.c").str() + "'."));
  // Told before the save writes any file, as every question of the save is asked.
  EXPECT_FALSE(FileExists(folder_.Path("x.c")));
  EXPECT_FALSE(FileExists(folder_.Path("main.c")));
  told.Click("OK");
  // In the same save, the file around it takes its text.
  EXPECT_TRUE(Await([&] { return folder_.Read("main.c").view().find("b\r\n") != std::string_view::npos; }));
  // x.c holds only A's text, since B, the later page, has left it.
  EXPECT_EQ(folder_.Read("x.c"), "a\r\n");
}

}  // namespace
