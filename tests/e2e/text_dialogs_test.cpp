// Going to a line, making a macro, the text options and the syntax highlighting.
#include "resources/editor/dialogs/go_to_line_ids.h"
#include "resources/editor/dialogs/new_macro_ids.h"
#include "resources/editor/dialogs/syntax_ids.h"
#include "resources/editor/dialogs/text_options_ids.h"
#include "tests/e2e/editor.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
// Differs from both colors of the test language, so a pixel of it can be put down to the color a
// test has picked.
constexpr COLORREF kChosen = RGB(1, 2, 3);

// A COLORREF keeps red in its lowest byte, so 255 is kRed, and 65280, which is 255 * 256, is
// kGreen, the word's color in the second set. The gaps are meant: Block1 has no color, Symbol1 is
// a blank whose color is no number, and Empty has no elements at all.
constexpr char kLanguage[] = R"(
@object Type Abc
@constructor
  LanguageID = 77
  Extention1 = ".abc"
  Option = "c"
  Word1 = "one"
  WordColor1 = 255
  WordColor_1 = 65280
  Block1 = "< >"
  Symbol1 = " "
  SymbolColor1 = "no number"
@object Type Empty
@constructor
  LanguageID = 78
)";

// Opens each dialog by its menu path, works its controls, and then looks at what the editor made
// of it: the text, the saved files, the stored settings or the colors on the screen. Photographs
// of the text window stand in for a look at the highlighting. Several tests restart the editor to
// tell what was stored from what was merely shown.
class TextDialogs : public CEditorTest {
 protected:
  CDialogBox Open(const char* menu_path, const char* title) {
    Menu(menu_path);
    return Dialog(title);
  }
  CDialogBox GoToLine() { return Open("&Search:&Go to line", "Go line number"); }
  CDialogBox NewMacro() { return Open("&Page:New &macro", "Create new macro"); }
  CDialogBox Options() { return Open("&Options:&Text", "Text options"); }
  CDialogBox Syntax() { return Open("&Options:S&yntax", "Syntax highlighting"); }

  // One pixel in exactly this color is enough, so the text of a test needs no more than a short
  // word in it.
  bool Shows(COLORREF color) { return Photograph(TextWindow()).Count(color) > 0; }
};

TEST_F(TextDialogs, GoToLineCountsInTheChosenFile) {
  Start(
      WriteDocument("a.qv", "@root A [file=a.txt]\na\n@root B\n@page C [file=c.txt]\n  c\n  @page D\n    d\n    e\n"));
  CDialogBox dialog = GoToLine();
  // Root B has no file and is not offered. The file of the page in front is chosen beforehand:
  // a.txt here, and c.txt below, where D is a page within that file.
  EXPECT_THAT(dialog.Entries(IDC_GO_TO_FILE), ElementsAre("a.txt", "c.txt"));
  EXPECT_EQ(dialog.Text(IDC_GO_TO_FILE), "a.txt");
  dialog.Select(IDC_GO_TO_FILE, "c.txt");
  Type("3\n");
  Type("!");
  EXPECT_EQ(CopyAll(), "d\r\n!e\r\n");

  EXPECT_EQ(GoToLine().Text(IDC_GO_TO_FILE), "c.txt");
  // Typed into the dialog opened just above. Escape must neither jump nor keep the number, so the
  // next dialog still offers 3.
  Type("1");
  Press(VK_ESCAPE);
  EXPECT_EQ(Caption(), "D");
  EXPECT_EQ(GoToLine().Text(IDC_GO_TO_LINE), "3");
}

TEST_F(TextDialogs, GoToLineGoesNowhereWithoutAFile) {
  Start(WriteDocument("a.qv", "@root A\na\nb\n"));
  EXPECT_THAT(GoToLine().Entries(IDC_GO_TO_FILE), IsEmpty());
  // With no file to count in, the number has no effect and the caret stays at the start.
  Type("2\n");
  Type("!");
  EXPECT_EQ(CopyAll(), "!a\r\nb\r\n");
}

