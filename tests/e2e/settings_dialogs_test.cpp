// The dialogs for the settings of the objects Application and Tree.
#include <string>

#include "krel/system/registry.h"
#include "resources/editor/dialogs/change_shortcut_ids.h"
#include "resources/editor/dialogs/confirmations_ids.h"
#include "resources/editor/dialogs/help_notes_ids.h"
#include "resources/editor/dialogs/page_properties_ids.h"
#include "resources/editor/dialogs/shortcuts_ids.h"
#include "resources/editor/dialogs/text_options_ids.h"
#include "resources/editor/dialogs/tree_options_ids.h"
#include "resources/editor/dialogs/web_browser_ids.h"
#include "tests/e2e/editor.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr int kFontSizeList = 0x472;  // in the system's font dialog

class SettingsDialogs : public CEditorTest {
 protected:
  // Selects the line first, since that can scroll the list, and then double-clicks it by its place
  // on the screen. With entry 12 selected, entry 10 on top and rows 16 high, the click falls at 2
  // * 16 + 3 = 35, just inside the third row. The dialog is returned open and the caller has to
  // close it.
  CDialogBox ChangeShortcut(CDialogBox map, int list, const CString& line) {
    map.Select(list, line);
    const LRESULT row =
        SendMessageA(map.Item(list), LB_GETCURSEL, 0, 0) - SendMessageA(map.Item(list), LB_GETTOPINDEX, 0, 0);
    DoubleClick(ScreenPoint(map.Item(list), 10, row * SendMessageA(map.Item(list), LB_GETITEMHEIGHT, 0, 0) + 3));
    return Dialog("Change shortcut key");
  }
};

TEST_F(SettingsDialogs, AMethodKeepsItsNewShortcutOverARestart) {
  AddScript("@object Mine\n@constructor\n@method Sign: Text.Write \"signed\"");
  Start();
  Menu("&Options:&Shortcuts");
  CDialogBox map = Dialog("Shortcuts map");
  // The first column is the shortcut, empty for Sign so far. After Cancel the same line must be
  // found again, which shows that F9 was not taken.
  CDialogBox change = ChangeShortcut(map, IDC_SHORTCUTS_METHODS, "\tMine\tSign");
  Press(VK_F9);
  change.Click(IDCANCEL);

  CDialogBox again = ChangeShortcut(map, IDC_SHORTCUTS_METHODS, "\tMine\tSign");
  Press(VK_F2);
  again.Click(IDOK);
  EXPECT_THAT(Dialog("Error").AllText().str(), HasSubstr("F2 shortcut is already used"));
  Press(VK_RETURN);
  EXPECT_EQ(again.Text(IDC_SHORTCUT_KEY), "F2");
  // Puts the focus back into the key field after the error box, so that F11 is read as the new
  // shortcut.
  again.Click(IDC_SHORTCUT_KEY);
  Press(VK_F11);
  again.Click(IDOK);
  EXPECT_EQ(map.Entries(IDC_SHORTCUTS_METHODS).back(), "F11\tMine\tSign");
  // Cancel in the map does not undo F11. The change took effect with the OK of the smaller dialog,
  // and the restart shows that it was stored.
  map.Click(IDCANCEL);

  Restart(folder_.Write("a.txt", ""));
  Press(VK_F11);
  EXPECT_EQ(CopyAll(), "signed");
}

TEST_F(SettingsDialogs, APagesShortcutIsClearedThroughItsKeysMap) {
  Start(WriteDocument("a.qv", "@root a [F9]\n@page Other [F11]\n@page Plain\n"));
  Menu("&Page:P&roperties");
  CDialogBox properties = Dialog("Page properties").Click(IDC_PAGE_KEYS_MAP);
  CDialogBox map = Dialog("Shortcuts map");
  EXPECT_EQ(GetWindow(map.window(), GW_OWNER), properties.window());
  // OK without a new key leaves F11 as it is. Clearing F9 on the next line takes the root page off
  // the list, where Plain, having no shortcut, does not appear either.
  ChangeShortcut(map, IDC_SHORTCUTS_PAGES, "F11\ta.qv\tOther").Click(IDOK);
  ChangeShortcut(map, IDC_SHORTCUTS_PAGES, "F9\ta.qv\ta").Click(IDC_SHORTCUT_CLEAR).Click(IDOK);
  EXPECT_THAT(map.Entries(IDC_SHORTCUTS_PAGES), ElementsAre("F11\ta.qv\tOther"));
  map.Click(IDOK);
  // This dialog was opened while the page still had F9, so its OK must not write the old shortcut
  // back.
  properties.Click(IDOK);
  Menu("&File:&Close");
  Dialog("Confirmation").Click("Yes");
  if (HasDialog("Note")) Dialog("Note").Click("Ok");
  EXPECT_EQ(ReadDocument("a.qv")->root(0).page(0).shortcut, 0u);
}

