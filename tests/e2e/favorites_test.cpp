/*
 * Tests the favorites, which are shortcut files in a folder that the editor offers as a menu.
 * Choose opens that menu and steers by keys alone, so the order of the entries is part of what is
 * tested. Results are looked for in three places: the shortcut files on disk, the window that
 * opens, and the newest entry of the recent files in the registry. After a first start the folder
 * is Favorites beside the program; a setting moves it.
 */
#include <filesystem>

#include "krel/core/file_system.h"
#include "krel/system/registry.h"
#include "krel/system/shell_link.h"
#include "resources/editor/dialogs/add_favorite_ids.h"
#include "shell/commands.h"
#include "shell/editor_registry.h"
#include "tests/e2e/editor.h"

namespace {

using testing::HasSubstr;

class Favorites : public CEditorTest {
 protected:
  // Opens the menu and presses keys in it. Up goes to the last favorite.
  void Choose(std::initializer_list<int> keys) {
    Press({VK_MENU, 'F'});
    Press('V');
    // The keys that follow are meant for the menu and would go to the text if it were not open
    // yet.
    Await([this] { return IsMenuOpen(); });
    for (const int key : keys) Press(key);
  }

  CDialogBox Add() {
    Choose({'A'});
    return Dialog("Add to Favorites");
  }

  // Entry "0" is the file opened last, and "" means that none has been.
  static CString NewestRecentFile() { return StoredValue(kHistoryKey, "0"); }
};

TEST_F(Favorites, AreShortcutsThatOpenFromTheMenuAndItsSubmenus) {
  const CString notes = WriteDocument("My long notes.qv", "@root Notes\ntext\n");
  Start(notes);
  CDialogBox dialog = Add();
  EXPECT_EQ(dialog.Text(IDC_FAVORITE_NAME), "My long notes.qv");
  dialog.SetText(IDC_FAVORITE_NAME, "Cancelled").Click(IDCANCEL);
  EXPECT_FALSE(FileExists(app_.Path(R"(Favorites\Cancelled.lnk)")));
  Add().SetText(IDC_FAVORITE_NAME, "Notes").Click(IDOK);
  EXPECT_EQ(CShellLink().GetDescription(app_.Path(R"(Favorites\Notes.lnk)")), "Quillvane favorite document");

  // With the document closed, its title can only come back through the favorite.
  Menu("&File:&Close");
  // Up from the top of the menu wraps around to its last entry, here the only favorite.
  Choose({VK_UP, VK_RETURN});
  EXPECT_THAT(Title().str(), HasSubstr("My long notes.qv"));
  EXPECT_EQ(NewestRecentFile(), notes);

  const CString plain = folder_.Write("plain.txt", "text");
  std::filesystem::create_directory(app_.NativePath("Favorites/Sub"));
  Restart(plain);
  Add().Click(IDC_FAVORITE_CREATE_IN);
  Dialog("Save As");
  // The ending in capitals has to be recognized as a shortcut too.
  ChooseFile(app_.Path(R"(Favorites\Sub\Plain.LNK)"));
  Await([this] { return !HasDialog(); });
  Menu("&File:&Close");
  // Notes is last and the folder Sub stands above it. Right opens the submenu, and Return takes
  // its first entry.
  Choose({VK_UP, VK_UP, VK_RIGHT, VK_RETURN});
  EXPECT_EQ(Caption(), "plain.txt");
  EXPECT_EQ(NewestRecentFile(), plain);
}

TEST_F(Favorites, ThatLeadNowhereOpenNothing) {
  Start();
  // There are no favorites yet, so the menu could not send this command; the message goes straight
  // to the window.
  SendMessageA(MainWindow(), WM_COMMAND, kCommandFirstFavorite, 0);
  // An Internet shortcut without an address, so there is nothing to open.
  app_.Write(R"(Favorites\Junk.url)", "[InternetShortcut]");
  Choose({VK_UP, VK_RETURN});
  SendMessageA(MainWindow(), WM_COMMAND, kCommandLastFavorite, 0);
  EXPECT_FALSE(HasDialog());

  // The target has to exist while the shortcut is made, and is removed afterwards.
  CShellLink().Create(folder_.Write("gone.txt", ""), app_.Path(R"(Favorites\Gone.lnk)"), "");
  std::filesystem::remove(folder_.NativePath("gone.txt"));
  Choose({'R'});
  // Junk is last, so the second Up reaches Gone. Its target is missing, and the failed attempt
  // must not enter the recent files.
  Choose({VK_UP, VK_UP, VK_RETURN});
  EXPECT_THAT(Dialog("Error").AllText().str(), HasSubstr("gone.txt"));
  Press(VK_RETURN);
  EXPECT_EQ(NewestRecentFile(), "");
}

TEST_F(Favorites, LieInTheFolderOfTheSettingOrElseInTheShells) {
  // Neither folder of this path exists yet; adding the favorite has to make both.
  SetSetting("Application", "FavoriteFolder", folder_.Path(R"(new\place)"));
  const CString file = folder_.Write("a.txt", "");
  Start(file);
  Add().Click(IDOK);
  EXPECT_TRUE(FileExists(folder_.Path(R"(new\place\a.txt.lnk)")));
  Quit();

  SetSetting("Application", "FavoriteFolder", "");
  Start(file);
  Add().Click(IDOK);
  const char key[] = R"(Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)";
  const auto shells = QueryRegistryString(OpenRegistryKey(RegistryRoot::CurrentUser, key), "Favorites");
  // Both the check and the tidying up: this folder is the user's own and outlasts the test.
  EXPECT_TRUE(DeleteFileA((shells.value_or("") + R"(\a.txt.lnk)").c_str()));
}

}  // namespace
