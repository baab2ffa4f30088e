// The real installer, run from a copy of the real medium. Each test has a Wine prefix that nothing has used.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "krel/core/file_system.h"
#include "krel/system/registry.h"
#include "krel/system/shell_link.h"
#include "krel/system/system_services.h"
#include "resources/setup/setup_ids.h"
#include "shell/intro_window.h"
#include "tests/e2e/program.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kProductKey[] = "Software\\Varnhol\\Quillvane";
constexpr char kUninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quillvane";
constexpr char kEditorClass[] = "Quillvane_MainWindowClass";

// A key or value that is not there reads as "(none)", which lets a test compare for absence
// without a separate check.
CString Value(RegistryRoot root, std::string_view path, std::string_view name = {}) {
  return QueryRegistryString(OpenRegistryKey(root, path), name).value_or("(none)");
}

CString ProductKey(std::string_view below) { return CString(kProductKey) + '\\' + below; }

// Asks the registry where the shell keeps the folder, as the path depends on the user and the
// Windows setup. The backslash at the end lets callers append a name directly.
CString ShellFolder(std::string_view name) {
  constexpr char kKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
  return Value(RegistryRoot::CurrentUser, kKey, name) + '\\';
}

// The names come in the order in which the folder lists them, so callers compare them unordered or
// just count them.
std::vector<CString> GroupItems() {
  std::vector<CString> names;
  for (const FileInfo& file : FindFiles(ShellFolder("Programs") + "Quillvane\\*.lnk")) names.push_back(file.name);
  return names;
}

// The shell opens a window on a new group, which would cover what comes next.
void CloseGroupWindow() {
  HWND browser = nullptr;
  // The window appears some time after the installer has ended. While there is none, browser is
  // null and IsWindowVisible is false, so the wait goes on.
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(browser = FindWindowA("ExplorerWClass", nullptr)); }));
  PostMessageA(browser, WM_CLOSE, 0, 0);
  // A posted message returns before the window is gone, and the next step needs the foreground.
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(browser); }));
}

// Drives the installer through its dialogs as a user would. Each test has its own copy of the
// medium, which it may damage, and its own target disk. Begin stops at the folder's dialog so that
// a test can choose the path, End collects the closing message and the exit code, and Install is
// the plain run that other tests start from.
class Installer : public testing::Test {
 protected:
  Installer() { medium_.CopyFilesOf(BUILD_DIR "/medium"); }

  CString Installed(std::string_view name) const { return folder_ + name; }
  CString ReadInstalled(std::string_view name) const { return ReadWholeFile(Installed(name)).value_or("(no file)"); }

  // The entries are values named 1, 2, 3 and so on, and reading stops at the first number that is
  // missing. A gap therefore hides whatever comes after it: without value 4, three names are
  // returned.
  std::vector<CString> ObjectList() const {
    std::vector<CString> names;
    const CRegistryKey key = OpenRegistryKey(RegistryRoot::CurrentUser, ProductKey("Configuration\\Objects"));
    while (const auto path = QueryRegistryString(key, std::to_string(names.size() + 1))) {
      names.push_back(StripCommonPrefix(*path, folder_));
    }
    return names;
  }

  // Up to the folder's dialog.
  CDialogBox Begin(std::string_view button) {
    setup_.Launch(medium_.Path("setup.exe"));
    setup_.Dialog("Quillvane installation").Click(button);
    setup_.Dialog("User's identification").SetText(IDC_SETUP_TEXT, "Ada").Click("Next >");
    setup_.Dialog("Limited Warranty").Click("I Agree");
    return setup_.Dialog("Install");
  }

  // Once the intro's time is up, an editor does not look for its welcome setting again, which an update deletes.
  static void EndIntro(CProgram& editor) {
    editor.Await([&] { return editor.Find(kEditorClass) != nullptr; });
    // Posts the intro's own timer message to the main window, which ends the intro without waiting
    // for its time.
    PostMessageA(editor.Find(kEditorClass), WM_TIMER, CIntroWindow::kTimerId, 0);
    editor.Settle();
  }

