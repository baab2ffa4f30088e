// The dialogs that belong to no document: About, Configuration, Preferences, the script error report and Welcome.
#include "krel/core/file_name.h"
#include "resources/editor/dialogs/configuration_ids.h"
#include "resources/editor/dialogs/preferences_ids.h"
#include "resources/editor/dialogs/script_error_ids.h"
#include "resources/editor/dialogs/welcome_ids.h"
#include "tests/e2e/editor.h"
#include "tests/support/file_printer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EditorDialogs : public CEditorTest {
 protected:
  CDialogBox Configuration() {
    Menu("&Options:&Object files");
    return Dialog("Configuration");
  }

  CDialogBox Preferences() {
    Menu("&Options:&Preferences");
    return Dialog("Preferences");
  }

  // Needs the Configuration dialog open. The names come in the order of the list, each with a
  // blank behind it, which is why the expected strings end in one.
  CString LoadedFiles() {
    CString names;
    for (const CString& path : Dialog("Configuration").Entries(IDC_CONFIGURATION_FILES)) {
      names += FileNameOf(path) + ' ';
    }
    return names;
  }

  // Returns with the Configuration dialog still open, or with an error box on top of it that the
  // test has to close.
  void Load(const CString& path) {
    Dialog("Configuration").Click("Load new");
    ChooseFile(path);
  }
};

TEST_F(EditorDialogs, AboutShowsTheVersion) {
  Start();
  Menu("&Help:&About");
  EXPECT_THAT(Dialog("About Quillvane").AllText().str(), HasSubstr("Quillvane Version 1.00"));
  Press(VK_RETURN);
  Quit();
}

TEST_F(EditorDialogs, ALoadedFileComesBackAtTheNextStartOnlyAfterOk) {
  const CString extra =
      WriteDocument("extra.qvo", "@title Extra\n@author Me\n@object One\n@constructor\n@object Two\n");
  Start();
  Configuration();
  Load(extra);
  // The list holds full paths, so the file is selected by its path and not by its name.
  CDialogBox dialog = Dialog("Configuration").Select(IDC_CONFIGURATION_FILES, extra);
  EXPECT_THAT(dialog.Entries(IDC_CONFIGURATION_OBJECTS), ElementsAre("One", "Two"));
  EXPECT_EQ(dialog.Text(IDC_CONFIGURATION_TITLE), "Extra");
  EXPECT_EQ(dialog.Text(IDC_CONFIGURATION_AUTHOR), "Me");
  // The file is loaded by now, so the next start shows that loading alone stores nothing.
  dialog.Click("Cancel");

  Restart();
  Configuration();
  EXPECT_EQ(LoadedFiles(), "base.qvo std.qvo net.qvo ");
  Load(extra);
  Dialog("Configuration").Click("Ok");
  Restart();
  Configuration();
  // Order matters here: the new file comes after the standard ones.
  EXPECT_EQ(LoadedFiles(), "base.qvo std.qvo net.qvo extra.qvo ");
}

TEST_F(EditorDialogs, AFileThatCannotBeLoadedChangesNothing) {
  Start();
  Configuration();
  // An object like this loads well from extra.qvo in the test above, so it is the file's name that
  // is refused.
  Load(WriteDocument("HTML.QVO", "@object One\n@constructor\n"));
  EXPECT_THAT(Dialog("Error").AllText().str(), HasSubstr("no longer supports HTML"));
  Press(VK_RETURN);
  Load(WriteDocument("orphan.qvo", "@object One [base=Nobody]\n@constructor\n"));
  // Looks at the frontmost window instead of asking for a title.
  EXPECT_THAT(CDialogBox(*this, Windows().front()).AllText().str(), HasSubstr("Nobody"));
  Press(VK_RETURN);
  // The Configuration dialog has stayed open through both errors, and its list must be as it was.
  EXPECT_EQ(LoadedFiles(), "base.qvo std.qvo net.qvo ");
}

TEST_F(EditorDialogs, RemoveSparesSystemObjectsAndLoadsDerivedFilesAgain) {
  AddScript("@object Own\n@constructor\n");
  AddScript("@object Own\n@constructor\n");
  // The three scripts are script3 to script5. In this one the system object print comes second, so
  // a look at the first object alone would not be enough to forbid the removal.
  AddScript("@object First\n@constructor\n@object print\n@constructor\n");
  Start();
  CDialogBox dialog = Configuration();
  EXPECT_FALSE(dialog.IsEnabled(IDC_CONFIGURATION_REMOVE));
  EXPECT_FALSE(dialog.Select(IDC_CONFIGURATION_FILES, app_.Path("script5.qvo")).IsEnabled(IDC_CONFIGURATION_REMOVE));
  dialog.Select(IDC_CONFIGURATION_FILES, app_.Path("script3.qvo")).Click("Remove").Click("Ok");
  Restart();
  Configuration();
  // script4 stood before script5. It has an object of the same name as the removed file, was
  // loaded again without it, and so has moved to the end.
  EXPECT_EQ(LoadedFiles(), "base.qvo std.qvo net.qvo script5.qvo script4.qvo ");
}

