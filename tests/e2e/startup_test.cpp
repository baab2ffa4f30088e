// The start and the end of a run: the command line, a second start, and what the next run gets back.
#include "krel/core/file_name.h"
#include "krel/system/system_services.h"
#include "krel/windows/bounds.h"
#include "shell/editor_registry.h"
#include "tests/e2e/editor.h"

namespace {

using testing::HasSubstr;

// Covers what passes between runs: the list of documents and the window's place in the registry,
// and the command line that a second start gives to the editor already running. The second program
// starts in a folder of its own, so a relative name opens the right file only if it is resolved
// against that folder and not the first editor's.
class Startup : public CEditorTest {
 protected:
  // From another current folder than the first editor's.
  void StartAgain(std::string_view arguments) {
    // The arguments go on unchanged, so a test decides itself about quotes. One below leaves them
    // off a name with blanks, which still has to arrive as one file.
    second_.Launch('"' + ProgramPath() + "\" " + arguments, other_.path());
  }
  // Exit code 0 tells that the second program gave its file away and ended. Only after that is it
  // of use to wait for the first editor to work off its input.
  void HandOver(std::string_view arguments) {
    StartAgain(arguments);
    EXPECT_EQ(second_.WaitForExit(), 0u);
    Settle();
  }
  CString LastDocument(int number) const { return StoredValue(kFilesKey, std::to_string(number)); }