TEST_F(TextDialogs, AMacroIsMadeOfTheSelectionOrEmptyAtTheCaret) {
  // The second line calls a macro that does not exist yet. Once "word" has become the macro Old,
  // that call shows its text too, which is why the outline has "{Old:word}" twice.
  Start(WriteDocument("a.qv", "@root A\nword\n@<Old>\n"));
  Menu("&Edit:Select &word");
  NewMacro();
  Type("Old\n");
  EXPECT_THAT(Dialog("Note").AllText().str(), HasSubstr("By creating a macro page"));
  Press(VK_RETURN);
  EXPECT_EQ(Caption(), "A");
  NewMacro();
  // The first line break confirms the name, the second closes the note. The new empty macro is
  // then in front, so "x" becomes its text, whereas a macro made of a selection leaves the old
  // page in front.
  Type("Empty\n\n");
  EXPECT_EQ(Caption(), "Empty");
  Type("x");
  Save();
  EXPECT_EQ(ReadOutline("a.qv"), "{Empty:x}{Old:word}\r\n{Old:word}\r\n");
  // Page 0 is the root itself, so 1 is the first page in its text, Empty.
  EXPECT_EQ(ReadDocument("a.qv")->root(0).page(1).kind(), PageKind::Macro);
}

// Its text stays in the file, as that of a page that calls it, and goes on following the macro there.
TEST_F(TextDialogs, AMacroOfAFilesLinesLeavesACallInTheirPlace) {
  AddObjectFile("cpp.qvo");
  folder_.Write("m.cpp", "int m1 = 1;\r\nint m2 = 2;\r\nint m3 = 3;\r\n");
  Start();
  Press({VK_CONTROL, 'T'});
  ChooseFile(folder_.Path("m.cpp"));
  Press({VK_CONTROL, VK_HOME});
  Press(VK_DOWN);
  // Selects the second line together with its line break. The file must get that break back
  // outside the text of the macro.
  Press({VK_SHIFT, VK_DOWN});
  Press({VK_CONTROL, 'M'});
  Dialog("Create new macro");
  Type("MacM\n");
  EXPECT_THAT(Dialog("Note").AllText().str(), HasSubstr("The selected text keeps its place"));
  // Two dialogs that went at once could leave the keyboard focus nowhere under a window manager.
  EXPECT_FALSE(HasDialog("Create new macro"));
  Dialog("Note").Click("Ok");
  EXPECT_EQ(Focus(), TextWindow());
  Save();
  // The document has no name yet, so the save asks for one.
  ChooseFile("m.qv");
  const CString folded = "int m1 = 1;\r\n//{{{  MacM\r\nint m2 = 2;\r\n//}}}  \r\nint m3 = 3;\r\n";
  EXPECT_EQ(folder_.Read("m.cpp"), folded);

  Press({VK_CONTROL, VK_HOME});
  Press(VK_END);
  Type(" // x");
  Save();
  // "int m1 = 1;" has 11 characters. What follows them in the file, the marks of the call
  // included, has to stay as it was.
  EXPECT_EQ(folder_.Read("m.cpp"), "int m1 = 1; // x" + CString(folded.view().substr(11)));

  // The document and the file agree: opening it again asks nothing, and the call is read back as one.
  Restart(folder_.Path("m.qv"));
  // The outline gives MacM twice, once for the call in the file's text and once for the macro page
  // beside it. The file above holds the text once.
  EXPECT_EQ(ReadOutline("m.qv"), "int m1 = 1; // x\r\n{MacM:int m2 = 2;}{MacM:int m2 = 2;}\r\nint m3 = 3;\r\n");
  Quit();
}

TEST_F(TextDialogs, AMacroOfAFilesPagesIsRefused) {
  Start(WriteDocument("a.qv", "@root A [file=a.txt]\none\n@page Sub\n  two\nthree\n"));
  // The selection takes in the page Sub. The refusal comes before any name is asked for, and
  // closing it leaves no dialog open.
  Press({VK_CONTROL, 'A'});
  Press({VK_CONTROL, 'M'});
  EXPECT_THAT(Dialog("Error").AllText().str(), HasSubstr("a call holds no pages"));
  Press(VK_RETURN);
  EXPECT_FALSE(HasDialog());
  Quit();  // which would ask about a change
}