  // One that has come in front of the windows of other programs, such as a running editor, where the user sees it. The
  // last box is not one: the shell's window on the new program group may open over it at any time.
  CDialogBox DialogInFront(std::string_view title) {
    const CDialogBox dialog = setup_.Dialog(title);
    // The foreground changes some time after the dialog exists, so this polls. If it fails, the
    // message names the window that is in front instead.
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == dialog.window(); }))
        << title << " is behind " << ClassOf(GetForegroundWindow()) << " " << TextOf(GetForegroundWindow());
    return dialog;
  }

  // The text of the last box, which it closes.
  CString End(std::string_view title = "Note") {
    const CDialogBox box = setup_.Dialog(title);
    // The text has to be read before the box is closed. The exit code is 0 after an error box as
    // well, so only the title and the text tell success from failure.
    const CString text = box.AllText();
    PostMessageA(box.window(), WM_COMMAND, IDOK, 0);
    EXPECT_EQ(setup_.WaitForExit(), 0u);
    return text;
  }

  // Keeps the preset choice of languages and ends with the group's window closed, so that the next
  // program can have the foreground.
  void Install() {
    Begin("Install").SetText(IDC_SETUP_TEXT, folder_).Click("Next >");
    setup_.Dialog("Selective support").Click("Next >");
    EXPECT_THAT(End(), HasSubstr("Quillvane successfully installed!"));
    CloseGroupWindow();
  }

  // Members are destroyed in reverse order: the programs go first, and then the folders that they
  // run from and write to.
  CScratchFolder medium_;
  CScratchFolder disk_;
  // Must be declared after disk_, which it uses. The blanks in both folder names make every
  // command line and registry entry that holds the path depend on correct quoting.
  const CString folder_ = disk_.Path("My Tools\\Quill vane\\");
  CProgram setup_;
  CProgram editor_;
};