  CScratchFolder other_;
  CProgram second_;
};

TEST_F(Startup, ReopensTheLastDocumentsWithTheActiveOneInFront) {
  // The name itself contains ", NORMAL", so the state has to be split off at the last comma. The
  // entries also cover extra blanks before the state, a file that is gone and an entry without a
  // state.
  const CString a = folder_.Write("a, NORMAL.txt", "a");
  const CString b = folder_.Write("b.txt", "b");
  StoreValue(kFilesKey, "1", a + ",   NORMAL");
  StoreValue(kFilesKey, "2", folder_.Path("gone.txt") + ", NORMAL");
  StoreValue(kFilesKey, "3", b);
  Start();
  EXPECT_EQ(Caption(), "b.txt");
  // Brings the first tab to the front. The active document is stored last, so the list turns from
  // a, b into b, a, and the third of the old entries has to disappear.
  Click(ScreenPoint(Find("Quillvane_CTabHeader"), 5, 5));
  Restart();
  EXPECT_EQ(LastDocument(1), b + ", MAXIMIZED");
  EXPECT_EQ(LastDocument(2), a + ", MAXIMIZED");
  EXPECT_EQ(LastDocument(3), "");
  EXPECT_EQ(Caption(), "a, NORMAL.txt");

  // A run for one file neither uses the list nor replaces it.
  Restart("b.txt");
  // One Ctrl+W leaves no text window, which shows that the documents of the list were not opened
  // beside b.txt.
  Press({VK_CONTROL, 'W'});
  EXPECT_FALSE(TextWindow());
  Restart();
  EXPECT_EQ(Caption(), "a, NORMAL.txt");
}

TEST_F(Startup, AMinimizedDocumentStaysSoAndStillTakesShortcuts) {
  const CString entry = folder_.Write("a.txt", "a") + ", MINIMIZED";
  StoreValue(kFilesKey, "1", entry);
  Start();
  // The first run has to write the state and the second to read it, so the entry is compared after
  // a full round.
  Restart();
  EXPECT_EQ(LastDocument(1), entry);
  EXPECT_TRUE(IsIconic(Find("CTextFrameWindowClass")));
  Press({VK_CONTROL, 'W'});
  EXPECT_FALSE(Find("CTextFrameWindowClass"));
}

TEST_F(Startup, TheWindowComesBackExactlyWhereItWas) {
  Start();
  // The restore is posted, so it has to be worked off before MoveWindow; handled later, it would
  // put the window back to its former place.
  PostMessageA(MainWindow(), WM_SYSCOMMAND, SC_RESTORE, 0);
  Settle();
  MoveWindow(MainWindow(), 102, 53, 611, 407, TRUE);
  Restart();
  RECT place = {};
  GetWindowRect(MainWindow(), &place);
  EXPECT_EQ(CBounds::Of(place), CBounds::At(102, 53, 611, 407));

  Menu("&View:&Full screen");
  Restart();
  EXPECT_TRUE(IsZoomed(MainWindow()));
  GetWindowRect(MainWindow(), &place);
  // In full screen the title bar lies above the screen's edge: with a caption of 19 pixels, the
  // top has to be at -19 or higher up.
  EXPECT_LE(place.top, -GetSystemMetrics(SM_CYCAPTION));
}

TEST_F(Startup, AnEditorThatStartedMinimizedComesUpForAFile) {
  folder_.Write("a.txt", "a");
  other_.Write("b.txt", "b");
  Launch('"' + ProgramPath() + "\" a.txt", folder_.path(), SW_SHOWMINIMIZED);
  // IsIconic gives false for a null window, so this also waits for the main window to be made.
  Await([this] { return IsIconic(MainWindow()); });
  HandOver("b.txt");
  EXPECT_FALSE(IsIconic(MainWindow()));
  EXPECT_EQ(CopyAll(), "b");

  // This frame was made while the work area had no size.
  Press({VK_CONTROL, 'W'});
  RECT text = {};
  GetClientRect(TextWindow(), &text);
  // Closing b.txt brings back a.txt, whose frame has to have grown with the main window since.
  EXPECT_GT(text.bottom, 300);
}

TEST_F(Startup, ASourceLineIsFoundInTheDocumentThatBindsTheFile) {
  AddObjectFile("cpp.qvo");
  WriteDocument("p.qv", "@root Notes\n@root Code [file=a.cpp]\none\n@page Inner\n  two\n  three\n");
  Start("/s a.cpp 3");
  EXPECT_EQ(Caption(), "Inner");
  // The typed bar makes the caret's place visible in the copied text.
  Type("|");
  EXPECT_EQ(CopyAll(), "two\r\n|three\r\n");

  // Without such a document, the file by itself.
  other_.Write("b c.txt", "one\ntwo");
  HandOver("-S \"b c.txt\" 2x");
  Type("|");
  EXPECT_EQ(CopyAll(), "one\n|two");
}

TEST_F(Startup, ASecondStartHandsItsFileOver) {
  Start(folder_.Write("first.txt", "1"));
  other_.Write("a rather long name.txt", "2");
  HandOver("a rather long name.txt");
  EXPECT_EQ(CopyAll(), "2");

  // The short form of a name already open has to be recognized as the same file. The message box
  // stays open on purpose, for the step with late.txt.
  HandOver(CSystemServices::GetShortPathName(other_.Path("a rather long name.txt")));
  CDialogBox box = Dialog("Information");
  EXPECT_THAT(box.AllText().str(), HasSubstr("a rather long name.txt already loaded"));

  // A file that comes during a dialog waits for its end.
  other_.Write("late.txt", "3");
  HandOver("late.txt");
  EXPECT_EQ(Caption(), "a rather long name.txt");
  box.Click("OK");
  EXPECT_EQ(Caption(), "late.txt");
}

// Two tabs of one document would each write over what the other saved.
TEST_F(Startup, ADocumentIsOpenedOnceWhateverNameItIsGiven) {
  Start(WriteDocument("d1.qv", "@root r.c [file=r.c]\nroot text\n"));
  Save();
  // This text is not saved when the second name arrives. Were the document opened again, "two "
  // would go into the other tab, and the file would not get both words.
  Type("one ");
  HandOver('"' + folder_.PathThroughOtherDrive("d1.qv") + '"');
  CDialogBox box = Dialog("Information");
  EXPECT_THAT(box.AllText().str(), HasSubstr("d1.qv already loaded"));
  box.Click("OK");
  Type("two ");
  Save();
  EXPECT_EQ(folder_.Read("r.c"), "one two root text\r\n");
  EXPECT_EQ(ReadOutline("d1.qv"), "one two root text\r\n");
  Quit();
}

TEST_F(Startup, ASecondEditorRunsWhenThereIsNothingThatCanBeHandedOver) {
  Start();
  // Filled up according to the folder's length, so the whole name is equally long wherever the
  // scratch folder lies: a folder path of 40 characters gets 214 letters.
  const CString too_long = other_.Path(CString(254 - other_.path().GetLength(), 'x'));
  for (const CString& arguments : {CString("/s"), too_long}) {
    StartAgain(arguments);
    // A main window of its own shows that the second program went on instead of handing over. It
    // is then killed, as the same object launches the next one.
    second_.Await([this] { return second_.Find("Quillvane_MainWindowClass") != nullptr; });
    second_.Kill();
  }
  EXPECT_FALSE(HasDialog());
}

TEST_F(Startup, WithoutAListOfObjectFilesItOnlyOffersToReinstall) {
  DeleteRegistryTree(RegistryRoot::CurrentUser, "Software\\Varnhol\\Quillvane");
  Launch(ProgramPath());
  CDialogBox box = Dialog("Question");
  EXPECT_THAT(box.AllText().str(), HasSubstr("not correctly installed"));
  box.Click("No");
  EXPECT_EQ(WaitForExit(), 0u);
}

TEST_F(Startup, AMissingObjectFileIsReportedAndTheEditorGoesOnWithout) {
  AddObjectFile("gone.qvo");
  // The error comes first and holds up the start, so the main window is awaited after the answer.
  Launch(ProgramPath());
  Dialog("Error").Click("OK");
  Await([this] { return MainWindow() != nullptr; });
  Quit();

  // Without the system objects there are no menus and no shortcuts, but typing and saving still work.
  StoreValue(kObjectsKey, "1", "");
  Launch('"' + ProgramPath() + "\" " + folder_.Write("a.txt", "old"));
  EXPECT_THAT(Dialog("Error").AllText().str(),
              HasSubstr("Undefined object Application, File, Text, MainMenu, Page, Tree, ToolBar, StatusBar, Print, "
                        "PopupMenu, Block, Color\n"));
  Press(VK_RETURN);
  Await([this] { return TextWindow() != nullptr; });
  Type("new ");
  // With no menus and shortcuts, the question at the end is the way to save the text.
  QuitAnswering("Yes");
  EXPECT_EQ(folder_.Read("a.txt"), "new old");
}

TEST_F(Startup, AnObjectFileOfADocumentGoesWithItUnlessItIsOneOfTheStart) {
  // Each object file binds one key that writes the key's own name, so the text records which
  // methods were still there when the keys were pressed.
  const auto writes = [](const char* key) {
    return CString::Format("@object On%s\n@constructor\n@method Go [%s]: Text.Write \"%s\"", key, key, key);
  };
  WriteDocument("own.qvo", writes("F7"));
  // WriteDocument puts the file into the scratch folder, but the list names it without a path and
  // the document by its path in the program's folder, so it is copied there.
  app_.Write("listed.qvo", folder_.Read(FileNameOf(WriteDocument("listed.qvo", writes("F8")))));
  StoreValue(kObjectsKey, "4", "listed.qvo");
  Start(folder_.Write("a.txt", ""));

  HandOver(WriteDocument("p.qv", "@configuration own.qvo\n@root P\n"));
  HandOver(WriteDocument("q.qv", "@configuration " + app_.Path("listed.qvo") + "\n@root Q\n"));
  Press({VK_CONTROL, 'W'});
  Press(VK_F7);
  Press(VK_F8);
  HandOver(folder_.Path("p.qv"));
  Dialog("Information").Click("OK");
  Press({VK_CONTROL, 'W'});
  Press(VK_F7);
  Press(VK_F8);
  // In the first round p.qv is still open and q.qv closed: F7 and F8 both write, as listed.qvo is
  // in the list of the start. After p.qv has been brought to the front and closed, F7 writes
  // nothing and F8 writes again.
  EXPECT_EQ(CopyAll(), "F7F8F8");
}

}  // namespace
