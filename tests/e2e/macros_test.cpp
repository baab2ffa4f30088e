// Macros with pages of their own, and the calls of them in bound files.
#include "resources/editor/dialogs/page_properties_ids.h"
#include "tests/e2e/editor.h"

namespace {

using testing::HasSubstr;

// The macro Copy is called in a bound root, and in its page that has a file of its own.
constexpr char kDocument[] =
    "@root Notes\n"
    "@macro Copy\n"
    "  (c) me\n"
    "@root prog.c [file=prog.c]\n"
    "int main;\n"
    "@page Copy\n"
    "  (c) me\n"
    "\n"
    "end\n"
    "@page Lib [file=lib.c]\n"
    "  lib text\n"
    "  @page Copy\n"
    "    (c) me\n";

class Macros : public CEditorTest {
 protected:
  // Its tag is the first line of the root Notes.
  void OpenMacro() {
    Click(Cell(2, 0));
    EXPECT_EQ(Caption(), "Copy");
  }
  // Gives the macro a page at its end, as a new user would.
  void AddPageToMacro(std::string_view title, std::string_view text) {
    OpenMacro();
    Press({VK_CONTROL, VK_END});
    Press({VK_CONTROL, VK_RETURN});
    Dialog("new page");
    Type(title);
    Press(VK_RETURN);
    EXPECT_EQ(Caption(), title);
    Type(text);
  }
  void ExpectNoBox() { EXPECT_FALSE(HasDialog()); }
};

TEST_F(Macros, ACallGetsThePagesOfItsMacroAndNoByteThatNobodyTyped) {
  Start(WriteDocument("a.qv", kDocument));
  AddPageToMacro("Inc", "inc text");
  Save();
  ExpectNoBox();
  EXPECT_EQ(folder_.Read("prog.c"), "int main;\r\n(c) me\r\ninc text\r\n\r\nend\r\n\r\n");
  EXPECT_EQ(folder_.Read("lib.c"), "lib text\r\n(c) me\r\ninc text\r\n");
  EXPECT_EQ(ReadOutline("a.qv", 1),
            "int main;\r\n{Copy:(c) me\r\n{Inc:inc text}}\r\n\r\nend\r\n"
            "{Lib:lib text\r\n{Copy:(c) me\r\n{Inc:inc text}}\r\n}\r\n");

  // Opened again, the document writes the same.
  const CString written[] = {folder_.Read("prog.c"), folder_.Read("lib.c")};
  Restart(folder_.Path("a.qv"));
  EXPECT_EQ(Caption(), "Inc");
  Type("x");
  Press(VK_BACK);
  Save();
  ExpectNoBox();
  EXPECT_EQ(folder_.Read("prog.c"), written[0]);
  EXPECT_EQ(folder_.Read("lib.c"), written[1]);
  Quit();
}

// The macro's page has a file of its own, which only it writes: the calls hold unbound copies of it.
TEST_F(Macros, APageOfAMacroWithAFileOfItsOwnIsWrittenWithoutAQuestion) {
  Start(WriteDocument("a.qv", kDocument));
  AddPageToMacro("Inc", "inc text");
  Press(VK_F2);
  Dialog("Page properties").SetText(IDC_PAGE_FILE, "inc.h").Click(IDOK);
  for (const char* typed : {"", " more"}) {
    Type(typed);
    Save();
    ExpectNoBox();
    SendMessageA(MainWindow(), WM_ACTIVATEAPP, TRUE, 0);
    Settle();
    ExpectNoBox();
    const CString text = "inc text" + CString(typed);
    EXPECT_EQ(folder_.Read("inc.h"), text);
    EXPECT_EQ(folder_.Read("prog.c"), "int main;\r\n(c) me\r\n" + text + "\r\n\r\nend\r\n\r\n");
    EXPECT_EQ(folder_.Read("lib.c"), "lib text\r\n(c) me\r\n" + text + "\r\n");
  }
  Quit();
}

// No at the question before a file that the macro's page never read leaves that file alone, and writes the calls.
TEST_F(Macros, NoToTheFileOfAMacrosPageLeavesThatFileAlone) {
  folder_.Write("inc.h", "theirs");
  Start(WriteDocument("a.qv", kDocument));
  AddPageToMacro("Inc", "inc text");
  Press(VK_F2);
  Dialog("Page properties").SetText(IDC_PAGE_FILE, "inc.h").Click(IDOK);
  Save();
  CDialogBox question = Dialog("Confirmation");
  EXPECT_THAT(question.AllText().str(), HasSubstr("inc.h' exists, and was never read"));
  question.Click("No");
  Settle();
  ExpectNoBox();
  EXPECT_EQ(folder_.Read("inc.h"), "theirs");
  EXPECT_EQ(folder_.Read("prog.c"), "int main;\r\n(c) me\r\ninc text\r\n\r\nend\r\n\r\n");
  EXPECT_EQ(folder_.Read("lib.c"), "lib text\r\n(c) me\r\ninc text\r\n");
  QuitAnswering("No");
}

}  // namespace