TEST_F(EditorDialogs, EditOpensTheObjectFileAndGivesItTheKeyboard) {
  Start(folder_.Write("a.txt", "a"));
  Configuration().Select(IDC_CONFIGURATION_FILES, app_.Path("std.qvo")).Click("Edit");
  EXPECT_FALSE(HasDialog());
  EXPECT_EQ(Caption(), "Standard");
  // TextWindow is the frontmost one, so the new window must have come up before that of a.txt and
  // taken the keyboard as well.
  EXPECT_EQ(Focus(), TextWindow());
}

TEST_F(EditorDialogs, PreferencesAreStoredByOkOnly) {
  Start();
  // Cancel comes first: the checks at the top of the second round then prove that it changed
  // nothing, neither in the dialog nor for the next one.
  for (const char* button : {"Cancel", "Ok"}) {
    CDialogBox dialog = Preferences();
    // No document is open here. With one open, the same button works, as the test of the other
    // settings shows.
    EXPECT_FALSE(dialog.IsEnabled(IDC_PREFERENCES_DOCUMENT_OPTIONS));
    EXPECT_TRUE(dialog.IsChecked(IDC_PREFERENCES_TOOL_BAR) && dialog.IsChecked(IDC_PREFERENCES_FOLD_MARKS));
    EXPECT_NE(dialog.Text(IDC_PREFERENCES_FAVORITES), folder_.path());
    dialog.Click("Tool bar").Click(IDC_PREFERENCES_FOLD_MARKS).SetText(IDC_PREFERENCES_FAVORITES, folder_.path());
    dialog.Click(button);
  }
  // The word is spelled as the editor stores it. The tree was not touched and keeps its state.
  EXPECT_EQ(Setting("ToolBar", "State"), "Hided");
  EXPECT_EQ(Setting("Tree", "State"), "Visible");

  Restart();
  CDialogBox dialog = Preferences();
  EXPECT_FALSE(dialog.IsChecked(IDC_PREFERENCES_TOOL_BAR) || dialog.IsChecked(IDC_PREFERENCES_FOLD_MARKS));
  EXPECT_EQ(dialog.Text(IDC_PREFERENCES_FAVORITES), folder_.path());
  // Done last, because the helpers reach their dialogs through the menu bar that this takes away.
  dialog.Click("Main menu").Click("Ok");
  EXPECT_EQ(GetMenu(MainWindow()), nullptr);
}

TEST_F(EditorDialogs, PreferencesLeadToTheOtherSettingsAndOwnThem) {
  const CFilePrinter printer;
  Start(folder_.Write("a.txt", "a"));
  CDialogBox preferences = Preferences();
  // In the order of the buttons. Their ids must follow each other without a gap, since the loop
  // just counts up from the first.
  const char* const titles[] = {"Text options",       "Tree options", "Document options", "Syntax highlighting",
                                "Configure printing", "Shortcuts",    "Confirmations",    "help notes"};
  int button = IDC_PREFERENCES_TEXT_OPTIONS;
  for (const char* title : titles) {
    preferences.Click(button++);
    // Owned by Preferences and not by the main window, the dialog stays above the one that it came
    // from.
    EXPECT_EQ(GetWindow(Dialog(title).window(), GW_OWNER), preferences.window()) << title;
    // Closes just the inner dialog; the Escape after the loop closes Preferences.
    Press(VK_ESCAPE);
  }
  Press(VK_ESCAPE);
  Quit();
}

TEST_F(EditorDialogs, AScriptErrorSaysWhereItHappened) {
  AddScript("@object Faulty\n@constructor\n@method Run [F9]\n  a = 1\n  a = \"text\"\n");
  Start(folder_.Write("a.txt", "a"));
  ::Press(VK_F9);
  CDialogBox report = Dialog("Script error");
  EXPECT_THAT(report.Text(IDC_SCRIPT_ERROR_TEXT).str(), HasSubstr("mismatch"));
  EXPECT_EQ(report.Text(IDC_SCRIPT_ERROR_FILE), "script3.qvo");
  EXPECT_EQ(report.Text(IDC_SCRIPT_ERROR_OBJECT), "Faulty");
  EXPECT_EQ(report.Text(IDC_SCRIPT_ERROR_METHOD), "Run");
  EXPECT_EQ(report.Text(IDC_SCRIPT_ERROR_LINE), "2");
  report.Click("Ok");
  Quit();
}

TEST_F(EditorDialogs, WelcomeComesUntilItIsSwitchedOff) {
  // The fixture has switched the dialog off with "1"; an empty value brings it back.
  StoreValue("Configuration\\Options", "NoWelcome", "");
  Start();
  Dialog("Welcome").Click("Ok");
  EXPECT_THAT(Title().str(), HasSubstr("readme.qv"));
  Restart();
  // The dialog has come a second time, since the first Ok left the box checked. Only now is it
  // cleared, and the third start must show nothing.
  Dialog("Welcome").Check(IDC_WELCOME_SHOW_AGAIN, false).Click("Ok");
  Restart();
  EXPECT_FALSE(HasDialog());
}

}  // namespace
