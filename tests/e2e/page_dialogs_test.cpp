// The dialogs that make and edit pages and roots. Quit fails when the editor asks to save, so it also shows that
// nothing has been marked as modified.
#include "resources/editor/dialogs/new_page_ids.h"
#include "resources/editor/dialogs/page_properties_ids.h"
#include "resources/editor/dialogs/root_properties_ids.h"
#include "resources/editor/dialogs/roots_ids.h"
#include "tests/e2e/editor.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// F9 and F11 lead to the sub-pages.
constexpr char kProgram[] =
    "@root main [file=main.c]\n"
    "top\n"
    "@page First [F9]\n"
    "  one\n"
    "  @page Inner [language=2]\n"
    "    deep\n"
    "@page Second [F11]\n"
    "  two\n";

// The helpers open each dialog through the real menu and return its box, which a test can keep
// using after other boxes have come and gone above it. A test starts the editor first, then works
// on whichever page or root is shown, and at the end reads the saved files or the document back.
class PageDialogs : public CEditorTest {
 protected:
  // Tests that keep the default name read the result back as "a.qv". Those about objects pass a
  // .qvo name instead.
  void Open(std::string_view source, std::string_view name = "a.qv") { Start(WriteDocument(name, source)); }

  // The page is made of what is selected at this moment, so a test selects its lines before the
  // call.
  CDialogBox NewPage() {
    Menu("&Page:&New page");
    return Dialog("Create a new page");
  }
  // The dialog edits the page that is shown, so a test goes to the page by its shortcut first.
  // Right after the start that is the first root.
  CDialogBox Properties() {
    Menu("&Page:P&roperties");
    return Dialog("Page properties");
  }
  CDialogBox Roots() {
    Menu("&File:&Document:&Roots");
    return Dialog("Roots");
  }

  // Return closes the error box only, and the dialog below must still be open with its entries.
  // The box is passed by value, but the caller's copy stands for the same window, so a test can
  // correct one field and try again.
  void ExpectRefusal(CDialogBox dialog, const char* reason) {
    dialog.Click(IDOK);
    EXPECT_THAT(Dialog("Error").AllText().str(), HasSubstr(reason));
    Press(VK_RETURN);
    EXPECT_TRUE(dialog.IsOpen());
  }
};

// The two selections are indented alike, so that only the check box makes the difference. Aligned,
// "  a" and "   b" lose the two blanks they share and become "a" and " b"; unaligned, "  c" and "
// d" stay as they are.
TEST_F(PageDialogs, NewPageTakesTheSelectionAndAlignsItWhenAsked) {
  Open("@root r\n  a\n   b\n  c\n  d\n");
  // From the start of a line, two steps down with Shift select two whole lines with their line
  // ends.
  const auto select_two_lines = [&] {
    for (int i = 0; i < 2; ++i) Press({VK_SHIFT, VK_DOWN});
  };
  select_two_lines();
  EXPECT_TRUE(NewPage().IsChecked(IDC_NEW_PAGE_LEFT_ALIGN));
  // The name goes into the dialog by plain typing, without a click on the field first, and the
  // newline accepts it.
  Type("Left\n");
  Press({VK_CONTROL, VK_HOME});
  // The first line now holds the page Left, so one step down reaches "  c".
  Press(VK_DOWN);
  select_two_lines();
  NewPage().SetText(IDC_NEW_PAGE_NAME, "Kept").Check(IDC_NEW_PAGE_LEFT_ALIGN, false).Click(IDOK);
  Save();
  EXPECT_EQ(ReadOutline("a.qv"), "{Left:a\r\n b}\r\n{Kept:  c\r\n  d}\r\n");
  // The cleared check box is remembered in the settings, beyond this one page.
  EXPECT_EQ(ParseInteger(Setting("Page", "NewPageLeftAlign")), 0);
}

