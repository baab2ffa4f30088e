// Opening and saving, judged by what is on the disk afterwards.
#include <filesystem>
#include <future>

#include "document/container/document_file.h"
#include "document/text/segmented_buffer.h"
#include "krel/core/file_name.h"
#include "krel/core/file_system.h"
#include "resources/editor/dialogs/roots_ids.h"
#include "shell/editor_registry.h"
#include "tests/e2e/editor.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kProject[] = "@foldmarks\n@root a.cpp [file=a.cpp]\none\n@page Inner\n  two\n";
// The text of kProject in the form that ReadOutline returns: a page stands in braces behind its
// title, without its indentation, and lines end in CR LF.
constexpr char kProjectOutline[] = "one\r\n{Inner:two\r\n}\r\n";

// The helpers differ in how many dialogs they deal with. PressSave answers none, so a test that
// uses it must agree to the Note itself when a document is written, and can look at what follows.
// The helpers that change files from outside differ in the file time that they leave.
class Saving : public CEditorTest {
 protected:
  // Gives .cpp files their language, and with it the fold marks that pages are read from and
  // written as.
  Saving() { AddObjectFile("cpp.qvo"); }

  // Unlike Save, this leaves every dialog to the test.
  void PressSave() { Press({VK_CONTROL, 'S'}); }
  void AgreeToNote() { Dialog("Note").Click("Ok"); }
  void AgreeToOverwrite() { Dialog("").Click("Yes"); }
  void ExpectBox(std::string_view title, const std::string& text, std::string_view button) {
    CDialogBox box = Dialog(title);
    EXPECT_THAT(box.AllText().str(), HasSubstr(text));
    box.Click(button);
  }
  // Leaves the document open.
  void ExpectUnsaved(const std::string& name) {
    // Closing serves as the probe: only a modified document raises the question, and Cancel takes
    // the attempt back.
    Press({VK_CONTROL, 'W'});
    ExpectBox("Confirmation", name + " has been modified", "Cancel");
  }
  void NewDocument(std::string_view text) {
    Press({VK_CONTROL, 'N'});
    Press(VK_ESCAPE);  // the tree offers to rename it
    Type(text);
  }
  // As another program would, while the user is away.
  void ChangeOutside(std::string_view name, std::string_view text) {
    folder_.Write(name, text);
    // Every change lands ten seconds further ahead than the one before, so repeated changes in one
    // test differ in their times as well.
    folder_.ShiftTime(name, seconds_ahead_ += 10);
  }
  // As a program does that writes the file right after the editor, within the same two seconds.
  void ChangeRightAfter(std::string_view name, std::string_view text) {
    // Read before the write, which sets a new time. Putting it back means that the time alone
    // cannot give the change away.
    const auto saved = folder_.Time(name);
    folder_.Write(name, text);
    folder_.SetTimeWithinStepOf(name, saved);
  }
  void ComeBack() { SendMessageA(MainWindow(), WM_ACTIVATEAPP, TRUE, 0); }
  // A file with fold marks behind code, opened with its folds and saved as the document work.QV.
  void SaveBehindCodeAsDocument() {
    // The closing fold line ends in a bare LF while the others end in CR LF, so a save that evens
    // out line ends is noticed.
    folder_.Write("a.cpp", "PROC p () //{{{ p\r\n  SKIP\r\n:\r\n} //}}}\n\r\nend\r\n");
    Start();
    Press({VK_CONTROL, 'T'});
    ChooseFile(folder_.Path("a.cpp"));
    Save();
    // The document becomes work.QV, since a container gets its own extension whatever was typed.
    ChooseFile("work.txt");
  }

 private:
  int seconds_ahead_ = 0;
};

TEST_F(Saving, ATextFileKeepsEveryByteThatWasNotEdited) {
  // The length is given because the text holds a zero byte, at which a plain literal would end. A
  // lone CR, a lone LF, 0x1A and 0xFF are there to catch any conversion of line ends, end-of-file
  // marks or characters.
  const CString odd_bytes = std::string_view("a\r\nb\nc\r\t\0\x1A\xFF end", 15);
  Start(folder_.Write("a b.txt", odd_bytes));
  Type("new");
  PressSave();
  EXPECT_EQ(folder_.Read("a b.txt"), "new" + odd_bytes);
  Quit();
  // Neither a backup nor a temporary file is left beside it.
  EXPECT_THAT(folder_.Names(), ElementsAre("a b.txt"));
}