TEST_F(TextDialogs, AMacroNameThatWouldCostTextIsRefused) {
  Start(WriteDocument("a.qv", "@root A\n@page Outer\n  @page Inner\n    text\n@page Kept\n  own\n@macro Taken\n  m\n"));
  // Opens Outer, so that selecting all takes in its page Inner.
  Press(VK_RIGHT);
  Press(VK_RETURN);
  Menu("&Edit:Select &all");
  CDialogBox dialog = NewMacro();
  // The last one would become a call, and take the macro's text in place of its own.
  for (const char* name : {"", "(x)", "taken", "$Date", "Outer", "Inner", "kept"}) {
    dialog.SetText(IDC_NEW_MACRO_NAME, name).Click(IDOK);
    // The string_view makes this compare characters; two plain pointers would compare addresses.
    const char* reason = name == std::string_view("kept") ? "has text of its own" : "This page name is already used";
    EXPECT_THAT(Dialog("Error").AllText().str(), HasSubstr(reason)) << name;
    Press(VK_RETURN);
    EXPECT_EQ(dialog.Text(IDC_NEW_MACRO_NAME), name);
  }
  dialog.SetText(IDC_NEW_MACRO_NAME, "Fine").Click(IDCANCEL);
  Quit();  // which would ask about a change
}

TEST_F(TextDialogs, OptionsApplyAtOnceAndLast) {
  Start(folder_.Write("a.txt", ""));
  CDialogBox options = Options();
  // Apply takes over 3, and 100 is left in the field for OK. It must not be accepted: after the
  // restart the size is still 3.
  options.SetText(IDC_TEXT_TAB_SIZE, "3").Click("Apply").SetText(IDC_TEXT_TAB_SIZE, "100");
  options.Check(IDC_TEXT_AUTO_INDENT, false).Check(IDC_TEXT_VERTICAL_CARET).Click("Dos").Click(IDC_TEXT_BACKGROUND);
  PickColor(kChosen);
  EXPECT_GT(Photograph(options.Item(IDC_TEXT_BACKGROUND)).Count(kChosen), 0);
  options.Click(IDOK);
  EXPECT_TRUE(Shows(kChosen));
  // The tab becomes three blanks, and "y" starts in column 0 because automatic indenting is off;
  // with it on, the line would begin under the "x".
  Type("\tx\ny");
  Save();
  EXPECT_EQ(folder_.Read("a.txt"), "   x\r\ny");

  Restart(folder_.Path("a.txt"));
  EXPECT_TRUE(Shows(kChosen));
  const CDialogBox again = Options();
  EXPECT_EQ(again.Text(IDC_TEXT_TAB_SIZE), "3");
  EXPECT_EQ(again.Text(IDC_TEXT_FONT), "Dos");
  EXPECT_TRUE(again.IsChecked(IDC_TEXT_VERTICAL_CARET));
  EXPECT_FALSE(again.IsChecked(IDC_TEXT_AUTO_INDENT));
}

TEST_F(TextDialogs, TheFontDialogStoresADescription) {
  Start(folder_.Write("a.txt", ""));
  Options().Click("Text font");
  constexpr int kStyleList = 0x471;
  Dialog("Font").Select(kStyleList, "Bold").Click(IDOK);
  Dialog("Text options").Click(IDOK);
  // The third word is the weight: 700 for bold, against 400 in the description that the test below
  // finds unchanged. OK in the font dialog is not enough, as the text options store it on their
  // own OK.
  EXPECT_EQ(Setting("Text", "Font"), "Courier 10 700 0 0 0 0");
}