TEST_F(SettingsDialogs, AQuestionCanBeAnsweredOnceAndForAll) {
  const CString file = folder_.Write("a.txt", "");
  Start();
  Menu("&Options:Co&nfirmations");
  CDialogBox dialog = Dialog("Confirmations");
  EXPECT_EQ(dialog.Text(IDC_CONFIRMATIONS_QUESTION(0)), "1. (File) has been modified. Save before closing?");
  EXPECT_EQ(dialog.Text(IDC_CONFIRMATIONS_QUESTION(3)), "4. Delete the page '(Page)' ?");
  dialog.Check(IDC_CONFIRMATIONS_YES(0)).Check(IDC_CONFIRMATIONS_NO(5)).Click(IDOK);
  Menu("&Options:Co&nfirmations");
  // Cancelled, so the Yes given above stays in force and the file is later saved without a
  // question.
  Dialog("Confirmations").Check(IDC_CONFIRMATIONS_NO(0)).Click(IDCANCEL);

  Restart(file);
  Type("saved unasked");
  Menu("&File:&Close");
  EXPECT_EQ(folder_.Read("a.txt"), "saved unasked");
  Menu("&Options:Co&nfirmations");
  EXPECT_TRUE(Dialog("Confirmations").IsChecked(IDC_CONFIRMATIONS_NO(5)));
  Dialog("Confirmations").Check(IDC_CONFIRMATIONS_PROMPT(0)).Click(IDOK);
  EXPECT_EQ(Setting("Application", "Confirmation"), "26,3;60,9;27,9;121,9;119,9;41,9;");
}

TEST_F(SettingsDialogs, ANoteCanBeSilenced) {
  Start();
  Menu("&Options:&Help notes");
  Dialog("help notes").Check(IDC_HELP_NOTES_SAVE, false).Click(IDCANCEL);
  Menu("&Options:&Help notes");
  Dialog("help notes").Check(IDC_HELP_NOTES_MACRO_PAGE, false).Click(IDOK);
  Restart();
  // Just one of the three pairs ends in 0, so the change that was cancelled left no trace.
  EXPECT_EQ(Setting("Application", "Note"), "402,9;401,0;400,9;");
  Menu("&Options:&Help notes");
  EXPECT_FALSE(Dialog("help notes").IsChecked(IDC_HELP_NOTES_MACRO_PAGE));
}

TEST_F(SettingsDialogs, ABrowserIsAskedForUntilOneStarts) {
  // The path has a space, so the command is stored in quotes at the end.
  const CString browser = folder_.Path("my browser.exe");
  // Any program will do that ends at once.
  ASSERT_TRUE(CopyFileA("C:\\windows\\system32\\rundll32.exe", browser.c_str(), TRUE));
  SetSetting("Application", "WebBrowser", "missing.exe");
  Start(folder_.Write("a.html", ""));
  Menu("&Tools:Open file in &browser");
  Dialog("WebBrowser").SetText(IDC_BROWSER_COMMAND, "dropped.exe").Click(IDCANCEL);
  EXPECT_FALSE(HasDialog());

  Menu("&Tools:Open file in &browser");
  EXPECT_EQ(Dialog("WebBrowser").Text(IDC_BROWSER_COMMAND), "missing.exe");
  // The line end confirms the dialog. This program does not start either, so the dialog comes back
  // for the next try.
  Type("also-missing.exe\n");
  CDialogBox dialog = Dialog("WebBrowser").Click(IDC_BROWSER_BROWSE);
  ChooseFile(browser);
  dialog.Click(IDOK);
  Quit();
  EXPECT_EQ(Setting("Application", "WebBrowser"), '"' + browser + '"');
}