TEST_F(Saving, ANewDocumentAsksForItsNameOnce) {
  Start();
  NewDocument("first");
  PressSave();
  Dialog("Save As").Click("Cancel");
  // A cancelled Save As must not pass for a save.
  ExpectUnsaved("New1");

  PressSave();
  ChooseFile(folder_.Path("note.txt"));
  Type(" second");
  // No dialog is answered here: the name chosen above is used again.
  PressSave();
  EXPECT_EQ(folder_.Read("note.txt"), "first second");
  EXPECT_EQ(Caption(), "note.txt");

  NewDocument("third");
  PressSave();
  // The extension decides the kind of file. A .qv name makes a container, whose save brings up the
  // Note, while note.txt was written without one.
  ChooseFile("note.qv");
  AgreeToNote();
  EXPECT_EQ(ReadOutline("note.qv"), "third");
  EXPECT_EQ(ReadDocument("note.qv")->header().author, "Tester");
  EXPECT_EQ(Title(), "Quillvane    note.qv");
  Quit();
}

TEST_F(Saving, AFoldedSourceFileBecomesADocumentThatReopensAtTheSamePlace) {
  folder_.Write("a.cpp", "//{{{  Old\r\nzero\r\n//}}}  \r\none\r\ntwo\r\n");
  Start();
  Press({VK_CONTROL, 'T'});
  ChooseFile(folder_.Path("a.cpp"));
  Press(VK_DOWN);
  Press({VK_SHIFT, VK_END});
  Menu("&Page:&New page");
  Type("Fresh\n");
  Press({VK_CONTROL, VK_UP});
  Click(Cell(3, 0));
  ASSERT_EQ(Caption(), "Old");
  // Puts the caret behind the "z" of "zero". That place must survive the restart, where the "|"
  // typed below shows it.
  Press(VK_RIGHT);

  Save();
  ChooseFile("work.txt");
  EXPECT_THAT(folder_.Names(), ElementsAre("a.cpp", "work.QV"));
  // The same save writes the bound text file, with the new page between fold marks.
  EXPECT_EQ(folder_.Read("a.cpp"), "//{{{  Old\r\nzero\r\n//}}}  \r\none\r\n//{{{  Fresh\r\ntwo\r\n//}}}  \r\n");

  Restart();
  EXPECT_EQ(Caption(), "Old");
  Type("|");
  EXPECT_EQ(CopyAll(), "z|ero\r\n");
}

// The container and the text files are tracked apart. "1" reaches only a.cpp and "2" only p.qv,
// and after each step the other file must still hold its old content.
TEST_F(Saving, EachModeWritesItsOwnFilesAndLeavesTheRestToBeSaved) {
  Start(WriteDocument("p.qv", kProject));
  Type("1");
  Menu("&File:Save on&ly:&Text files");
  AgreeToNote();
  EXPECT_THAT(folder_.Read("a.cpp").str(), testing::StartsWith("1one"));
  EXPECT_EQ(ReadOutline("p.qv"), kProjectOutline);
  ExpectUnsaved("p.qv");

  Type("2");
  Menu("&File:Save on&ly:&Document");
  AgreeToNote();
  EXPECT_THAT(folder_.Read("a.cpp").str(), testing::StartsWith("1one"));
  EXPECT_EQ(ReadOutline("p.qv"), CString("12") + kProjectOutline);

  // The container is already up to date, so this save has to remember that a.cpp is still behind.
  Save();
  EXPECT_THAT(folder_.Read("a.cpp").str(), testing::StartsWith("12one"));
  Quit();
}