TEST_F(TextDialogs, CancellingTheOptionsTakesEverythingBack) {
  AddScript(kLanguage);
  Start(folder_.Write("a.abc", "one"));
  CDialogBox options = Options();
  options.SetText(IDC_TEXT_TAB_SIZE, "3").Click("Dos").Click(IDC_TEXT_BACKGROUND);
  PickColor(kChosen);
  // By now the changes are applied, and the inner dialog is even closed with OK. Escape in the
  // outer one still has to undo both, so the word goes from green in the second set back to red.
  options.Click("Apply").Click("Syntax highlighting");
  Dialog("Syntax highlighting").Click("Color set 2").Click(IDOK);
  EXPECT_TRUE(Shows(kGreen));
  Press(VK_ESCAPE);
  EXPECT_TRUE(Shows(kRed));
  EXPECT_FALSE(Shows(kChosen));
  EXPECT_EQ(Setting("Text", "TabSize"), "8.000000");
  EXPECT_EQ(Setting("Text", "Font"), "Courier 10 400");
}

TEST_F(TextDialogs, SyntaxChangesReachTheTextAndTheObjectFile) {
  AddScript(kLanguage);
  Start(folder_.Write("a.abc", "two"));
  CDialogBox syntax = Syntax();
  // The names are those of the objects without the leading "Type". Abc is chosen beforehand
  // because the document ends in .abc.
  EXPECT_THAT(syntax.Entries(IDC_SYNTAX_LANGUAGES), ElementsAre("Abc", "Empty", "Object language"));
  EXPECT_THAT(syntax.Entries(IDC_SYNTAX_EXTENSIONS), ElementsAre(".abc"));
  EXPECT_THAT(syntax.Entries(IDC_SYNTAX_ELEMENTS), ElementsAre("Word1", "Block1", "Symbol1"));
  EXPECT_EQ(syntax.Text(IDC_SYNTAX_OPTIONS), "c");
  // The word in the text is "two", which the language did not know; it turns red once it is in the
  // list.
  syntax.SetText(IDC_SYNTAX_DATA, "one two").Click("Apply");
  EXPECT_TRUE(Shows(kRed));
  syntax.Click("Change");
  PickColor(kChosen);
  // Leaves Abc before OK, so its change has to be kept while another language is shown.
  syntax.Select(IDC_SYNTAX_LANGUAGES, "Object language").Click(IDOK);
  EXPECT_TRUE(Shows(kChosen));

  Restart(folder_.Path("a.abc"));
  EXPECT_TRUE(Shows(kChosen));
  // Gives the word the color of plain text. Escape takes this back although it was applied, to
  // what the object file holds.
  Syntax().Click("Text color").Click("Apply");
  EXPECT_FALSE(Shows(kChosen));
  Press(VK_ESCAPE);
  EXPECT_TRUE(Shows(kChosen));
}

TEST_F(TextDialogs, CancelKeepsASwitchOfTheColorSetAndWhatCameBefore) {
  AddScript(kLanguage);
  Start(folder_.Write("a.abc", "two"));
  // Switching the color set settles what was done before it. The new word "two" stays known and
  // green, while the change to the text color, made after the switch, is withdrawn.
  Syntax().SetText(IDC_SYNTAX_DATA, "two").Click("Color set 2").Click("Text color").Click(IDCANCEL);
  EXPECT_TRUE(Shows(kGreen));
}

TEST_F(TextDialogs, AnIncompleteLanguageDoesNoHarm) {
  AddScript(kLanguage);
  Start(folder_.Write("a.abc", "<b>"));
  CDialogBox syntax = Syntax();
  syntax.Select(IDC_SYNTAX_ELEMENTS, "Symbol1")
      .Click("Text color")
      .Select(IDC_SYNTAX_ELEMENTS, "Block1")
      .Click("Change");
  PickColor(kChosen);
  // With no elements there is nothing to color, so the button is disabled. Apply and OK are then
  // pressed in this state and must not lose the color given to Block1, which "<b>" shows.
  syntax.Select(IDC_SYNTAX_LANGUAGES, "Empty");
  EXPECT_THAT(syntax.Entries(IDC_SYNTAX_ELEMENTS), IsEmpty());
  EXPECT_FALSE(syntax.IsEnabled(IDC_SYNTAX_CHANGE_COLOR));
  syntax.Click("Apply").Click(IDOK);
  EXPECT_TRUE(Shows(kChosen));
  Quit();
}

}  // namespace
