// Files that another program changes: what the editor takes in, and what it overwrites only when the user says so.
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "krel/core/file_system.h"
#include "resources/editor/dialogs/message_ids.h"
#include "resources/editor/dialogs/page_properties_ids.h"
#include "tests/e2e/editor.h"
#include "tests/support/desktop.h"

namespace {

using testing::HasSubstr;

constexpr char kProject[] = "@foldmarks\n@root a.cpp [file=a.cpp]\none\n@page Inner\n  two\n";

class OutsideChanges : public CEditorTest {
 protected:
  OutsideChanges() { AddObjectFile("cpp.qvo"); }

  void PressSave() {
    Press({VK_CONTROL, 'S'});
    Dialog("Note").Click("Ok");
  }
  void ExpectBox(std::string_view title, const std::string& text, std::string_view button) {
    CDialogBox box = Dialog(title);
    EXPECT_THAT(box.AllText().str(), HasSubstr(text));
    box.Click(button);
  }
  // As another program would, while the user is away.
  void ChangeOutside(std::string_view name, std::string_view text) {
    folder_.Write(name, text);
    folder_.ShiftTime(name, seconds_ahead_ += 10);
  }
  void ComeBack() { SendMessageA(MainWindow(), WM_ACTIVATEAPP, TRUE, 0); }
  // No and Cancel at the question leave the file as another program left it, and Yes overwrites it.
  void ExpectOverwrittenOnlyWithConsent(std::string_view name) {
    const CString theirs = folder_.Read(name);
    for (const char* answer : {"No", "Cancel"}) {
      PressSave();
      ExpectBox("Confirmation", "Overwrite?", answer);
      EXPECT_EQ(folder_.Read(name), theirs);
    }
    PressSave();
    ExpectBox("Confirmation", "Overwrite?", "Yes");
    EXPECT_NE(folder_.Read(name), theirs);
    EXPECT_FALSE(HasDialog());
  }