TEST_F(Saving, TextFilesOnlyMakeNoDocumentOfAFoldedTextFile) {
  const CString path = folder_.Write("pair2.cpp", "one\r\n//{{{  Inner\r\ntwo\r\n//}}}\r\n");
  Start();
  Press({VK_CONTROL, 'T'});
  ChooseFile(path);
  Type("1");
  Menu("&File:Save on&ly:&Text files");
  AgreeToNote();
  EXPECT_THAT(folder_.Read("pair2.cpp").str(), testing::StartsWith("1one\r\n//{{{  Inner"));
  EXPECT_THAT(Title().str(), testing::Not(HasSubstr(".qv")));

  // The text file holds the pages too, so the end asks nothing.
  Quit();
  EXPECT_THAT(folder_.Names(), ElementsAre("pair2.cpp"));
  // The list for the next start names the text file itself, as no document was made of it.
  EXPECT_EQ(StoredValue(kFilesKey, "1"), path + ", MAXIMIZED");
}

TEST_F(Saving, PagesKeptAsPlainTextNeedAFile) {
  Start();
  NewDocument("one");
  Press({VK_CONTROL, 'A'});
  Menu("&Page:&New page");
  Type("Inner\n");
  Menu("&File:Save on&ly:&Plain text");
  // The document has no file yet, so even this mode has to ask for a name.
  ChooseFile(folder_.Path("a.cpp"));
  EXPECT_THAT(folder_.Read("a.cpp").str(), HasSubstr("//{{{  Inner\r\none"));
  Quit();
  // No container appears beside the text file, and closing asks nothing, since the fold marks hold
  // the page.
  EXPECT_THAT(folder_.Names(), ElementsAre("a.cpp"));
}

TEST_F(Saving, AFailedSaveStopsTheEditorFromClosing) {
  Start(folder_.Write("a.txt", "old"));
  folder_.SetReadOnly("a.txt", true);
  Type("new ");
  Press({VK_MENU, VK_F4});
  Dialog("Confirmation").Click("Yes");
  // The user agreed to save, but nothing was written. The exit must be given up, or the edit would
  // be lost.
  ExpectBox("Error", "Unable to save", "Cancel");
  EXPECT_EQ(folder_.Read("a.txt"), "old");
  ASSERT_TRUE(TextWindow());

  PressSave();
  CDialogBox box = Dialog("Error");
  // Changed while the error box is still open, so that Retry meets a file that can be written.
  folder_.SetReadOnly("a.txt", false);
  box.Click("Retry");
  EXPECT_EQ(folder_.Read("a.txt"), "new old");
  Quit();
}

TEST_F(Saving, TheQuestionAtTheEndShowsTheDocumentThatItIsAbout) {
  folder_.Write("b.txt", "closed without a question");
  Start(folder_.Write("a.txt", "asked about"));
  Type("x");
  // Makes the unmodified b.txt the active document, so the editor has to switch back to a.txt
  // before it asks.
  Press({VK_CONTROL, 'O'});
  ChooseFile(folder_.Path("b.txt"));
  Press({VK_MENU, VK_F4});
  CDialogBox question = Dialog("Confirmation");
  EXPECT_TRUE(Find("WTXCLIENT")) << "the work area is hidden";
  ASSERT_TRUE(TextWindow());
  EXPECT_EQ(Caption(), "a.txt");
  question.Click("No");
  EXPECT_EQ(WaitForExit(), 0u);
  EXPECT_EQ(folder_.Read("a.txt"), "asked about");
}

// Whatever document is active when the editor is closed.
TEST_F(Saving, TheQuestionAndTheSaveAsAtTheEndShowTheDocumentThatTheyName) {
  folder_.Write("b.txt", "closed without a question");
  Start(folder_.Write("c.txt", "asked about last"));
  Type("x");
  Press({VK_CONTROL, 'N'});
  Press(VK_RETURN);
  Type("unnamed");
  Press({VK_CONTROL, 'O'});
  ChooseFile(folder_.Path("b.txt"));
  Press({VK_MENU, VK_F4});
  CDialogBox question = Dialog("Confirmation");
  // The unnamed document is asked about before c.txt, although c.txt was opened first and b.txt is
  // the active one.
  EXPECT_THAT(question.AllText().str(), HasSubstr("New1 has been modified"));
  EXPECT_EQ(Caption(), "New1");
  question.Click("Yes");
  // Yes on a document without a file leads to Save As, during which its window must still be the
  // one shown.
  Dialog("Save As");
  EXPECT_EQ(Caption(), "New1");
  ChooseFile(folder_.Path("new.txt"));
  CDialogBox next = Dialog("Confirmation");
  EXPECT_THAT(next.AllText().str(), HasSubstr("c.txt has been modified"));
  EXPECT_EQ(Caption(), "c.txt");
  next.Click("No");
  EXPECT_EQ(WaitForExit(), 0u);
  EXPECT_EQ(folder_.Read("new.txt"), "unnamed");
  EXPECT_EQ(folder_.Read("c.txt"), "asked about last");
}

