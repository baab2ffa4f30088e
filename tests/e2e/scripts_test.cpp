// The system objects and the menus, as the scripts of a user meet them.
#include "krel/core/file_system.h"
#include "resources/editor/dialogs/page_properties_ids.h"
#include "tests/e2e/editor.h"

namespace {

using testing::HasSubstr;

// Where a test adds scripts, it does so before Start, so the editor meets them as it starts. After
// that the tests work through keys, mouse and dialogs, and judge by what the editor shows or
// leaves on disk. AddCommands and RunCommand belong together: a command's position in the list
// decides its key.
class Scripts : public CEditorTest {
 protected:
  // Puts the commands on the keys from F13 on. A command may have several lines.
  void AddCommands(const std::vector<std::string>& commands) {
    std::string source = "@object Mine\n@constructor\n";
    for (int index = 0; index < std::ssize(commands); ++index) {
      // Index 0 gives Command0 on F13, index 8 gives Command8 on F21. Windows has key codes up to
      // F24, so twelve commands fit.
      source += CString::Format("@method Command%d [F%d]\n  ", index, 13 + index).str();
      // Each further line gets the two spaces of the method's body, so that it stays part of the
      // same method.
      for (const char c : commands[index]) source += c == '\n' ? "\n  " : std::string(1, c);
      source += '\n';
    }
    AddScript(source);
  }

  void RunCommand(int index) { Press(VK_F13 + index); }