// In a bound root, the macro leaves a call in its place (with its text), which goes too.
TEST_F(PageDialogs, CancelTakesBackThePageThatPropertiesMade) {
  // The documents differ in the file of the root alone. They have names of their own since both
  // are written into the same folder.
  const std::pair<const char*, const char*> documents[] = {{"a.qv", "@root r\none\ntwo\n"},
                                                           {"b.qv", "@root r [file=r.txt]\none\ntwo\n"}};
  for (const auto& [name, source] : documents) {
    SCOPED_TRACE(source);
    Start(WriteDocument(name, source));
    Press({VK_SHIFT, VK_DOWN});
    // The Properties button has to make the page at once, before New page is accepted, to have
    // something to edit. Cancel must therefore undo a page that exists already.
    CDialogBox dialog = NewPage().SetText(IDC_NEW_PAGE_NAME, "M").Click(IDC_NEW_PAGE_PROPERTIES);
    Dialog("Page properties").Check(IDC_PAGE_MACRO).Click(IDOK);
    // The page is a macro by now, so the name is checked as a macro's. The refused name stays in
    // the field for the user to correct.
    ExpectRefusal(dialog.SetText(IDC_NEW_PAGE_NAME, "$Date"), "cannot be used for the macro");
    EXPECT_EQ(dialog.Text(IDC_NEW_PAGE_NAME), "$Date");
    Press(VK_ESCAPE);
    // The selected first line is back where it was, and neither the page nor a call of it remains.
    EXPECT_EQ(CopyAll(), "one\r\ntwo\r\n");
    Quit();
  }
}

TEST_F(PageDialogs, ANewPageIsNamedAfterItsFileAndLoadsIt) {
  const CString file = folder_.Write("sub\\part.txt", "loaded");
  Open("@root r\n");
  CDialogBox dialog = NewPage();
  // Nothing is selected in the empty root, so there is no text to align.
  EXPECT_FALSE(dialog.IsEnabled(IDC_NEW_PAGE_LEFT_ALIGN));
  dialog.Click(IDC_NEW_PAGE_PROPERTIES);
  CDialogBox properties = Dialog("Page properties").Click(IDC_PAGE_BROWSE);
  ChooseFile(file);
  // The file was chosen by its full path, but the field shows it relative to the document's
  // folder. The page's name later takes only the last part, "part.txt".
  EXPECT_EQ(properties.Text(IDC_PAGE_FILE), "sub\\part.txt");
  properties.Click(IDOK);
  // This accepts New page with its name never filled in, which is what lets the file give the
  // name.
  Press(VK_RETURN);
  Dialog("Question").Click(IDYES);
  Save();
  EXPECT_EQ(ReadOutline("a.qv"), "{part.txt:loaded}");
}

TEST_F(PageDialogs, CancelARefusalAndAnIdleOkLeaveThePageAlone) {
  AddObjectFile("cpp.qvo");
  Open(kProgram);
  Press(VK_F9);
  CDialogBox dialog = Properties();
  // The source gives First no language, yet the field names the one that holds for it, under a
  // root bound to main.c.
  EXPECT_EQ(dialog.Text(IDC_PAGE_LANGUAGE), "C++");
  dialog.Click(IDOK);
  EXPECT_FALSE(HasDialog());

  CDialogBox refused = Properties().SetText(IDC_PAGE_FILE, "x.c").Check(IDC_PAGE_MACRO).Click(IDC_PAGE_SHORTCUT);
  // The shortcut field has the focus and records the key. Anywhere else F11 would lead to the page
  // Second, which owns it.
  Press(VK_F11);
  ExpectRefusal(refused, "F11 shortcut is already used");
  // With the shortcut cleared, the name is the only thing left to refuse in the loop below.
  refused.Click(IDC_PAGE_CLEAR_SHORTCUT);
  // The last two are around and inside the page: neither could be its caller.
  for (const char* name : {"", "(x)", "$Date", "main", "Inner"}) {
    ExpectRefusal(refused.SetText(IDC_PAGE_NAME, name), "cannot be used for the macro");
    EXPECT_EQ(refused.Text(IDC_PAGE_NAME), name);
  }
  refused.Click(IDCANCEL);

  // Opened anew, the dialog reads the page itself. The file, the macro mark, the cleared shortcut
  // and the names tried above must all have stayed in the cancelled dialog.
  CDialogBox again = Properties();
  EXPECT_EQ(again.Text(IDC_PAGE_NAME), "First");
  EXPECT_EQ(again.Text(IDC_PAGE_FILE), "");
  EXPECT_EQ(again.Text(IDC_PAGE_SHORTCUT), "F9");
  Press(VK_ESCAPE);
  Quit();
}