TEST_F(Saving, WindowsDoesNotShutDownOverUnsavedText) {
  Start(folder_.Write("a.txt", "b"));
  Type("a");
  const auto shut_down = [this](std::string_view button) {
    // Sent from a second thread, because the call returns only when the editor has answered, and
    // the editor first waits for the dialog that this thread clicks.
    auto agreed = std::async(std::launch::async, SendMessageA, MainWindow(), WM_QUERYENDSESSION, 0, 0);
    Dialog("Confirmation").Click(button);
    return agreed.get() != FALSE;
  };
  EXPECT_FALSE(shut_down("Cancel"));
  // Tells the editor that the session goes on after all; it has to keep running with its text
  // still unsaved.
  SendMessageA(MainWindow(), WM_ENDSESSION, FALSE, 0);
  EXPECT_TRUE(shut_down("Yes"));
  // No further message is sent: after the agreed save the editor ends by itself.
  EXPECT_EQ(WaitForExit(), 0u);
  EXPECT_EQ(folder_.Read("a.txt"), "ab");
}

TEST_F(Saving, AFailedOrCancelledSaveAsKeepsTheOldNameAndLinks) {
  Start(WriteDocument("p.qv", kProject));
  Type("1");
  Press(VK_F12);
  ChooseFile("q.qv");
  // Cancelled at the Note, before anything is written, so no q.qv shows up in the list of names
  // below.
  Dialog("Note").Click("Cancel");

  // An object file has no links, so this attempt drops them before it fails.
  folder_.Write("q.qvo", "in use");
  // The open stream keeps the file from being replaced, which makes the save fail after the user
  // has agreed to overwrite.
  const FileStream in_use = OpenFileStream(folder_.Path("q.qvo"), FileMode::Read);
  Press(VK_F12);
  ChooseFile("q.qvo");
  AgreeToOverwrite();
  ExpectBox("Error", "Unable to save", "OK");
  EXPECT_EQ(Title(), "Quillvane    p.qv");
  ExpectUnsaved("p.qv");

  Save();
  EXPECT_THAT(folder_.Names(), ElementsAre("a.cpp", "p.qv", "q.qvo"));
  // The failed attempt must not leave its mark either: p.qv is still an ordinary document and
  // a.cpp is still bound to it, as the list of names shows.
  EXPECT_FALSE(ReadDocument("p.qv")->header().object_document);
  EXPECT_EQ(folder_.Read("q.qvo"), "in use");
}

TEST_F(Saving, TheContainerKeepsWhatATextFileCouldNotTake) {
  Start(WriteDocument("p.qv", kProject));
  // Creates a.cpp, which has to exist before it can be made read-only.
  Save();
  folder_.SetReadOnly("a.cpp", true);
  Type("1");
  Save();
  ExpectBox("Error", "Unable to save", "Cancel");
  // The edit is kept in the container although a.cpp refused it, and the document still counts as
  // modified.
  EXPECT_EQ(ReadOutline("p.qv"), CString("1") + kProjectOutline);
  ExpectUnsaved("p.qv");
}