TEST_F(SettingsDialogs, TreeOptionsAreAppliedTakenBackAndKept) {
  // Judges by the pixels on the screen, and by more than 1000 of them, so a little red in an icon
  // would not pass for the background.
  const auto tree_is_red = [&] { return Photograph(Find("TreeWinClass")).Count(kRed) > 1000; };
  Start(folder_.Write("a.txt", ""));
  Menu("&Options:T&ree");
  CDialogBox dialog = Dialog("Tree options").Check(IDC_TREE_ICONS, false);
  dialog.Click(IDC_TREE_BACKGROUND_COLOR);
  PickColor(kRed);
  Await([&] { return Photograph(dialog.Item(IDC_TREE_BACKGROUND_COLOR)).Count(kRed) > 100; });
  dialog.Click(IDC_TREE_APPLY);
  Await(tree_is_red);
  // Escape takes back what Apply had shown: the colour goes, and ShowIcons is 1 again although the
  // box was cleared.
  Press(VK_ESCAPE);
  Await([&] { return !tree_is_red(); });
  EXPECT_EQ(ParseInteger(Setting("Tree", "ShowIcons")), 1);

  Menu("&Options:T&ree");
  CDialogBox again = Dialog("Tree options").Check(IDC_TREE_DETAIL_ICONS, false);
  again.Click(IDC_TREE_BACKGROUND_COLOR);
  PickColor(kRed);
  again.Click(IDC_TREE_DETAIL_FONT);
  Dialog("Font").Select(kFontSizeList, "14").Click(IDOK);
  // The spaces keep a size such as 114 from matching.
  EXPECT_THAT(again.Text(IDC_TREE_DETAIL_FONT_NAME).str(), HasSubstr(" 14 "));
  again.Click(IDOK);
  Restart(folder_.Path("a.txt"));
  Await(tree_is_red);
  EXPECT_EQ(ParseInteger(Setting("Tree", "ShowDetailIcons")), 0);
  EXPECT_THAT(Setting("Tree", "DetailFont").str(), HasSubstr(" 14 "));
}

// Another program can name a value with letters that the system's code page lacks. Such a value is not ours: the
// dialogs that list the values of a key pass it over, and leave it as it was.
TEST_F(SettingsDialogs, AValueThatOnlyAWideNameReachesIsLeftAlone) {
  constexpr wchar_t kName[] = L"\x03A9\x0416";
  constexpr wchar_t kText[] = L"another program's";
  const auto key_of = [](const char* below) {
    return OpenRegistryKey(RegistryRoot::CurrentUser, CString("Software\\Varnhol\\Quillvane\\Configuration\\") + below);
  };
  // Reads with the wide function, because the narrow one cannot name this value. The buffer starts
  // as zeros, so a missing value comes out as an empty string and fails the comparison at the end.
  const auto text_in = [&](const char* below) {
    std::wstring text(64, L'\0');
    DWORD size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    const CRegistryKey key = key_of(below);
    RegQueryValueExW(key.handle().ToHKEY(), kName, nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()), &size);
    return std::wstring(text.c_str());
  };
  constexpr const char* kKeys[] = {"Options\\Text", "Options\\Tree", "Objects"};
  SetSetting("Text", "TabSize", "8");
  for (const char* below : kKeys) {
    const CRegistryKey key = key_of(below);
    // The size is in bytes and includes the closing zero, as REG_SZ wants: 18 wide characters, 36
    // bytes.
    ASSERT_EQ(
        RegSetValueExW(key.handle().ToHKEY(), kName, 0, REG_SZ, reinterpret_cast<const BYTE*>(kText), sizeof kText),
        ERROR_SUCCESS)
        << below;
  }
  Start(folder_.Write("a.txt", ""));
  Type("unsaved");

  Menu("&Options:&Text");
  // Apply followed by Cancel must restore the old settings while the foreign value lies among
  // them. Hence TabSize is 8 and ShowIcons 1 below.
  Dialog("Text options").SetText(IDC_TEXT_TAB_SIZE, "3").Click("Apply").Click(IDCANCEL);
  Menu("&Options:T&ree");
  Dialog("Tree options").Check(IDC_TREE_ICONS, false).Click(IDC_TREE_APPLY).Click(IDCANCEL);
  Menu("&Options:&Object files");
  Dialog("Configuration").Click("Ok");
  ExpectNoFault();
  EXPECT_EQ(Setting("Text", "TabSize"), "8");
  EXPECT_EQ(ParseInteger(Setting("Tree", "ShowIcons")), 1);
  EXPECT_FALSE(OpenRegistryKey(RegistryRoot::CurrentUser, "Software\\Varnhol\\Quillvane\\temp001").is_open());
  for (const char* below : kKeys) EXPECT_EQ(text_in(below), kText) << below;
}

}  // namespace