TEST_F(PageDialogs, EveryChangeOfStructureRewritesTheFileAround) {
  Open("@root main [file=main.txt]\ntop\n@page Part [F9]\n  one\n");
  Save();
  Press(VK_F9);
  // The argument opens the dialog and changes one field, and only then does this accept and save.
  // "one" is the text of Part, so finding it in main.txt tells whether the page is written into
  // the file around it.
  const auto saves_as = [&](CDialogBox dialog) {
    dialog.Click(IDOK);
    Save();
    return folder_.Read("main.txt").view().find("one") != std::string_view::npos ? "inside" : "outside";
  };
  EXPECT_STREQ(saves_as(Properties().Check(IDC_PAGE_DISABLED)), "outside");
  EXPECT_STREQ(saves_as(Properties().Check(IDC_PAGE_DISABLED, false)), "inside");
  // Bound to a file of its own, the page moves its text there, and main.txt has to be written as
  // well or it would keep the old copy.
  EXPECT_STREQ(saves_as(Properties().SetText(IDC_PAGE_FILE, "part.txt")), "outside");
  EXPECT_THAT(folder_.Read("part.txt").str(), HasSubstr("one"));
  EXPECT_STREQ(saves_as(Properties().SetText(IDC_PAGE_FILE, "")), "inside");
  // Through the call that takes its place.
  EXPECT_STREQ(saves_as(Properties().Check(IDC_PAGE_MACRO)), "inside");
}

// A page bound to a file that is there already takes its text out of the file around it only with that file's
// consent: No leaves both files as they are.
TEST_F(PageDialogs, APageBoundToAFileThatIsThereStaysInTheFileAroundItUntilThatFileIsWritten) {
  Open("@root main [file=main.txt]\ntop\n@page Part [F9]\n  one\n");
  Save();
  // Saved while Part had no file of its own, so this text includes "one".
  const CString main = folder_.Read("main.txt");
  folder_.Write("part.txt", "theirs\r\n");
  Press(VK_F9);
  Properties().SetText(IDC_PAGE_FILE, "part.txt").Click(IDOK);
  // The keys are pressed directly because a question is expected during this save. The note does
  // not come at every save, so it is answered only when it is there.
  const auto save_answering = [&](std::string_view answer) {
    Press({VK_CONTROL, 'S'});
    if (HasDialog("Note")) Dialog("Note").Click("Ok");
    CDialogBox question = Dialog("Confirmation");
    EXPECT_THAT(question.AllText().str(), HasSubstr("part.txt' exists, and was never read into the page 'Part'"));
    EXPECT_THAT(question.AllText().str(),
                HasSubstr("which '" + folder_.Path("main.txt").str() + "' holds now: No leaves both files"));
    question.Click(answer);
    EXPECT_FALSE(HasDialog());
  };
  // Were main.txt written without the page while part.txt is refused, "one" would be in neither
  // text file. So main.txt must keep its old text too.
  save_answering("No");
  EXPECT_EQ(folder_.Read("main.txt"), main);
  EXPECT_EQ(folder_.Read("part.txt"), "theirs\r\n");
  // The binding was kept after No, so the next save asks the same question. Now both files change
  // together: "one" leaves main.txt and replaces their text in part.txt.
  save_answering("Yes");
  EXPECT_EQ(folder_.Read("main.txt"), "top\r\n\r\n");
  EXPECT_EQ(folder_.Read("part.txt"), "one\r\n");
}