TEST_F(Saving, NoOtherFileIsReplacedUnasked) {
  folder_.Write("other.QV", "precious");
  // A container behind a .txt name: it has to be recognized by its content.
  WriteDocument("hidden.txt", "@root Hidden\n");
  Start(WriteDocument("p.qv", kProject));
  Press(VK_F12);
  ChooseFile("other.bak");
  // The question names other.QV, the file that would really be replaced, and not the name that was
  // typed.
  ExpectBox("Question", "other.QV already exists", "No");
  EXPECT_EQ(folder_.Read("other.QV"), "precious");

  NewDocument("text");
  // Both are refused even after the user has agreed to overwrite: the first is a document itself,
  // the second is open in the editor.
  const std::pair<const char*, const char*> refusals[] = {{"hidden.txt", "Cannot overwrite"},
                                                          {"p.qv", "already loaded"}};
  for (const auto& [name, reason] : refusals) {
    const CString before = folder_.Read(name);
    PressSave();
    ChooseFile(folder_.Path(name));
    AgreeToOverwrite();
    ExpectBox("Error", reason, "OK");
    EXPECT_EQ(folder_.Read(name), before);
  }
}

TEST_F(Saving, AnEmptyFileWithTheNameOfADocumentBecomesOne) {
  Start(folder_.Write("fresh.qv", ""));
  Type("text");
  Save();
  EXPECT_EQ(ReadOutline("fresh.qv"), "text");
  // The root must not stay bound to fresh.qv, which is now the container itself.
  EXPECT_EQ(ReadDocument("fresh.qv")->root(0).page(0).linked_file, "");
  EXPECT_EQ(Caption(), "fresh");
  Quit();
}

TEST_F(Saving, AnOutsideChangeIsOfferedOnceAndNeverOverwrittenUnasked) {
  Start(WriteDocument("p.qv", kProject));
  Save();
  ChangeOutside("a.cpp", "one\r\n//{{{  Inner\r\nchanged\r\n//}}}  \r\n");
  ComeBack();
  CDialogBox question = Dialog("Confirmation");
  // A second activation while the question is open must not raise another one; HasDialog below
  // would find it.
  ComeBack();
  question.Click("Yes");
  EXPECT_FALSE(HasDialog());
  Save();
  EXPECT_EQ(ReadOutline("p.qv"), "one\r\n{Inner:changed\r\n}");

  Type("mine");
  ChangeOutside("a.cpp", "theirs");
  // Both sides have changed now. The save must ask, and Cancel leaves the other program's text on
  // the disk and the user's in the editor.
  Save();
  ExpectBox("Confirmation", "Overwrite?", "Cancel");
  EXPECT_EQ(folder_.Read("a.cpp"), "theirs");
  ExpectUnsaved("p.qv");
}

TEST_F(Saving, AChangeRightAfterASaveIsOfferedAndNeverOverwrittenUnasked) {
  Start(WriteDocument("p.qv", kProject));
  Save();
  ChangeRightAfter("a.cpp", "one\r\n//{{{  Inner\r\nTWO\r\n//}}}  \r\n");
  ComeBack();
  // The question has to appear although the file time lies within the same step as at the save.
  ExpectBox("Confirmation", "modified by another application", "Yes");
  Save();
  EXPECT_EQ(ReadOutline("p.qv"), "one\r\n{Inner:TWO\r\n}");

  Type("mine");
  ChangeRightAfter("a.cpp", "theirs");
  PressSave();
  AgreeToNote();
  ExpectBox("Confirmation", "Overwrite?", "Cancel");
  EXPECT_EQ(folder_.Read("a.cpp"), "theirs");
}

TEST_F(Saving, ABoundFileThatGrewBeyondWhatARootHoldsIsExplained) {
  Start(WriteDocument("p.qv", kProject));
  Save();
  const CString text = CopyAll();
  folder_.Write("a.cpp", "");
  // One byte more than a root can hold, the smallest size that must be refused.
  std::filesystem::resize_file(folder_.NativePath("a.cpp"), kMaxTextLength + 1);
  folder_.ShiftTime("a.cpp", 10);
  ComeBack();
  Dialog("Confirmation").Click("Yes");
  ExpectBox("Error", "This root cannot hold that much text.", "OK");
  // The user agreed to load the file again, but the text in the editor must stay whole when that
  // fails.
  EXPECT_EQ(CopyAll(), text);
}