TEST_F(Installer, InstallsWhatWasBuiltAndRegistersIt) {
  CDialogBox folder = Begin("Install");
  EXPECT_EQ(folder.Text(IDC_SETUP_TEXT), "C:\\Program Files\\Quillvane");
  // A path of blanks is not accepted, and the next step finds the folder's dialog still being
  // asked.
  folder.SetText(IDC_SETUP_TEXT, "  ").Click("Next >");
  // Leads from a folder next to the disk's back into it. With blanks around it, it must still be
  // registered as the full path in folder_, including the last backslash.
  const CString relative = "..\\" + CString(disk_.NativePath("My Tools").parent_path().filename().string());
  setup_.Dialog("Install").SetText(IDC_SETUP_TEXT, ' ' + relative + "\\My Tools\\Quill vane ").Click("Next >");
  CDialogBox languages = setup_.Dialog("Selective support");
  // Row 0 keeps its preset, and of rows 1 to 11 only row 4 is checked. The list of objects below
  // follows from this choice.
  for (int row = 1; row < 12; ++row) languages.Check(IDC_SETUP_FIRST_OPTIONAL + row, row == 4);
  languages.Click("Next >");
  EXPECT_THAT(End(), HasSubstr("Quillvane successfully installed!"));

  // Walks through the build's output, so a file added to the build is covered without a change
  // here. The comparison is wrapped in EXPECT_TRUE, which makes a failure print the name and not
  // the whole content.
  for (const auto& built : std::filesystem::directory_iterator(BUILD_DIR "/app")) {
    const CString name = built.path().filename().string();
    EXPECT_TRUE(ReadInstalled(name) == ReadWholeFile(built.path().string())) << name;
  }
  // This one comes from the medium itself, and the uninstall command needs it in the installed
  // folder.
  EXPECT_TRUE(ReadInstalled("setup.exe") == medium_.Read("setup.exe"));
  EXPECT_THAT(ObjectList(), ElementsAre("base.qvo", "std.qvo", "net.qvo", "cpp.qvo", "java.qvo", "mat.qvo"));
  EXPECT_EQ(Value(RegistryRoot::CurrentUser, ProductKey("Informations"), "User"), "Ada");
  EXPECT_EQ(Value(RegistryRoot::CurrentUser, ProductKey("Informations"), "Installation_directory"), folder_);
  EXPECT_EQ(Value(RegistryRoot::LocalMachine, kUninstallKey, "UninstallString"), '"' + Installed("setup.exe") + '"');
  EXPECT_THAT(GroupItems(), testing::UnorderedElementsAre("Setup.lnk", "Quillvane.lnk", "C++ Sample.lnk", "Help.lnk",
                                                          "Script help.lnk"));
  // A link may hold the long or the short form of a path, so both sides are brought to the short
  // one.
  EXPECT_EQ(CSystemServices::GetShortPathName(CShellLink().GetTarget(ShellFolder("Desktop") + "Quillvane.lnk").value()),
            CSystemServices::GetShortPathName(Installed("Quillvane.exe")));

  // The extension's key names a class, and the class holds the command that opens a document.
  std::string command =
      Value(RegistryRoot::ClassesRoot, Value(RegistryRoot::ClassesRoot, ".QV") + "\\shell\\open\\command").str();
  // Has to stop the test here, because replace throws when find returns npos.
  ASSERT_THAT(command, HasSubstr("%1"));
  // The name has blanks and a word that starts with a dash, which the editor would take for a
  // switch if the registered command did not quote %1. The title shows whether the whole name
  // arrived.
  const CString document = disk_.Write("My work\\Sample - Copy.qv", ReadInstalled("sample.qv"));
  editor_.Launch(command.replace(command.find("%1"), 2, document));
  editor_.Await(
      [this] { return ToLower(TextOf(editor_.Find(kEditorClass))).str().find("- copy") != std::string::npos; });
}

TEST_F(Installer, AnUpgradeKeepsWhatIsTheUsers) {
  Install();
  // Two changed files with different fates: net.qvo stays in place and gets no backup, while
  // std.qvo is replaced and its changed text goes to the backup folder.
  disk_.Write("My Tools\\Quill vane\\net.qvo", "the site's");
  disk_.Write("My Tools\\Quill vane\\std.qvo", "changed");
  const CRegistryKey options = CreateRegistryKey(RegistryRoot::CurrentUser, ProductKey("Configuration\\Options\\Text"));
  SetRegistryString(options, "TabSize", "3");
  // Stands for a language that the user has removed. The list now ends after three entries, and
  // the upgrade must not fill the gap.
  DeleteRegistryValue(OpenRegistryKey(RegistryRoot::CurrentUser, ProductKey("Configuration\\Objects")), "4");

  // An upgrade offers the folder of the earlier installation and goes from there to its end
  // without asking for languages.
  CDialogBox folder = Begin("Upgrade");
  EXPECT_EQ(folder.Text(IDC_SETUP_TEXT), folder_);
  folder.Click("Next >");
  End();

  EXPECT_EQ(ReadInstalled("net.qvo"), "the site's");
  EXPECT_EQ(ReadInstalled("backup\\net.qvo"), "(no file)");
  EXPECT_EQ(ReadInstalled("backup\\std.qvo"), "changed");
  EXPECT_TRUE(ReadInstalled("std.qvo") == ReadWholeFile(BUILD_DIR "/app/std.qvo"));
  EXPECT_THAT(ObjectList(), ElementsAre("base.qvo", "std.qvo", "net.qvo"));
  EXPECT_EQ(QueryRegistryString(options, "TabSize"), "3");
  EXPECT_EQ(GroupItems().size(), 5u);
}