// A macro is written to no file, so a page of a file that becomes one leaves a call of itself there.
TEST_F(PageDialogs, APageOfAFileMadeAMacroLeavesACallInItsPlace) {
  AddObjectFile("cpp.qvo");
  // The marks have exactly the form the editor writes, with the two blanks after the closing one,
  // as the saved file is compared with this text byte for byte.
  const CString folded = "int m1 = 1;\r\n//{{{  Two\r\nint m2 = 2;\r\n//}}}  \r\nint m3 = 3;\r\n";
  folder_.Write("m.cpp", folded);
  Start();
  Press({VK_CONTROL, 'T'});
  ChooseFile(folder_.Path("m.cpp"));
  Press({VK_CONTROL, VK_HOME});
  // The second line of the file is the fold, which shows as a page. Right and Return enter it, and
  // the caption confirms that before its properties are changed.
  Press(VK_DOWN);
  Press(VK_RIGHT);
  Press(VK_RETURN);
  EXPECT_EQ(Caption(), "Two");
  Properties().Check(IDC_PAGE_MACRO).Click(IDOK);
  Save();
  // The text file was opened without a document, so the first save asks where to keep one.
  ChooseFile("m.qv");
  EXPECT_EQ(folder_.Read("m.cpp"), folded);

  // Back to the page around, to change text outside the macro and have m.cpp written again.
  Press({VK_CONTROL, VK_UP});
  Press({VK_CONTROL, VK_HOME});
  Press(VK_END);
  Type(" // x");
  Save();
  // "int m1 = 1;" is 11 characters long, so everything from there on must be unchanged, with the
  // text of Two in it once.
  EXPECT_EQ(folder_.Read("m.cpp"), "int m1 = 1; // x" + CString(folded.view().substr(11)));
  Restart(folder_.Path("m.qv"));
  // The document holds Two twice, as the macro and as its call, while the text file above has it
  // only once.
  EXPECT_EQ(ReadOutline("m.qv"), "int m1 = 1; // x\r\n{Two:int m2 = 2;\r\n}{Two:int m2 = 2;\r\n}int m3 = 3;\r\n");
  Quit();
}

// A call holds no pages; its own file keeps them.
TEST_F(PageDialogs, APageOfAFileWithSubPagesBecomesAMacroOnlyWithAFileOfItsOwn) {
  Open(kProgram);
  Press(VK_F9);
  CDialogBox dialog = Properties().Check(IDC_PAGE_MACRO);
  ExpectRefusal(dialog, "a call holds no pages");
  // The same dialog is accepted once a file is given, and the text of the sub-page Inner goes into
  // that file.
  dialog.SetText(IDC_PAGE_FILE, "first.c").Click(IDOK);
  EXPECT_FALSE(HasDialog());
  Save();
  EXPECT_THAT(folder_.Read("first.c").str(), HasSubstr("deep"));
  EXPECT_EQ(ReadDocument("a.qv")->root(0).page_count(), 4);
}

// A page of the macro's name becomes its call. One with text of its own would lose it; an empty one is a call to be.
TEST_F(PageDialogs, AMacroNameThatWouldReplaceAPagesTextIsRefused) {
  Open("@root main [file=main.txt]\ntop\n@page Kept\n  own\n@page Empty\n@page Made [F9]\n  mac\n");
  Press(VK_F9);
  // "kept" finds the page Kept, so names are compared without regard to case.
  CDialogBox dialog = Properties().SetText(IDC_PAGE_NAME, "kept").Check(IDC_PAGE_MACRO);
  ExpectRefusal(dialog, "has text of its own");
  dialog.SetText(IDC_PAGE_NAME, "Empty").Click(IDOK);
  EXPECT_FALSE(HasDialog());
  Save();
  // "mac" comes twice: in the place of Empty, which became a call, and in the place of Made, which
  // left one.
  EXPECT_THAT(folder_.Read("main.txt").str(), testing::MatchesRegex("top\\s+own\\s+mac\\s+mac\\s+"));
}