TEST_F(Saving, ALoadedObjectFileTakesEffectAtOnceAndSurvivesAFailedSave) {
  AddScript(
      "@object Mine\n@constructor: MainMenu.AddItem \"&Mine:&Sign\", \"Text.Write \\\"old\\\"\"\n"
      "@destructor: MainMenu.DelItem \"Mine\"");
  // The name that AddScript gave the file is not known here, so it is looked up by its pattern.
  const CString script = FindFiles(app_.Path("script*.qvo")).at(0).name;
  Start(app_.Path(script));
  Click(Cell(3, 0));
  Press(VK_END);
  // The line ends in a backslash and two quotes. Three steps back from its end the caret is right
  // behind "old", so typing "er" makes it "older".
  for (int i = 0; i < 3; ++i) Press(VK_LEFT);
  Type("er");
  PressSave();
  NewDocument("");
  // Runs the edited script without a restart: the save alone must have replaced the loaded object.
  Menu("&Mine:&Sign");
  EXPECT_EQ(CopyAll(), "older");

  // No setting can be read while this file is away.
  Press({VK_CONTROL, 'O'});
  ChooseFile(app_.Path("base.qvo"));
  Type(";");
  app_.SetReadOnly("base.qvo", true);
  PressSave();
  ExpectBox("Error", "Unable to save", "OK");
  // From here on keys and menus must work again, which shows that the failed save has put base.qvo
  // back into use.
  app_.SetReadOnly("base.qvo", false);
  Menu("&File:&Save");
  Press({VK_CONTROL, 'W'});
  NewDocument("keys");
  Menu("&Edit:Select &all");
  Type("menus");
  // "keys" was typed into a new document, and Select all from the menu let "menus" replace it, so
  // both ways of input work.
  EXPECT_EQ(CopyAll(), "menus");
}

TEST_F(Saving, AFileThatCannotBeOpenedIsExplainedAndAddsNoDocument) {
  const CString whole = folder_.Read(FileNameOf(WriteDocument("cut.qv", kProject)));
  // Cuts off the last 12 bytes, so the file still begins like a container but is not whole.
  folder_.Write("cut.qv", whole.view().substr(0, whole.GetLength() - 12));
  Start();
  for (const char* name : {"cut.qv", "missing.qv"}) {
    Press({VK_CONTROL, 'O'});
    ChooseFile(folder_.Path(name));
    ExpectBox("Error", "Unable to load", "OK");
    EXPECT_FALSE(TextWindow());
  }
  // Sparse, so it costs no disk.
  folder_.Write("big.txt", "");
  std::filesystem::resize_file(folder_.NativePath("big.txt"), kMaxTextLength + 1);
  Press({VK_CONTROL, 'O'});
  ChooseFile(folder_.Path("big.txt"));
  ExpectBox("Error", "This root cannot hold that much text.", "OK");
  EXPECT_FALSE(TextWindow());
  Quit();
}

TEST_F(Saving, AFileLongerThanARootHoldsIsExplainedAndAddsNoRoot) {
  Start(WriteDocument("p.qv", kProject));
  folder_.Write("big.txt", "");
  std::filesystem::resize_file(folder_.NativePath("big.txt"), kMaxTextLength + 1);
  Menu("&File:&Document:&Roots");
  // The handle is kept, since the list of this dialog is read after the file dialog and the error
  // box above it have closed.
  CDialogBox roots = Dialog("Roots").Click(IDC_ROOTS_ADD);
  ChooseFile(folder_.Path("big.txt"));
  ExpectBox("Error", "This root cannot hold that much text.", "OK");
  EXPECT_THAT(roots.Entries(IDC_ROOTS_LIST), ElementsAre("a.cpp"));
  roots.Click(IDOK);
  // Ends without a question, so the refused root has not marked the document as modified.
  Quit();
}