 private:
  int seconds_ahead_ = 0;
};

TEST_F(OutsideChanges, AnotherStructureIsOverwrittenOnlyWithConsent) {
  Start(WriteDocument("p.qv", kProject));
  Save();
  Quit();
  const CString written = folder_.Read("a.cpp");
  ChangeOutside("a.cpp", written + "//{{{  New\r\nnew\r\n//}}}  \r\nadded\r\n");
  Start(folder_.Path("p.qv"));
  ExpectBox("Confirmation", "modified by another application", "Yes");
  ExpectBox("Error", "The structure in 'a.cpp' has changed", "OK");
  ExpectOverwrittenOnlyWithConsent("a.cpp");
  EXPECT_EQ(folder_.Read("a.cpp"), written);
}

// A root added from a file keeps the file's marks as text, and so takes in a change as text.
TEST_F(OutsideChanges, MarksThatStayedTextTakeInAChange) {
  const CString file = "int a;\r\n//{{{  T\r\nint t;\r\n//}}}\r\nint d;\r\n";
  folder_.Write("y.cpp", file);
  Start(WriteDocument("p.qv", "@foldmarks\n@root Notes\n"));
  Menu("&File:&Document:&Add root from file...");
  ChooseFile(folder_.Path("y.cpp"));
  ASSERT_EQ(Caption(), "y.cpp");
  ChangeOutside("y.cpp", "int a;\r\n//{{{  T\r\nint t;\r\n//}}}\r\nint dd;\r\n");
  ComeBack();
  ExpectBox("Confirmation", "modified by another application", "Yes");
  EXPECT_FALSE(HasDialog());
  EXPECT_EQ(CopyAll(), "int a;\r\n//{{{  T\r\nint t;\r\n//}}}\r\nint dd;\r\n");
}

TEST_F(OutsideChanges, AnUnsavedEditGoesOnlyWhenTheUserSaysSo) {
  Start(WriteDocument("p.qv", kProject));
  Save();
  Type("mine ");
  ChangeOutside("a.cpp", "one\r\n//{{{  Inner\r\ntheirs\r\n//}}}  \r\n");
  ComeBack();
  ExpectBox("Confirmation", "modified by another application", "Yes");
  ExpectBox("Confirmation", "not saved yet", "No");
  EXPECT_THAT(CopyAll().str(), testing::StartsWith("mine one\r\n"));
  ExpectOverwrittenOnlyWithConsent("a.cpp");
  EXPECT_EQ(ReadOutline("p.qv"), "mine one\r\n{Inner:two\r\n}\r\n");

  Type("again ");
  ChangeOutside("a.cpp", "theirs\r\n//{{{  Inner\r\ntheirs\r\n//}}}  \r\n");
  ComeBack();
  ExpectBox("Confirmation", "modified by another application", "Yes");
  ExpectBox("Confirmation", "not saved yet", "Yes");
  EXPECT_THAT(CopyAll().str(), testing::StartsWith("theirs\r\n"));
  Save();
  EXPECT_EQ(ReadOutline("p.qv"), "theirs\r\n{Inner:theirs\r\n}");
  Quit();
}

TEST_F(OutsideChanges, AFileThatOnlyThisDocumentWroteIsBoundAgainWithoutAQuestion) {
  folder_.Write("v.cpp", "somebody's");
  Start(WriteDocument("p.qv", "@root t.cpp [file=t.cpp]\ntext\n"));
  const auto bind = [this](const char* name) {
    Press(VK_F2);
    Dialog("Page properties").SetText(IDC_PAGE_FILE, name).Click(IDOK);
  };
  bind("u.cpp");
  Save();
  bind("v.cpp");
  PressSave();
  // Not another program's change: the page has never read the file.
  ExpectBox("Confirmation", "v.cpp' exists, and was never read into the root 't.cpp'", "Cancel");
  bind("u.cpp");
  Type("+");
  Save();
  EXPECT_FALSE(HasDialog());
  EXPECT_EQ(folder_.Read("u.cpp"), "+text\r\n");
  EXPECT_EQ(folder_.Read("v.cpp"), "somebody's");
  Quit();
}

TEST_F(OutsideChanges, ADocumentThatAnotherProgramWroteIsReplacedOnlyWithConsent) {
  Start(WriteDocument("d1.qv", "@root d1.c [file=d1.c]\nmine\n"));
  Save();
  // Another program writes the document anew, with another root and another text.
  WriteDocument("d1.qv", "@root Theirs\ntheir text\n@root More\nmore\n");
  folder_.ShiftTime("d1.qv", 10);
  const CString theirs = folder_.Read("d1.qv");
  Type("typed ");
  PressSave();
  ExpectBox("Confirmation", "d1.qv' has been modified by another application since it was opened or saved here", "No");
  EXPECT_FALSE(HasDialog());
  // Asked before anything was written: the text file does not hold what their document lacks either.
  EXPECT_EQ(folder_.Read("d1.qv"), theirs);
  EXPECT_EQ(folder_.Read("d1.c"), "mine\r\n");

  PressSave();
  ExpectBox("Confirmation", "Overwrite?", "Yes");
  EXPECT_EQ(ReadOutline("d1.qv"), "typed mine\r\n");
  EXPECT_EQ(ReadDocument("d1.qv")->root_count(), 1);
  Type("again ");
  Save();
  EXPECT_FALSE(HasDialog());
  Quit();
}

// Every question of a save comes before its first file is written: Cancel at the second file's writes nothing, and
// No leaves that file alone.
TEST_F(OutsideChanges, AQuestionAboutALaterFileComesBeforeAnyIsWritten) {
  Start(WriteDocument("d.qv", "@root a.c [file=a.c]\nint a;\n@page Sub [file=b.c]\n  int b;\n"));
  Save();
  const CString a = folder_.Read("a.c");
  const CString document = folder_.Read("d.qv");
  Type("X");
  ChangeOutside("b.c", "theirs\r\n");
  PressSave();
  ExpectBox("Confirmation", "b.c' has been modified by another application", "Cancel");
  EXPECT_FALSE(HasDialog());
  EXPECT_EQ(folder_.Read("a.c"), a);
  EXPECT_EQ(folder_.Read("b.c"), "theirs\r\n");
  EXPECT_EQ(folder_.Read("d.qv"), document);

  PressSave();
  ExpectBox("Confirmation", "b.c' has been modified by another application", "No");
  EXPECT_FALSE(HasDialog());
  EXPECT_EQ(folder_.Read("a.c"), "X" + a);
  EXPECT_EQ(folder_.Read("b.c"), "theirs\r\n");
  EXPECT_EQ(ReadOutline("d.qv"), "Xint a;\r\n{Sub:int b;\r\n}\r\n");
  Quit();
}

// A bound file that another program deleted is not written again unasked, as a branch switch may have removed it.
TEST_F(OutsideChanges, AFileThatAnotherProgramDeletedIsWrittenAgainOnlyWithConsent) {
  Start(WriteDocument("d.qv", "@root Notes\nnotes\n@page Lib [file=lib.c]\n  lib text\n"));
  Save();
  const CString lib = folder_.Read("lib.c");
  ASSERT_TRUE(RemoveFile(folder_.Path("lib.c")));
  Type("typed ");
  PressSave();
  ExpectBox("Confirmation", "lib.c' has been deleted by another application", "No");
  EXPECT_FALSE(HasDialog());
  EXPECT_FALSE(FileExists(folder_.Path("lib.c")));
  EXPECT_EQ(ReadOutline("d.qv"), "typed notes\r\n{Lib:lib text\r\n}\r\n");

  // Still modified, the page asks again.
  PressSave();
  ExpectBox("Confirmation", "lib.c' has been deleted by another application", "Yes");
  EXPECT_FALSE(HasDialog());
  EXPECT_EQ(folder_.Read("lib.c"), lib);
  Type("again ");
  Save();
  EXPECT_FALSE(HasDialog());
  EXPECT_EQ(folder_.Read("lib.c"), lib);
  Quit();
}

// The runtime saves a loaded object file when a save unloads it: that is the editor's own write, and no other
// program's, which is asked about.
TEST_F(OutsideChanges, ALoadedObjectFileThatAnotherProgramWroteIsReplacedOnlyWithConsent) {
  AddScript("@object Own\n@constructor\n");
  const CString name = FindFiles(app_.Path("script*.qvo")).at(0).name;
  Start(app_.Path(name));
  Type("mine ");
  Press({VK_CONTROL, 'S'});
  Settle();
  EXPECT_FALSE(HasDialog());
  const CString saved = app_.Read(name);
  EXPECT_THAT(saved.str(), HasSubstr("mine "));

  app_.Write(name, saved);
  app_.ShiftTime(name, 10);
  Type("typed ");
  Press({VK_CONTROL, 'S'});
  ExpectBox("Confirmation", "has been modified by another application since it was opened or saved here", "No");
  EXPECT_FALSE(HasDialog());
  EXPECT_EQ(app_.Read(name), saved);
  Press({VK_CONTROL, 'S'});
  ExpectBox("Confirmation", "Overwrite?", "Yes");
  Settle();
  EXPECT_FALSE(HasDialog());
  EXPECT_THAT(app_.Read(name).str(), HasSubstr("mine typed "));
  Quit();
}

// A long name takes more lines than the box has at first: it grows, and shows them all above its buttons.
TEST_F(OutsideChanges, AQuestionShowsAllOfALongName) {
  const std::string name =
      "the notes of the whole team for the release of the year and of the one after it, kept "
      "by all of us in one place so that nobody loses them.qv";
  Start(WriteDocument(name, "@root Notes\nmine\n"));
  Save();
  WriteDocument(name, "@root Theirs\ntheir text\n");
  folder_.ShiftTime(name, 10);
  Type("typed ");
  PressSave();
  CDialogBox box = Dialog("Confirmation");
  const HWND text = box.Item(IDC_MESSAGE_TEXT);
  RECT room;
  GetClientRect(text, &room);
  RECT needed = room;
  // The font of the dialog's template; the dialog's own handle means nothing in this process.
  const HDC dc = GetDC(text);
  const HFONT font = CreateFontA(-MulDiv(8, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
  const HGDIOBJ before = SelectObject(dc, font);
  DrawTextA(dc, box.Text(IDC_MESSAGE_TEXT).c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, before);
  DeleteObject(font);
  ReleaseDC(text, dc);
  EXPECT_LE(needed.bottom, room.bottom);
  RECT text_box;
  RECT button;
  GetWindowRect(text, &text_box);
  GetWindowRect(box.Item(IDC_MESSAGE_BUTTON_1), &button);
  EXPECT_LE(text_box.bottom, button.top);
  box.Click("No");
  QuitAnswering("No");
}

// As if a hundred saves were running in the folder, each holding its temporary file.
TEST_F(OutsideChanges, ASaveThatFindsNoTemporaryFileSaysWhy) {
  Start(WriteDocument("p.qv", kProject));
  Save();
  const CString saved = folder_.Read("a.cpp");
  std::vector<FileStream> running;
  for (int number = 1; number <= 100; ++number) {
    running.push_back(OpenFileStream(folder_.Path(CString::Format("~qv%i.tmp", number)), FileMode::CreateNew));
  }
  Type("mine ");
  PressSave();
  ExpectBox("Error", "could not make one there that it can hold", "Cancel");
  // The document itself, which the editor writes all the same, since it is then the only place of the edit.
  ExpectBox("Error", "could not make one there that it can hold", "OK");
  EXPECT_EQ(folder_.Read("a.cpp"), saved);

  running.clear();
  Save();
  EXPECT_FALSE(HasDialog());
  EXPECT_THAT(folder_.Read("a.cpp").str(), testing::StartsWith("mine one"));
  Quit();
}

int NumberFromEnvironment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : otherwise;
}

// As another program writes a file: in place, and again while the system refuses for a moment. Returns the refusals.
int WriteInPlace(const CString& path, std::string_view text) {
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  for (int refusals = 0;; ++refusals) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      DWORD written = 0;
      EXPECT_TRUE(WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr));
      CloseHandle(file);
      return refusals;
    }
    Sleep(1);
  }
}