// A page that takes a macro's name becomes its call, which replaces its text at every save: it asks first.
TEST_F(PageDialogs, APageWithTextOfItsOwnAsksBeforeItBecomesACall) {
  Open("@root main [file=main.txt]\ntop\n@page Kept [F9]\n  own\n@page Other [F11]\n  bound\n@macro Mac\n  mac\n");
  Press(VK_F9);
  CDialogBox dialog = Properties();
  // A macro variable's text takes the page's place as well.
  for (const char* name : {"mac", "$Date"}) {
    dialog.SetText(IDC_PAGE_NAME, name).Click(IDOK);
    EXPECT_THAT(Dialog("Question").AllText().str(), HasSubstr(CString::Format("'%s' will call the macro", name).str()));
    Dialog("Question").Click(IDNO);
    EXPECT_TRUE(dialog.IsOpen());
  }
  dialog.Click(IDCANCEL);

  // The same for a new page made of text.
  Press({VK_CONTROL, VK_HOME});
  Press({VK_SHIFT, VK_END});
  // The selected line is the "own" of Kept, which is still shown. Declined and cancelled, it must
  // stay there as text.
  CDialogBox new_page = NewPage().SetText(IDC_NEW_PAGE_NAME, "Mac").Click(IDOK);
  Dialog("Question").Click(IDNO);
  EXPECT_TRUE(new_page.IsOpen());
  new_page.Click(IDCANCEL);
  // A page bound to a file of its own calls the macro too, which would write the macro's text into that file.
  Press(VK_F11);
  CDialogBox bound = Properties().SetText(IDC_PAGE_NAME, "Mac").SetText(IDC_PAGE_FILE, "mac.txt").Click(IDOK);
  Dialog("Question").Click(IDNO);
  bound.Click(IDCANCEL);
  Save();
  // After every No the pages still have their own texts. The macro's "mac" is missing, since no
  // page calls it yet.
  EXPECT_THAT(folder_.Read("main.txt").str(), testing::MatchesRegex("top\\s+own\\s+bound\\s+"));

  Press(VK_F9);
  // This time the answer is Yes, and the call's text takes the place of "own" in the file.
  Properties().SetText(IDC_PAGE_NAME, "mac").Click(IDOK);
  Dialog("Question").Click(IDYES);
  Save();
  EXPECT_THAT(folder_.Read("main.txt").str(), testing::MatchesRegex("top\\s+mac\\s+bound\\s+"));
}

TEST_F(PageDialogs, AChosenLanguageIsInheritedByTheSubPages) {
  AddObjectFile("cpp.qvo");
  Open(kProgram);
  Press(VK_F9);
  Properties().SetText(IDC_PAGE_NAME, "Renamed").Select(IDC_PAGE_LANGUAGE, "Object language").Click(IDOK);
  Save();
  const auto document = ReadDocument("a.qv");
  EXPECT_EQ(document->root(0).page(1).title, "Renamed");
  EXPECT_EQ(document->root(0).page(1).language, 3);
  // Page 0 is the root itself, so 1 is First and 2 is Inner. Inner had a language of its own, 2 in
  // the source, and must give it up for the choice made above it to reach it.
  EXPECT_EQ(document->root(0).page(2).language, kLanguageByExtension);
}