// Other programs write their fold marks behind code, comment them out, and give them blanks, tabs and line ends of
// their own. A save writes each fold line back as it was read, and Go to line counts the lines of the file.
TEST_F(Saving, AFoldLineIsWrittenBackAsItWasRead) {
  // More forms to keep: a tab behind the mark, bare LF line ends, and a mark inside a string
  // literal.
  const std::string tail =
      "//{{{\ttab\nint f;\r\n//}}}\t\n\r\nint h() {\r\n  const char* s = \"//{{{\";\r\n  return 0; //}}}\r\n}\r\n";
  const CString path = folder_.Write("a.cpp",
                                     "int a; //{{{ f\r\nint b;\r\n//}}}\r\nint c;\r\nint d;\r\n\r\n"
                                     "//\t//{{{ get() method\r\n//\tint get() {\r\n//\t} //}}}\r\n\r\n"
                                     "//{{{ set() method\r\nvoid set() {\r\n} ///}}}\r\n\r\nint e;\r\n" +
                                         tail);
  Start();
  Press({VK_CONTROL, 'T'});
  ChooseFile(path);
  Press({VK_CONTROL, 'G'});
  Dialog("Go line number");
  Type("5\n");
  Type("!");
  Press({VK_CONTROL, 'G'});
  Dialog("Go line number");
  Type("12\n");
  Type("?");
  EXPECT_EQ(Caption(), "set() method");
  Menu("&File:Save on&ly:&Text files");
  AgreeToNote();
  EXPECT_EQ(folder_.Read("a.cpp"),
            "int a; //{{{ f\r\nint b;\r\n//}}}\r\nint c;\r\n!int d;\r\n\r\n"
            "//\t//{{{ get() method\r\n//\tint get() {\r\n//\t} //}}}\r\n\r\n"
            "//{{{ set() method\r\n?void set() {\r\n} ///}}}\r\n\r\nint e;\r\n" +
                tail);
}

// The document remembers the forms of its fold lines, their line ends too, for the saves after it is opened again.
TEST_F(Saving, ALineOfCodeAndAFoldMarkStaysOneLineInADocumentOpenedAgain) {
  SaveBehindCodeAsDocument();
  // After the restart the forms of the fold lines can come only from what work.QV has stored.
  Restart();
  Type("x");
  Save();
  EXPECT_EQ(folder_.Read("a.cpp"), "xPROC p () //{{{ p\r\n  SKIP\r\n:\r\n} //}}}\n\r\nend\r\n");
}

// An earlier version kept no forms of fold lines in its documents: the first save takes them from the file.
TEST_F(Saving, ALineOfCodeAndAFoldMarkStaysOneLineInADocumentOfAnEarlierVersion) {
  SaveBehindCodeAsDocument();
  Quit();
  {
    CDocumentFile file;
    ASSERT_EQ(file.Open(folder_.Path("work.QV")), ContainerResult::Ok);
    // Read while work.QV is still the file behind this object; the calls below turn it into
    // old.qv.
    const std::optional<std::string> text = file.ReadText(0);
    ASSERT_TRUE(text);
    // Zero stands for a page without recorded forms.
    for (int i = 0; i < file.root(0).page_count(); ++i) file.root(0).page(i).fold_lines = 0;
    ASSERT_EQ(file.Create(folder_.Path("old.qv")), ContainerResult::Ok);
    ASSERT_EQ(file.Write(), ContainerResult::Ok);
    file.WriteText(*text);
    ASSERT_TRUE(file.Close());
  }
  Start();
  Press({VK_CONTROL, 'O'});
  ChooseFile(folder_.Path("old.qv"));
  Type("x");
  // The file on the disk still has its marks as they were written, so this save can learn the
  // forms from it before replacing it.
  Save();
  EXPECT_EQ(folder_.Read("a.cpp"), "xPROC p () //{{{ p\r\n  SKIP\r\n:\r\n} //}}}\n\r\nend\r\n");
}

// A string that holds a fold mark is saved as it was typed, and the user is told that the file will read otherwise,
// once the file is in place.
TEST_F(Saving, TextThatReadsAsAFoldLineIsSavedAsTypedAndToldOf) {
  const CString path = folder_.Write("a.cpp", "int a;\r\n//{{{ P\r\nint b;\r\n//}}}\r\n");
  Start();
  Press({VK_CONTROL, 'T'});
  ChooseFile(path);
  Press({VK_CONTROL, 'G'});
  Dialog("Go line number");
  Type("3\n");
  ASSERT_EQ(Caption(), "P");
  // An opening mark without a closing one. Read back, the file would have two starts and a single
  // end, so its pages would differ.
  Type("s = \"//{{{\";\n");
  Menu("&File:Save on&ly:&Text files");
  AgreeToNote();
  CDialogBox box = Dialog("Error");
  EXPECT_THAT(box.AllText().str(), HasSubstr("will not give the same pages"));
  // Read while the error box is still open, which proves that the file was written before the user
  // was told.
  EXPECT_EQ(folder_.Read("a.cpp"), "int a;\r\n//{{{ P\r\ns = \"//{{{\";\r\nint b;\r\n//}}}\r\n");
  for (const CString& name : folder_.Names()) EXPECT_FALSE(name.view().ends_with(".tmp")) << name;
  box.Click("OK");
}