TEST_F(Installer, AFileThatCannotBeCopiedOrBackedUpStaysAndIsNamed) {
  disk_.Write("My Tools\\Quill vane\\std.qvo", "old std");
  disk_.Write("My Tools\\Quill vane\\cpp.qvo", "old cpp");
  // Makes backup\cpp.qvo a folder with something in it, so no backup file of that name can be
  // written. Without a backup, the old cpp.qvo must not be overwritten.
  disk_.Write("My Tools\\Quill vane\\backup\\cpp.qvo\\in the way", "");
  // Cut to 500 bytes, the packed file can no longer be unpacked, and the old std.qvo must survive
  // the attempt.
  medium_.Write("std.qv_", medium_.Read("std.qv_").view().substr(0, 500));

  Begin("Install").SetText(IDC_SETUP_TEXT, folder_).Click("Next >");
  setup_.Dialog("Selective support").Click("Next >");
  EXPECT_THAT(End("Error"), testing::AllOf(HasSubstr(Installed("std.qvo").str()), HasSubstr("backup\\cpp.qvo"),
                                           Not(HasSubstr("successfully"))));
  EXPECT_EQ(ReadInstalled("std.qvo"), "old std");
  EXPECT_EQ(ReadInstalled("cpp.qvo"), "old cpp");
}

TEST_F(Installer, InstallsIntoTheFolderOfTheMedium) {
  // Source and target of readme.txt are the same file here, and a plain copy would empty it before
  // reading it.
  const CString read_me = medium_.Read("readme.txt");
  Begin("Install").SetText(IDC_SETUP_TEXT, medium_.path()).Click("Next >");
  setup_.Dialog("Selective support").Click("Next >");
  EXPECT_THAT(End(), HasSubstr("Quillvane successfully installed!"));
  EXPECT_EQ(medium_.Read("readme.txt"), read_me);
  EXPECT_TRUE(FileExists(medium_.Path("Quillvane.exe")));
}

TEST_F(Installer, AnIncompleteMediumChangesNothing) {
  // The medium has to be checked as a whole before the first file is copied. Otherwise the files
  // ahead of the missing one would already be in the folder.
  RemoveFile(medium_.Path("basic.hl_"));
  Begin("Install").SetText(IDC_SETUP_TEXT, folder_).Click("Next >");
  EXPECT_THAT(End("Error"), HasSubstr("basic.hl_ is missing from the installation files."));
  EXPECT_THAT(FindFiles(Installed("*")), IsEmpty());
  EXPECT_THAT(ObjectList(), IsEmpty());
}

TEST_F(Installer, AnEditorWithoutItsConfigurationOffersTheQuickReinstall) {
  Install();
  // Keeps the welcome from opening, which would stand between the test and the main window.
  SetRegistryString(CreateRegistryKey(RegistryRoot::CurrentUser, ProductKey("Configuration\\Options")), "NoWelcome",
                    "1");
  // Stays open through the whole test, so that the installer's dialogs have a window of another
  // program to come in front of.
  CProgram running;
  running.Launch('"' + Installed("Quillvane.exe") + '"');
  EndIntro(running);
  // The first editor has read its settings already; the second one starts without any and has to
  // ask.
  DeleteRegistryTree(RegistryRoot::CurrentUser, kProductKey);
  editor_.Launch('"' + Installed("Quillvane.exe") + '"');
  editor_.Dialog("Question").Click("Yes");
  editor_.WaitForExit();

  // The editor started this installer, so the test takes it over by the title of its first dialog.
  // The choice of action and the warranty are skipped.
  setup_.Adopt("User's identification");
  DialogInFront("User's identification").Click("Next >");
  // The registry no longer knows the folder, yet it must be offered.
  EXPECT_EQ(DialogInFront("Install").Text(IDC_SETUP_TEXT), folder_);
  setup_.Dialog("Install").Click("Next >");
  DialogInFront("Selective support").Click("Next >");
  End();

  editor_.Launch('"' + Installed("Quillvane.exe") + '"');
  editor_.Await([this] { return editor_.Find(kEditorClass) != nullptr; });
}