TEST_F(PageDialogs, TheShortcutFieldKeepsTheLastKeyWithItsModifier) {
  Open(kProgram);
  CDialogBox dialog = Properties().Click(IDC_PAGE_SHORTCUT);
  const auto shown = [&] { return dialog.Text(IDC_PAGE_SHORTCUT).str(); };
  Type("q");
  EXPECT_THAT(shown(), testing::StrCaseEq("Q"));
  // Control is held down over two keys: the second replaces F5 but keeps the modifier. After the
  // release, F6 alone drops it.
  KeyDown(VK_CONTROL);
  Press(VK_F5);
  EXPECT_THAT(shown(), EndsWith("+F5"));
  Press(VK_F6);
  KeyUp(VK_CONTROL);
  EXPECT_THAT(shown(), EndsWith("+F6"));
  Press(VK_F6);
  EXPECT_EQ(shown(), "F6");

  Press({VK_CONTROL, VK_F11});
  // A modifier pressed by itself must not wipe out the shortcut recorded before it.
  Press(VK_SHIFT);
  Press(VK_CONTROL);
  EXPECT_THAT(shown(), EndsWith("+F11"));
  // Alt+O accepts the dialog from the keyboard, although the field that records keys has the
  // focus.
  Press({VK_MENU, 'O'});
  // That alone is a change worth asking about.
  Menu("&File:&Close");
  Dialog("Confirmation").Click("Yes");
  if (HasDialog("Note")) Dialog("Note").Click("Ok");
  // The modifier is in the low byte and the key in the high one: VK_CONTROL is 0x11 and VK_F11 is
  // 0x7A, which makes 0x7A11.
  EXPECT_EQ(ReadDocument("a.qv")->root(0).page(0).shortcut, MAKEWORD(VK_CONTROL, VK_F11));
}

TEST_F(PageDialogs, OnlyTheKindsThatFitThePageAreOffered) {
  // Lists the enabled kinds in the order of their ids, with a star after the checked one. The loop
  // needs the ids from IDC_PAGE_OBJECT to IDC_PAGE_MACRO to be consecutive. Escape leaves the page
  // unchanged for the next look.
  const auto offered = [&] {
    CDialogBox dialog = Properties();
    CString kinds;
    for (int id = IDC_PAGE_OBJECT; id <= IDC_PAGE_MACRO; ++id) {
      if (dialog.IsEnabled(id)) kinds += dialog.Text(id) + (dialog.IsChecked(id) ? "* " : " ");
    }
    Press(VK_ESCAPE);
    return kinds;
  };
  Open("@root r\n@macro M [F9]\n  m\n@page M\n");
  EXPECT_EQ(offered(), "Text* ");
  Press(VK_F9);
  EXPECT_EQ(offered(), "Macro* ");

  Restart(WriteDocument("o.qvo", "@object O\n@constructor\n@page Group [F9]\n  @method Run [F11]: return\n"));
  EXPECT_EQ(offered(), "Object* ");
  Press(VK_F9);
  EXPECT_EQ(offered(), "Text* ");
  Press(VK_F11);
  // Run lies inside the object O, if only by way of Group, and so may be a member. The object has
  // a constructor already, and that kind is not among those offered.
  EXPECT_EQ(offered(), "Text Destructor Member function* ");
  Properties().Check(IDC_PAGE_DESTRUCTOR).Click(IDOK);
  Save();
  // Counted from the root: O is 0, the constructor 1, Group 2 and Run 3.
  EXPECT_EQ(ReadDocument("o.qvo")->root(0).page(3).kind(), PageKind::Destructor);
}