  // Whether the last of these keys, pressed in the menu bar, finds an item. A grey one counts, but does nothing.
  bool Choose(char menu, std::string_view keys) {
    Press({VK_MENU, menu});
    // #32768 is the class that Windows gives to menu windows. Without an open menu the keys are
    // not sent, since they would land in the text.
    const bool opened = Find("#32768") != nullptr;
    if (opened) Type(keys);
    // Must be read before the loop below, which closes the menu itself. A key that finds no item
    // leaves the menu open.
    const bool chosen = opened && !IsMenuOpen();
    while (IsMenuOpen()) Press(VK_ESCAPE);
    return chosen;
  }
};

TEST_F(Scripts, WriteWhatTheObjectsAnswer) {
  const struct {
    const char* command;
    // The whole text after the command ran with "word" selected. A written string replaces the
    // selection, the bar in "<|>" marks where the old text goes, and a file that cannot be read
    // leaves "word" as it was.
    CString text;
  } cases[] = {
      {R"(Text.Write "<|>", "ac")", "<word>"},
      {R"(Text.Write "")", ""},
      {"Text.Write File.GetCurrentTextFile", folder_.Path("a.txt")},
      {R"(Text.Write File.GetPathOf "C:\\x\\y.c")", "C:\\x\\"},
      {R"(Text.Write File.GetNameOf "C:\\x\\y.c")", "y.c"},
      {"Text.Write Application.GetPath", app_.path()},
      {"Application.SetCurrentDirectory \"sub\"\nText.Write Application.GetCurrentDirectory", folder_.Path("sub\\")},
      {"Block.Delete\nBlock.ReadFrom \"b.txt\"", "other"},
      {"Block.ReadFrom \"missing.txt\"", "word"},
  };
  std::vector<std::string> commands;
  for (const auto& [command, text] : cases) commands.emplace_back(command);
  AddCommands(commands);
  // b.txt exists only below sub, so the case that reads it by its bare name relies on the earlier
  // case that made sub the current directory. The order of the cases matters.
  folder_.Write("sub\\b.txt", "other");
  Start(folder_.Write("a.txt", ""));

  int index = 0;
  for (const auto& [command, text] : cases) {
    Press({VK_CONTROL, 'A'});
    Type("word");
    Press({VK_CONTROL, 'A'});
    RunCommand(index++);
    EXPECT_EQ(CopyAll(), text) << command;
  }
}

TEST_F(Scripts, RunPrograms) {
  AddCommands({R"(Application.BatchExecute "x", "echo one>batch.txt\r\nexit\r\n")",
               R"(Application.Execute "cmd /c echo two>program.txt")"});
  Start();
  RunCommand(0);
  Await([this] { return folder_.Read("batch.txt") == "one\r\n"; });
  EXPECT_TRUE(FileExists(folder_.Path("$$qvb321.BAT")));
  // The console has to be gone before the editor is brought to the front, or it could take the key
  // meant for the second command.
  Await([this] { return FindWindowA("WineConsoleClass", nullptr) == nullptr; });
  ASSERT_TRUE(BringToFront(MainWindow()));
  RunCommand(1);
  Await([this] { return folder_.Read("program.txt") == "two\r\n"; });
}

TEST_F(Scripts, HandTheBrowserAnAddressAsOneArgument) {
  // This Execute writes the command line into the text instead of starting a program, so the test
  // can read it.
  AddScript("@object Application\n@constructor\n@method Execute\n  Text.Write %1\n  return 1");
  AddCommands({R"(Application.WebBrowse "a b\" --evil")"});
  SetSetting("Application", "WebBrowser", "browser.exe");
  Start(folder_.Write("a.txt", ""));
  RunCommand(0);
  // The quote inside the address has become %22. A bare one would end the argument early, and
  // --evil would be passed as a separate option.
  EXPECT_EQ(CopyAll(), "browser.exe \"a b%22 --evil\"");
}

TEST_F(Scripts, WorkOnThePageAtAPositionWhicheverIsShown) {
  // In this document 1 leads to One, 2 to the file page once it is added below One, and 65537 to
  // Two under the second root. AddFile runs while Two is shown, and still works on One.
  AddCommands({"Page.New 65537", "Page.AddFile 1", "Page.Delete 2", "Page.Show 65537"});
  folder_.Write("bound.txt", "file");
  Start(WriteDocument("a.qv", "@root First\n@page One\n  1\n@root Second\n@page Two\n  2\n"));

  RunCommand(0);
  Dialog("");
  Type("Three\n");
  Type("3");
  Menu("&Page:&Parent page");
  EXPECT_EQ(Caption(), "Two");
  RunCommand(1);
  ChooseFile(folder_.Path("bound.txt"));
  Save();
  EXPECT_EQ(ReadOutline("a.qv", 0), "{One:1\r\n{bound.txt:file}}\r\n");
  EXPECT_EQ(ReadOutline("a.qv", 1), "{Two:2\r\n{Three:3}}\r\n");

  RunCommand(2);
  Dialog("").Click("Yes");
  RunCommand(3);
  EXPECT_EQ(Caption(), "Two");
  Save();
  EXPECT_EQ(ReadOutline("a.qv", 0), "{One:1\r\n}\r\n");
  EXPECT_EQ(folder_.Read("bound.txt"), "file");
}

TEST_F(Scripts, AddNoPageThatSavingWouldOverwriteWithAMacro) {
  AddCommands({"Page.New 1", "Page.AddFile 0"});
  folder_.Write("m.txt", "file");
  // The page m.txt has the name of the macro and so calls it. A page added below it ends up in the
  // macro, which is why Sub is looked for under the second root.
  Start(WriteDocument("a.qv", "@root Calls\n@page m.txt\n@root Macros\n@macro m.txt\n  macro\n"));

  RunCommand(0);
  Dialog("");
  Type("Sub\n");
  Type("typed");
  RunCommand(1);
  // This file shares its name with the macro. As a page it would be taken for a call, and saving
  // could put the macro's text into it, so it must still read "file" afterwards.
  ChooseFile(folder_.Path("m.txt"));
  Save();
  EXPECT_THAT(ReadOutline("a.qv", 1), HasSubstr("{Sub:typed}"));
  EXPECT_EQ(folder_.Read("m.txt"), "file");
}

TEST_F(Scripts, PasteNoPageThatWouldBecomeACallUnasked) {
  AddCommands({"Block.Paste"});
  Start(WriteDocument("b.qv", "@root b\n@page m\n  mine\n"));
  Press({VK_SHIFT, VK_DOWN});
  Press({VK_CONTROL, 'C'});
  // The macro here has the title of the copied page. Pasted, the page would turn into a call and
  // lose its own text "mine", hence the question.
  const CString a = WriteDocument("a.qv", "@root a\ntop\n@macro m\n  MACRO\n");
  const CString before = ReadOutline("a.qv");
  Restart(a);
  Press({VK_CONTROL, VK_END});
  RunCommand(0);
  CDialogBox question = Dialog("Question");
  EXPECT_THAT(question.AllText().str(), HasSubstr("The page 'm' that comes in will call the macro"));
  question.Click("No");
  Save();
  EXPECT_EQ(ReadOutline("a.qv"), before);
}

TEST_F(Scripts, OpenASelectedNameBesideTheDocument) {
  folder_.Write("sub\\b.txt", "other");
  Start(WriteDocument("sub\\a.qv", "@root First\nb.txt\n"));
  Press({VK_SHIFT, VK_END});
  Menu("&Edit:&Open selected file");
  EXPECT_EQ(CopyAll(), "other");
}

TEST_F(Scripts, ADocumentIsClosedOnlyWhenItsFileWasDeleted) {
  Start(WriteDocument("a.qv", "@root First\n"));
  Type("unsaved");
  Menu("&File:&Document:&Delete from disk");
  Dialog("").Click("No");
  EXPECT_THAT(CopyAll(), HasSubstr("unsaved"));

  Menu("&File:&Document:&Delete from disk");
  Dialog("").Click("Yes");
  // No question about the unsaved text is answered here: with the file gone, the window simply
  // closes.
  Await([this] { return TextWindow() == nullptr; });
  EXPECT_THAT(folder_.Names(), testing::IsEmpty());
}

TEST_F(Scripts, MenuItemsAreFoundAtTheirOwnDepthAndGreyWithTheirMethod) {
  AddScript(R"(@object Mine
@constructor
  MainMenu.AddItem "&Mine:&Deep:&Same", "Text.Write \"deep\""
  MainMenu.AddItem "&Mine:&Same", "Text.Write \"flat\""
  MainMenu.AddItem "&Mine:&Cut", "Block.Cut"
@method Remove [F13]: MainMenu.DelItem "Mine:Same"
@object Block
@constructor
@method Cut: Text.Write "cut"
)");
  Start(folder_.Write("a.txt", ""));
  EXPECT_TRUE(Choose('M', "s"));
  // Nothing is selected after "flat" was written, so Cut is grey and its script does not run.
  // Otherwise "cut" would show up in the text checked below.
  Choose('M', "c");
  RunCommand(0);
  EXPECT_FALSE(Choose('M', "s"));
  EXPECT_TRUE(Choose('M', "ds"));
  EXPECT_EQ(CopyAll(), "flatdeep");
  EXPECT_TRUE(Choose('M', "c"));
  EXPECT_EQ(CopyAll(), "cut");
}

TEST_F(Scripts, SavingALoadedObjectFileChangesTheMenuAtOnce) {
  AddScript(R"(@object Mine
@constructor
  MainMenu.AddItem "&Mine:&Old", "Application.Message \"Hello\""
@destructor
  MainMenu.DelItem "Mine"
)");
  Start(app_.Path("script3.qvo"));
  Click(Cell(3, 0));
  ASSERT_EQ(Caption(), "Constructor");
  // 25 steps take the caret behind the second ampersand. Typing there turns &Old into &New Old,
  // which moves the menu key from O to N.
  for (int column = 0; column < Length("MainMenu.AddItem \"&Mine:&"); ++column) Press(VK_RIGHT);
  Type("New ");
  Save();

  EXPECT_FALSE(Choose('M', "o"));
  EXPECT_TRUE(Choose('M', "n"));
  EXPECT_THAT(Dialog("Message").AllText(), HasSubstr("Hello"));
}

// What the file no longer gives takes its first-start value, and the other documents keep their edits.
TEST_F(Scripts, SavingAnObjectFileWithoutAnObjectThatTheEditorNeedsLeavesItRunning) {
  Start(folder_.Write("a.txt", "old"));
  Type("new ");
  Press({VK_CONTROL, 'O'});
  ChooseFile(app_.Path("base.qvo"));
  ASSERT_EQ(Caption(), "Application");
  Menu("&Page:P&roperties");
  // The page title is the object's name, so renaming the page takes the object Application out of
  // the file.
  Dialog("Page properties").SetText(IDC_PAGE_NAME, "Renamed").Click(IDOK);
  Save();
  // The editor says what it misses, at the save and at each start while it is missing.
  EXPECT_THAT(Dialog("Error").AllText().str(), HasSubstr("Undefined object Application\n"));
  Press(VK_RETURN);
  CDocumentFile saved;
  ASSERT_EQ(saved.Open(app_.Path("base.qvo")), ContainerResult::Ok);
  EXPECT_EQ(saved.root(0).page(0).title, "Renamed");

  Press({VK_CONTROL, 'W'});
  Type("and ");
  QuitAnswering("Yes");
  EXPECT_EQ(folder_.Read("a.txt"), "new and old");

  Launch(ProgramPath());
  EXPECT_THAT(Dialog("Error").AllText().str(), HasSubstr("Undefined object Application\n"));
  Press(VK_RETURN);
  Await([this] { return MainWindow() != nullptr; });
  Quit();
}

TEST_F(Scripts, TheEditorDoesNotEndUnderAScriptThatShowsAMenu) {
  AddCommands({"ContextMenu.ForText\nText.Write \"after\""});
  Start(folder_.Write("a.txt", ""));
  RunCommand(0);
  // The script is still at its menu when the editor is told to quit. Its second line has to run
  // all the same, and before the text is saved.
  QuitAnswering("Yes");
  EXPECT_EQ(folder_.Read("a.txt"), "after");
}

// A saved object file is loaded again, and so comes after the files that use its objects.
TEST_F(Scripts, AtTheEndEveryDestructorFindsWhatItNames) {
  AddScript(R"(@object Mine
@constructor: MainMenu.AddItem "&Mine:&Hello", "Application.Message \"Hello\""
@destructor: MainMenu.DelItem "Mine"
)");
  Start(app_.Path("base.qvo"));
  Save();
  Quit();
}

// The user would otherwise be left with a box of a program that has gone, which keeps it from ending.
TEST_F(Scripts, WhatADestructorSaysAtTheEndComesWhileTheWindowIsThere) {
  AddScript("@object Mine\n@destructor\n  Application.Message \"Bye\"\n  File.Open \"missing.txt\"\n");
  Start();
  // Posted and not sent, as a sent message would not return until the destructor's boxes were
  // answered, and the loop below is what answers them.
  PostMessageA(MainWindow(), WM_CLOSE, 0, 0);
  for (const char* title : {"Message", "Error"}) {
    CDialogBox box = Dialog(title);
    EXPECT_TRUE(MainWindow()) << title;
    box.Click(IDOK);
  }
  EXPECT_EQ(WaitForExit(), 0u);
}

TEST_F(Scripts, AChosenItemWaitsForTheDialogThatItsScriptOpensNext) {
  AddCommands({"PopupMenu.AddItem \"&Close\", \"File.Close\"\nPopupMenu.Select\nPage.Attributes"});
  Start(folder_.Write("a.txt", ""));
  RunCommand(0);
  // Chooses Close, but File.Close does not run yet: the script goes on to open the dialog, and the
  // text window has to last until that is closed.
  Press('C');
  CDialogBox properties = Dialog("Page properties");
  EXPECT_TRUE(TextWindow());
  properties.Click(IDOK);
  EXPECT_FALSE(TextWindow());
  Quit();
}

TEST_F(Scripts, AnObjectFileThatSavesAndClosesItselfIsSavedOnce) {
  WriteDocument("mine.qvo", "@object Mine\n@constructor: File.Save\n@destructor: File.Close\n");
  Start(WriteDocument("p.qv", "@configuration mine.qvo\n@root a\n"));
  Dialog("Note").Click("Cancel");
  Press({VK_CONTROL, 'O'});
  ChooseFile(folder_.Path("mine.qvo"));
  Type(";");
  // Saving loads the file again, so its destructor closes it and its constructor saves, all within
  // the one save asked for.
  Press({VK_CONTROL, 'S'});
  Dialog("Confirmation").Click("No");
  EXPECT_THAT(ReadOutline("mine.qvo").str(), testing::StartsWith(";"));
  EXPECT_EQ(Title(), "Quillvane    p.qv");
}

TEST_F(Scripts, AMessageDuringADialogLeavesTheEditorDisabled) {
  AddScript("@object Application\n@method Help: Message \"no help\"\n");
  Start(folder_.Write("a.txt", ""));
  Press(VK_F2);
  const CDialogBox properties = Dialog("Page properties").Click(IDHELP);
  CDialogBox message = Dialog("Message");
  EXPECT_FALSE(IsWindowEnabled(properties.window()));
  message.Click("OK");
  // The properties dialog is still open, so closing the message must not enable the main window
  // behind it.
  EXPECT_FALSE(IsWindowEnabled(MainWindow()));
}

TEST_F(Scripts, MayUseTheEditorWhileItStartsForTheFirstTimeAndEnds) {
  AddScript("@object Mine\n@constructor: File.New\n@destructor\n  File.Open \"a.txt\"\n  Text.SearchString\n");
  folder_.Write("a.txt", "");
  Start();
  EXPECT_EQ(Caption(), "New1");
  Quit();
}

TEST_F(Scripts, TheRightButtonHasAMenuForTextSelectionAndTag) {
  Start(WriteDocument("a.qv", "@root First\nsome text\n@page One\n  1\n"));
  DoubleClick(Cell(1, 0));
  Click(Cell(1, 0), MouseButton::Right);
  Type("c");
  EXPECT_EQ(ClipboardText(), "some");

  Click(Cell(7, 0));
  // Column 7 lies between "te" and "xt", so pasting "some" there gives "some tesomext".
  Click(Cell(7, 0), MouseButton::Right);
  Type("p");
  Click(Cell(2, 1), MouseButton::Right);
  Type("o");
  EXPECT_EQ(Caption(), "One");
  Save();
  EXPECT_EQ(ReadOutline("a.qv"), "some tesomext\r\n{One:1\r\n}\r\n");
}

TEST_F(Scripts, TheWindowMenuListsTheWindows) {
  Start(WriteDocument("a.qv", "@root First\n@root Second\n"));
  const CString before = Caption();
  // One of the two items is the window already in front and changes nothing, and its number is not
  // assumed. The first change of caption ends the test.
  for (const char* keys : {"1", "2"}) {
    EXPECT_TRUE(Choose('W', keys));
    if (Caption() != before) return;
  }
  ADD_FAILURE() << "No item led to the other window";
}

}  // namespace
