// What shifting lines does to a source file: only the blanks and tabs that begin them change. And the blanks that
// indent the fold lines of a source file, which the caret must not take with it.
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/editor.h"

namespace {

// In the editor, each end line's indentation is the end of its page's text, and each begin line's stands before the
// tag in the page around it.
constexpr char kProgram[] =
    "PROC p ()\r\n"
    "  SEQ\r\n"
    "    --{{{  outer\r\n"
    "    SEQ\r\n"
    "      --{{{  inner\r\n"
    "      x := 1\r\n"
    "      --}}}  \r\n"
    "    --}}}  \r\n"
    ":\r\n";

// The tabs behind the indentation stand in a string and before a comment.
constexpr char kFunction[] =
    "int f() {\r\n"
    "\tputs(\"a\tb\");\r\n"
    "\tint x = 1;\t// tab\r\n"
    "}\r\n";

// A key given negative is pressed with Ctrl.
constexpr int kCtrlEnd = -VK_END;
constexpr int kCtrlHome = -VK_HOME;

class Indentation : public CEditorTest {
 protected:
  void GoToLine(int line) {
    Press({VK_CONTROL, 'G'});
    Dialog("Go line number");
    Type(std::to_string(line) + "\n");
  }
  void PressKey(int key) {
    if (key < 0) return Press({VK_CONTROL, -key});
    Press(key);
  }
};

TEST_F(Indentation, IndentChangesOnlyTheIndentation) {
  const std::pair<const char*, const char*> cases[] = {{"0", "         puts(\"a\tb\");\r\n"},
                                                       {"1", "\t puts(\"a\tb\");\r\n"}};
  for (const auto& [real_tabs, line] : cases) {
    SetSetting("Text", "RealTab", real_tabs);
    Start(folder_.Write("f.c", kFunction));
    Press(VK_DOWN);
    Press({VK_SHIFT, VK_DOWN});
    Press({VK_CONTROL, 'I'});
    Save();
    EXPECT_EQ(folder_.Read("f.c"), "int f() {\r\n" + CString(line) + "\tint x = 1;\t// tab\r\n}\r\n") << real_tabs;
    Quit();
  }
}

TEST_F(Indentation, UnindentChangesOnlyTheIndentation) {
  Start(folder_.Write("f.c", kFunction));
  Press(VK_DOWN);
  Press({VK_SHIFT, VK_DOWN});
  Press({VK_SHIFT, VK_DOWN});
  Press({VK_SHIFT, VK_TAB});
  Save();
  EXPECT_EQ(folder_.Read("f.c"), "int f() {\r\n       puts(\"a\tb\");\r\n       int x = 1;\t// tab\r\n}\r\n");
}

TEST_F(Indentation, LeftAlignmentChangesOnlyTheIndentation) {
  Start(folder_.Write("f.c", kFunction));
  Press(VK_DOWN);
  Press({VK_SHIFT, VK_DOWN});
  Press({VK_SHIFT, VK_DOWN});
  Press({VK_CONTROL, VK_RETURN});
  Type("Body\n");
  Save();
  ChooseFile("f.qv");
  EXPECT_EQ(folder_.Read("f.c"), "int f() {\r\nputs(\"a\tb\");\r\nint x = 1;\t// tab\r\n}\r\n");
}

// A makefile needs a tab before each command.
TEST_F(Indentation, WithRealTabsALineIndentedByTabsStaysSo) {
  constexpr char kMakefile[] = "all: a\n\tcc -o a\ta.c\n\techo done\n";
  SetSetting("Text", "RealTab", "1");
  Start(folder_.Write("makefile", kMakefile));
  Press(VK_DOWN);
  Press({VK_SHIFT, VK_DOWN});
  Press({VK_SHIFT, VK_DOWN});
  for (int i = 0; i < 8; ++i) Press({VK_CONTROL, 'I'});
  Save();
  EXPECT_EQ(folder_.Read("makefile"), "all: a\n\t\tcc -o a\ta.c\n\t\techo done\n");
  for (int i = 0; i < 8; ++i) Press({VK_SHIFT, VK_TAB});
  Save();
  EXPECT_EQ(folder_.Read("makefile"), kMakefile);
}

TEST_F(Indentation, AFoldLineKeepsItsIndentationWhateverTheCaretDoes) {
  const struct {
    int line;
    std::vector<int> keys;
  } cases[] = {
      {7, {VK_DOWN, VK_DOWN, VK_UP}},
      {7, {VK_END}},
      {7, {VK_HOME}},
      {7, {kCtrlEnd}},
      {7, {kCtrlHome}},
      {7, {VK_END, VK_DELETE}},
      {7, {VK_PRIOR}},
      {8, {VK_UP}},
      {8, {VK_END}},
      {8, {VK_END, VK_DELETE}},
      {5, {VK_UP, VK_DOWN, VK_DOWN, VK_END}},
      {3, {VK_DOWN, VK_UP, VK_END, kCtrlEnd}},
  };
  AddObjectFile("occam.qvo");
  folder_.Write("p.occ", kProgram);
  Start();
  Press({VK_CONTROL, 'T'});
  ChooseFile(folder_.Path("p.occ"));
  bool named = false;
  for (const auto& [line, keys] : cases) {
    GoToLine(line);
    for (const int key : keys) PressKey(key);
    // Something worth saving, far from the fold lines.
    GoToLine(1);
    Type("x");
    Press(VK_BACK);
    Save();
    if (!std::exchange(named, true)) ChooseFile("p.qv");
    EXPECT_EQ(folder_.Read("p.occ"), kProgram) << "line " << line << ", first key " << keys.front();
  }
}

}  // namespace