TEST_F(PageDialogs, RootsAreMadeAddedAndRenamed) {
  const CString long_name(200, 'n');
  const CString file = folder_.Write("b.txt", "bee");
  const CString container = WriteDocument("other.qv", "@root x\n");
  Open("@root a [file=a.txt]\nay\n");
  CDialogBox roots = Roots().Click(IDC_ROOTS_ADD);
  // A document is not taken as the text of a root: the file dialog has to be answered again, this
  // time with b.txt. The list below shows no root for other.qv.
  ChooseFile(container);
  ChooseFile(file);
  Dialog("Root properties").Click(IDOK);

  roots.Click(IDC_ROOTS_NEW);
  // "B.TXT" differs from the file of the root just added in case only, and counts as the same
  // file.
  CDialogBox properties = Dialog("Root properties").SetText(IDC_ROOT_NAME, long_name).SetText(IDC_ROOT_FILE, "B.TXT");
  ExpectRefusal(properties, "B.TXT already exist in module");
  properties.SetText(IDC_ROOT_FILE, "c.txt").Click(IDOK);
  EXPECT_THAT(roots.Entries(IDC_ROOTS_LIST), ElementsAre("a", "b.txt", long_name));

  roots.Click(IDOK);
  // The root made last is the one shown after OK, so the typed text ends up in c.txt.
  Type("sea");
  Save();
  EXPECT_EQ(ReadOutline("a.qv", 1), "bee");
  EXPECT_EQ(folder_.Read("c.txt"), "sea");
}

// Two roots: Notes, without a file, and prog.c, which holds Part and Lib, bound to lib.c with its sub-page Inner.
TEST_F(PageDialogs, NoRootOrPageIsBoundToTheFileOfAnother) {
  Open(
      "@root Notes\nnotes\n@root prog.c [file=prog.c]\nmain\n@page Part\n  part\n@page Lib [file=lib.c]\n"
      "  lib text\n  @page Inner\n    inner text\n",
      "d.qv");
  Save();
  const CString lib = folder_.Read("lib.c");
  const CString prog = folder_.Read("prog.c");
  EXPECT_EQ(lib, "lib text\r\ninner text\r\n\r\n");

  CDialogBox roots = Roots().Select(IDC_ROOTS_LIST, "Notes").Click(IDC_ROOTS_PROPERTIES);
  CDialogBox properties = Dialog("Root properties").SetText(IDC_ROOT_FILE, "lib.c");
  ExpectRefusal(properties, "lib.c' is the text file of the page 'Lib' in 'prog.c' already");
  // The path leads back to lib.c, in other case. Files are compared by where a name leads, not by
  // how it is spelled.
  properties.SetText(IDC_ROOT_FILE, "SUB\\..\\LIB.C");
  ExpectRefusal(properties, "the page 'Lib' in 'prog.c'");
  // Bound to d.qv, the root's text and the document would be written to one and the same file.
  properties.SetText(IDC_ROOT_FILE, "d.qv");
  ExpectRefusal(properties, "d.qv' is the file of this document itself");
  properties.Click(IDCANCEL);

  roots.Click(IDC_ROOTS_ADD);
  // Adding a root from a file is a second way to bind one, and it must refuse the same file
  // without leaving an entry in the list.
  ChooseFile(folder_.Path("lib.c"));
  EXPECT_THAT(Dialog("Error").AllText().str(), HasSubstr("the page 'Lib' in 'prog.c'"));
  Press(VK_RETURN);
  EXPECT_THAT(roots.Entries(IDC_ROOTS_LIST), ElementsAre("Notes", "prog.c"));
  roots.Click(IDOK);

  ExpectRefusal(Properties().SetText(IDC_PAGE_FILE, "prog.c"), "is the text file of the root 'prog.c' already");
  Press(VK_ESCAPE);
  // A real change makes this save write the document. Had one of the refused names been kept, the
  // text of Notes would now be in lib.c or prog.c.
  Type("typed ");
  Save();
  EXPECT_EQ(folder_.Read("lib.c"), lib);
  EXPECT_EQ(folder_.Read("prog.c"), prog);
  EXPECT_EQ(ReadOutline("d.qv"), "typed notes\r\n");
  Quit();
}