// The installer deletes the keys that the editor holds open, and writes others in their place.
TEST_F(Installer, UpdatingTheRegistryLeavesARunningEditorWithItsEdits) {
  Install();
  SetRegistryString(CreateRegistryKey(RegistryRoot::CurrentUser, ProductKey("Configuration\\Options")), "NoWelcome",
                    "1");
  const CString text = disk_.Write("My work\\a.txt", "old");
  // The path has a blank and is not quoted; the editor joins plain words into one file name.
  editor_.Launch('"' + Installed("Quillvane.exe") + "\" " + text);
  editor_.Await([this] { return editor_.Find("TextWindowsClass") != nullptr; });
  EndIntro(editor_);
  // Not saved yet, so these characters exist only in the editor while the registry is rewritten.
  editor_.Type("new ");

  setup_.Launch('"' + Installed("setup.exe") + "\" UpdateRegistry");
  DialogInFront("Confirmation").Click("Yes");
  DialogInFront("User's identification").Click("Next >");
  DialogInFront("Install").Click("Next >");
  DialogInFront("Selective support").Click("Next >");
  End();
  CloseGroupWindow();

  ASSERT_TRUE(BringToFront(editor_.Find(kEditorClass)));
  // Goes in at the old caret position. The file then reads "new and old", which shows that text,
  // caret and saving have survived.
  editor_.Type("and ");
  editor_.Press({VK_CONTROL, 'S'});
  EXPECT_EQ(disk_.Read("My work\\a.txt"), "new and old");
  EXPECT_EQ(Value(RegistryRoot::CurrentUser, ProductKey("Configuration\\Options\\Text"), "TabSize"), "8.000000");
  // Opens the text options through the menu, which makes the editor use its settings after their
  // keys were replaced.
  editor_.Press({VK_MENU, 'O'});
  editor_.Press('T');
  editor_.Dialog("Text options").Click("Cancel");
  editor_.ExpectNoFault();
}

TEST_F(Installer, UninstallRemovesWhatWasInstalledAndNothingElse) {
  Install();
  disk_.Write("My Tools\\Quill vane\\mine.qv", "my work");
  // Runs the registered command just as it is, so its quoting is tested too. Started from the
  // installed copy, the dialog offers no new installation.
  setup_.Launch(Value(RegistryRoot::LocalMachine, kUninstallKey, "UninstallString"));
  EXPECT_FALSE(setup_.Dialog("Quillvane installation").IsEnabled(IDC_SETUP_INSTALL));
  setup_.Dialog("Quillvane installation").Click("Uninstall");
  setup_.Dialog("Confirmation").Click("Yes");
  EXPECT_EQ(setup_.WaitForExit(), 0u);

  // Even setup.exe is gone, although it was started from this folder. The user's file remains, and
  // with it the folder.
  EXPECT_THAT(FindFiles(Installed("*")), ElementsAre(testing::Field(&FileInfo::name, "mine.qv")));
  EXPECT_THAT(GroupItems(), IsEmpty());
  EXPECT_FALSE(FileExists(ShellFolder("Desktop") + "Quillvane.lnk"));
  EXPECT_FALSE(OpenRegistryKey(RegistryRoot::CurrentUser, kProductKey).is_open());
  EXPECT_FALSE(OpenRegistryKey(RegistryRoot::LocalMachine, kUninstallKey).is_open());
  EXPECT_EQ(Value(RegistryRoot::ClassesRoot, ".QVO"), "(none)");

  RemoveFile(Installed("mine.qv"));
  Install();
  // Given on the command line, the uninstallation runs to its end without a dialog. With the
  // user's file removed, nothing holds the folder, so it must go as well.
  setup_.Launch('"' + Installed("setup.exe") + "\" uninstall");
  EXPECT_EQ(setup_.WaitForExit(), 0u);
  EXPECT_FALSE(FolderExists(folder_));
}

}  // namespace