// In each round another program writes the file once, at a random moment around the save that replaces it, and in
// every other round the editor is killed at a random moment of the save. The other program's text must stay in the
// file until the user says otherwise, and be offered to the user. QUILLVANE_SEED and QUILLVANE_ROUNDS make other and
// longer runs.
TEST_F(OutsideChanges, AWriteAroundASaveIsNeverTakenForTheEditorsOwn) {
  const int rounds = NumberFromEnvironment("QUILLVANE_ROUNDS", 12);
  std::mt19937 random(NumberFromEnvironment("QUILLVANE_SEED", 1));
  std::map<std::string, int> outcomes;
  std::string source = "@foldmarks\n@root a.txt [file=a.txt]\n";
  for (int line = 0; line < 20000; ++line) source += std::string(60, 'a') + '\n';
  Start(WriteDocument("p.qv", source));
  Save();
  for (int round = 0; round < rounds && !HasFailure(); ++round) {
    const bool kill = round % 2 == 1;
    const int write_after = std::uniform_int_distribution(0, 60)(random);
    const int kill_after = std::uniform_int_distribution(0, 60)(random);
    SCOPED_TRACE(testing::Message() << "round " << round << ", written after " << write_after << " ms"
                                    << (kill ? ", killed" : ""));
    const std::string theirs = "theirs " + std::to_string(round) + std::string(round % 50, '.');
    Press({VK_CONTROL, VK_HOME});
    Type("mine ");
    Press({VK_CONTROL, 'S'});
    ASSERT_TRUE(Dialog("Note").IsOpen());
    ::Press(VK_RETURN);
    int refusals = 0;
    std::thread writer([&] {
      Sleep(write_after);
      refusals = WriteInPlace(folder_.Path("a.txt"), theirs);
    });
    if (kill) {
      Sleep(kill_after);
      Kill();
    }
    writer.join();

    std::string outcome = kill ? "killed, " : "";
    if (refusals > 0) outcome += "written when the file was free, ";
    if (kill) {
      Start(folder_.Path("p.qv"));
    } else {
      Settle();
      while (HasDialog()) {
        CDialogBox box = Dialog("");
        const std::string text = box.AllText().str();
        ASSERT_THAT(text, testing::AnyOf(HasSubstr("Overwrite?"), HasSubstr("Unable to save")));
        outcome += text.find("Overwrite?") != std::string::npos ? "asked at the save, " : "retried, ";
        box.Click(text.find("Overwrite?") != std::string::npos ? "No" : "Retry");
      }
      ComeBack();
    }
    EXPECT_EQ(folder_.Read("a.txt"), theirs);
    // Taken in, so that the next round starts in step.
    ExpectBox("Confirmation", "Update in document?", "Yes");
    if (HasDialog("Confirmation")) ExpectBox("Confirmation", "not saved yet", "Yes");
    EXPECT_THAT(CopyAll().str(), testing::StartsWith(theirs));
    ++outcomes[outcome + "offered again"];
  }
  for (const auto& [outcome, count] : outcomes) std::cout << count << " x " << outcome << '\n';
}

}  // namespace