// Lib's file through drive Z:, by a "\\?\" name and by a symbolic link is Lib's file as much as lib.c is.
TEST_F(PageDialogs, NoRootOrPageIsBoundToTheFileOfAnotherUnderAnyName) {
  Open(
      "@root Notes\nnotes\n@root prog.c [file=prog.c]\nmain\n@page Part\n  part\n@page Lib [file=lib.c]\n"
      "  lib text\n  @page Inner\n    inner text\n",
      "d.qv");
  Save();
  folder_.MakeSymbolicLink("alias.c", "lib.c");
  const CString lib = folder_.Read("lib.c");
  const CString prog = folder_.Read("prog.c");
  EXPECT_EQ(lib, "lib text\r\ninner text\r\n\r\n");

  // Each name goes through both dialogs, for the page that is shown and for the root Notes.
  for (const CString& name :
       {folder_.PathThroughOtherDrive("lib.c"), "\\\\?\\" + folder_.Path("lib.c"), CString("alias.c")}) {
    ExpectRefusal(Properties().SetText(IDC_PAGE_FILE, name), "is the text file of the page 'Lib' in 'prog.c' already");
    Press(VK_ESCAPE);
    CDialogBox roots = Roots().Select(IDC_ROOTS_LIST, "Notes").Click(IDC_ROOTS_PROPERTIES);
    CDialogBox properties = Dialog("Root properties").SetText(IDC_ROOT_FILE, name);
    ExpectRefusal(properties, "is the text file of the page 'Lib' in 'prog.c' already");
    properties.Click(IDCANCEL);
    roots.Click(IDOK);
  }
  Type("typed ");
  Save();
  EXPECT_EQ(folder_.Read("lib.c"), lib);
  EXPECT_EQ(folder_.Read("prog.c"), prog);
  EXPECT_EQ(ReadOutline("d.qv"), "typed notes\r\n");
  // Page 0 of the first root is Notes itself, which must have been left without a file.
  EXPECT_EQ(ReadDocument("d.qv")->root(0).page(0).linked_file, "");
  Quit();
}

TEST_F(PageDialogs, RootsThatAreOnlyLookedAtStayUnmodified) {
  Open("@object O\n@constructor\n", "o.qvo");
  CDialogBox roots = Roots();
  // The point is just inside the top left corner of the list, on its first entry. A double click
  // there opens the same dialog as the Properties button.
  DoubleClick(ScreenPoint(roots.Item(IDC_ROOTS_LIST), 10, 5));
  CDialogBox properties = Dialog("Root properties");
  EXPECT_EQ(properties.Text(IDC_ROOT_OBJECT), "O");
  EXPECT_FALSE(properties.IsEnabled(IDC_ROOT_FILE));
  properties.Click(IDOK);
  roots.Click(IDC_ROOTS_PROPERTIES);
  // The new name is typed but cancelled, so the list must still show "O" below.
  Dialog("Root properties").SetText(IDC_ROOT_OBJECT, "P").Click(IDCANCEL);
  roots.Click(IDC_ROOTS_DELETE);
  Dialog("Confirmation").Click("No");
  EXPECT_THAT(roots.Entries(IDC_ROOTS_LIST), ElementsAre("O"));
  Press(VK_ESCAPE);
  Quit();
}

TEST_F(PageDialogs, DeletingTheLastRootClosesTheDocument) {
  Open("@root a\n@root b\n@root c\n");
  CDialogBox roots = Roots().Select(IDC_ROOTS_LIST, "b");
  // With b gone the selection passes to c, and then to a, the only one left. The loop selects
  // nothing itself, so each question shows which root would go.
  for (const char* name : {"'b'", "'c'", "'a'"}) {
    roots.Click(IDC_ROOTS_DELETE);
    EXPECT_THAT(Dialog("Confirmation").AllText().str(), HasSubstr(name));
    Dialog("Confirmation").Click("Yes");
  }
  // With its last root the document closes, and the Roots dialog and the text window go with it.
  EXPECT_FALSE(HasDialog());
  EXPECT_EQ(TextWindow(), nullptr);
  Quit();
  // The deletions were never saved, so the file still has its three roots.
  EXPECT_EQ(ReadDocument("a.qv")->root_count(), 3);
}

}  // namespace
