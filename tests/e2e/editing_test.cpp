// The main road through the running editor: pages, the clipboard, and where the keys go.
#include "tests/e2e/editor.h"

namespace {

// In the notation of ReadOutline this is "top\r\n{Outer:a{Inner:}\r\n}\r\n{Last:z\r\n}\r\n". Each
// of the two outer pages has a line of its own, so one Down from "top" reaches Outer.
constexpr char kDocument[] = "@root main\ntop\n@page Outer\n  a@<Inner>\n@page Last\n  z\n";

class Editing : public CEditorTest {
 protected:
  // ReadOutline reads the file and not the editor, so the save has to come first. The name is
  // fixed: a test that uses this must call its document doc.qv.
  CString Saved() {
    Save();
    return ReadOutline("doc.qv");
  }
  void SystemCommand(HWND window, WPARAM command) {
    SendMessageA(window, WM_SYSCOMMAND, command, 0);
    Settle();
  }
};

TEST_F(Editing, ASelectionBecomesAPageThatIsEnteredAndLeftWithEveryByte) {
  // UTF-8, a zero, the old end-of-file mark, and line ends of all kinds.
  const CString odd = std::string_view("\xC3\xA9\0\x1A\xFF\rtwo", 9);
  // The length of 9 is given because the zero would otherwise end the string after two bytes. The
  // lone \r ends a line too, so it takes two steps down to select as far as "end".
  Start(folder_.Write("a.txt", "top\n" + odd + "\r\nend"));
  Press(VK_DOWN);
  Press({VK_SHIFT, VK_DOWN});
  Press({VK_SHIFT, VK_DOWN});
  Press({VK_CONTROL, VK_RETURN});
  Type("Odd\n");
  Press(VK_RIGHT);
  Press(VK_RETURN);
  EXPECT_EQ(Caption(), "Odd");
  Type("in");
  // Leaves the page again. End then puts the caret behind the page's marker, so "out" lands after
  // the closing brace and not in the page.
  Press({VK_CONTROL, VK_UP});
  EXPECT_EQ(Caption(), "a.txt");
  Press(VK_END);
  Type("out");

  // Text with a page needs a document file besides a.txt, so Save asks for its name. The text file
  // gets the page's text in its place, without the title.
  Save();
  ChooseFile("doc.qv");
  EXPECT_EQ(ReadOutline("doc.qv"), "top\n{Odd:in" + odd + "}out\r\nend");
  EXPECT_EQ(folder_.Read("a.txt"), "top\nin" + odd + "out\r\nend");
}

TEST_F(Editing, APageOfWholeLinesKeepsThemWholeInItsFile) {
  // The page becomes two comment lines around its text, the first with the title. They take lines
  // of their own, so "echo start" and "echo middle" stay whole.
  const char written[] = "@echo off\r\n@REM\t{{{  Work\r\necho start\r\necho middle\r\n@REM\t}}}  \r\necho end\r\n";
  AddObjectFile("os.qvo");
  folder_.Write("run.bat", "@echo off\r\necho start\r\necho middle\r\necho end\r\n");
  Start();
  Press({VK_CONTROL, 'T'});
  ChooseFile(folder_.Path("run.bat"));
  Press(VK_DOWN);
  Press({VK_SHIFT, VK_DOWN});
  Press({VK_SHIFT, VK_DOWN});
  Press({VK_CONTROL, VK_RETURN});
  Type("Work\n");
  Save();
  ChooseFile("first.qv");
  EXPECT_EQ(folder_.Read("run.bat"), written);

  // Read back, the page has the same lines, and writes the same bytes.
  Menu("&File:&Close");
  Press({VK_CONTROL, 'T'});
  ChooseFile(folder_.Path("run.bat"));
  // The letter is taken back at once, so the text has been edited and must still come out with the
  // same bytes.
  Type("x");
  Press(VK_BACK);
  Save();
  ChooseFile("second.qv");
  EXPECT_EQ(ReadOutline("second.qv"), "@echo off\r\n{Work:echo start\r\necho middle\r\n}echo end\r\n");
  EXPECT_EQ(folder_.Read("run.bat"), written);
}

TEST_F(Editing, ACallOfAMacroGoesInFrontOfASelectionMadeBackwards) {
  Start(WriteDocument("a.qv", "@root a\nabc\n@root b\n@macro M\n  m\n"));
  // From the end of "abc", two steps back select "bc" and leave the caret at the front of it,
  // after "a".
  Press(VK_END);
  Press({VK_SHIFT, VK_LEFT});
  Press({VK_SHIFT, VK_LEFT});
  Menu("&Page:&Call a macro");
  Dialog("Macros").Click(IDOK);
  Dialog("Note").Click("Ok");
  Save();
  EXPECT_EQ(ReadOutline("a.qv"), "a{M:m\r\n}bc\r\n");
}

TEST_F(Editing, PagesAreCopiedAndCutFromOneDocumentToAnother) {
  Start(WriteDocument("other.qv", kDocument));
  Press(VK_DOWN);
  Press({VK_SHIFT, VK_DOWN});
  Press({VK_CONTROL, 'X'});
  // Restart quits without expecting a question, so the cut must be saved. The clipboard then has
  // to outlast the first editor.
  Save();
  EXPECT_EQ(ReadOutline("other.qv"), "top\r\n{Last:z\r\n}\r\n");

  Restart(WriteDocument("doc.qv", "@root empty\n"));
  Press({VK_CONTROL, 'V'});
  Press({VK_CONTROL, 'A'});
  Press({VK_CONTROL, VK_INSERT});
  Press(VK_END);
  Press({VK_SHIFT, VK_INSERT});
  EXPECT_EQ(Saved(), "{Outer:a{Inner:}\r\n}\r\n{Outer:a{Inner:}\r\n}\r\n");
}

TEST_F(Editing, TextGoesToAnotherProgramAndComesFromIt) {
  Start(WriteDocument("doc.qv", kDocument));
  // Outer gives a blank for its marker, "a", a blank for the empty Inner and its own line end; the
  // line that holds Outer adds a second one.
  EXPECT_EQ(CopyAll(), "top\r\n a \r\n\r\n z\r\n\r\n") << "a page is a blank and its text";
  // CopyAll leaves everything selected, and pasting would replace it.
  Press({VK_CONTROL, VK_HOME});
  SetClipboardText("one\ttwo\nthree\r\n");
  Press({VK_CONTROL, 'V'});
  Type("|");
  EXPECT_THAT(Saved().str(), testing::StartsWith("one\ttwo\nthree\r\n|top\r\n{Outer:"));
}

TEST_F(Editing, TypingGoesToTheActiveWindowForAsLongAsItCanBeSeen) {
  Start(WriteDocument("doc.qv", kDocument));
  Click(Cell(2, 2));
  Menu("&Window:&New view");
  Menu("&Window:Tile &vertically");
  Type("1");
  SystemCommand(MainWindow(), SC_MINIMIZE);
  SystemCommand(MainWindow(), SC_RESTORE);
  Type("2");
  HWND frame = GetParent(Focus());
  // Only the document's frame is minimized here, not the main window. What is typed meanwhile must
  // be lost, so "123" stays unbroken.
  SystemCommand(frame, SC_MINIMIZE);
  Type("unseen");
  SystemCommand(frame, SC_RESTORE);
  Type("3");
  EXPECT_THAT(Saved().str(), testing::EndsWith("{Last:123z\r\n}\r\n"));
}

TEST_F(Editing, AKeyThatIsStillDownFromTheTreeDoesNotActInTheText) {
  Start(WriteDocument("doc.qv", kDocument));
  Press(VK_F4);
  KeyDown(VK_RETURN);
  Settle();
  Type("x");
  // Released only now, so that Return is down while the x is typed. Had it acted in the text,
  // "xtop" would not stand at the start.
  KeyUp(VK_RETURN);
  EXPECT_THAT(Saved().str(), testing::StartsWith("xtop"));
}

}  // namespace