// While the object file of its language does not load, a bound file keeps the fold lines of its pages: the save leaves
// it as it is and says why, and the first save after the object file is back writes the edit with them.
TEST_F(Saving, AFileKeepsItsFoldLinesWhileItsLanguageIsMissing) {
  const CString file = "int a;\r\n//{{{  Sub one\r\nint b;\r\n\tint c;\r\n//}}}\r\nint d;\r\n";
  const CString language = app_.Read("cpp.qvo");
  // An object file that is unreadable, empty or gone must lead to the same outcome.
  for (const char* damage : {"garbage\r\n", "", "deleted"}) {
    SCOPED_TRACE(damage);
    folder_.Write("f.cpp", file);
    // Left over from the round before; it would add a question about overwriting.
    RemoveFile(folder_.Path("d.qv"));
    Start();
    Press({VK_CONTROL, 'T'});
    ChooseFile(folder_.Path("f.cpp"));
    Save();
    ChooseFile("d.qv");
    Quit();

    if (damage == std::string_view("deleted")) {
      RemoveFile(app_.Path("cpp.qvo"));
    } else {
      app_.Write("cpp.qvo", damage);
    }
    Restart();
    ExpectBox("Error", "Undefined document " + app_.Path("cpp.qvo").str() + "\n\nThis object file was not loaded",
              "OK");
    // The documents open after the object files.
    Await([this] { return TextWindow() && Caption() == "f.cpp"; });
    Press({VK_CONTROL, VK_HOME});
    Type("X");
    PressSave();
    AgreeToNote();
    CDialogBox box = Dialog("Error");
    EXPECT_THAT(box.AllText().str(), HasSubstr("'" + folder_.Path("f.cpp").str() + "' is not saved"));
    EXPECT_THAT(box.AllText().str(), HasSubstr(app_.Path("cpp.qvo").str() + " does not give now"));
    box.Click("OK");
    // The text file is untouched while the container has taken the edit, so nothing is lost, and
    // the document still counts as modified.
    EXPECT_EQ(folder_.Read("f.cpp"), file);
    EXPECT_EQ(ReadOutline("d.qv"), "Xint a;\r\n{Sub one:int b;\r\n\tint c;\r\n}int d;\r\n");
    ExpectUnsaved("d.qv");

    // Also restores the file for the next round, which starts with the language in working order.
    app_.Write("cpp.qvo", language);
    // Declining loses nothing, because d.qv already holds the "X".
    QuitAnswering("No");
    Start();
    EXPECT_EQ(Caption(), "f.cpp");
    // Nothing is typed in this run, so the pending edit of f.cpp has to be found through the
    // document that was opened again.
    Save();
    EXPECT_EQ(folder_.Read("f.cpp"), "X" + file);
    Quit();
  }
}

// A language that has loaded stays for the run, also when its object file goes, and with it the fold lines.
TEST_F(Saving, ALoadedLanguageOutlastsItsObjectFile) {
  const CString file = "int a;\r\n//{{{  Sub one\r\nint b;\r\n//}}}\r\n";
  folder_.Write("f.cpp", file);
  Start();
  // Deleted after the start but before f.cpp is opened, so the fold marks can come only from the
  // language already in memory.
  RemoveFile(app_.Path("cpp.qvo"));
  Press({VK_CONTROL, 'T'});
  ChooseFile(folder_.Path("f.cpp"));
  Type("X");
  Save();
  ChooseFile("d.qv");
  EXPECT_EQ(folder_.Read("f.cpp"), "X" + file);
  EXPECT_EQ(ReadOutline("d.qv"), "Xint a;\r\n{Sub one:int b;\r\n}");
  Quit();
}

}  // namespace
