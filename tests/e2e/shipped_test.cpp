// What a new user meets first: the tour, the sample and the help.
#include "resources/editor/dialogs/page_properties_ids.h"
#include "resources/editor/dialogs/syntax_ids.h"
#include "tests/e2e/editor.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Drives the installed editor by mouse and keyboard through its shipped documents, object files
// and help, and judges by window captions, by the files a save writes and by the topic the help
// viewer shows. The viewer is a process of its own that outlives a test, so the destructor closes
// one that a failed test has left; otherwise the next test would find the old topic.
class Shipped : public CEditorTest {
 protected:
  ~Shipped() override {
    if (HWND viewer = HelpViewer()) SendMessageA(viewer, WM_CLOSE, 0, 0);
  }

  static HWND HelpViewer() { return FindWindowA("MS_WINHELP", nullptr); }

  // The viewer is another program, and keeps the topic in a child window.
  bool HelpShows(std::string_view heading) {
    // Polls, because the viewer needs time to start and to load. Both windows are looked up anew
    // on each try, and while one is missing the text is empty, which ends with no heading. The
    // comparison takes the first line up to '\r', or the whole text if there is none, and allows
    // other characters before the heading.
    return Await([&] {
      HWND viewer = HelpViewer();
      HWND topic = viewer ? FindWindowExA(viewer, nullptr, "RichEdit20A", nullptr) : nullptr;
      const CString text = topic ? TextOf(topic) : CString();
      return text.view().substr(0, text.view().find('\r')).ends_with(heading);
    });
  }

  // The cell has to lie on the title of a page. The check of the caption reports a wrong cell at
  // this step, before later input lands in the wrong page.
  void Enter(std::string_view page, int column, int row) {
    Click(Cell(column, row));
    EXPECT_THAT(Caption().str(), HasSubstr(page));
  }
  // Goes one page up, so each Enter of a nested page needs its own Leave before the next cell is
  // clicked.
  void Leave() { Press({VK_CONTROL, VK_UP}); }
};

// Does what the tour says, step by step.
TEST_F(Shipped, TheTourIsTrue) {
  AddObjectFile("cpp.qvo");
  Start();
  Menu("&Help:&Five-minute tour");

  Enter("1. Pages", 8, 5);
  Enter("Empty so far", 26, 6);
  Type("Some words");
  Leave();
  Click(Cell(0, 14));
  // From column 0 of row 14, three steps down select the whole rows 14 to 16. Ctrl+Enter then
  // moves them into the new page, which is why "Make tea" holds "Boil the water." without its
  // having been typed.
  for (int line = 0; line < 3; ++line) Press({VK_SHIFT, VK_DOWN});
  Press({VK_CONTROL, VK_RETURN});
  Dialog("new page");
  Type("Make tea");
  Press(VK_RETURN);
  Leave();

  Enter("2. The tree", 8, 6);
  Press(VK_F4);
  for (int line = 0; line < 3; ++line) Press(VK_DOWN);
  Press(VK_RETURN);
  EXPECT_THAT(Caption().str(), HasSubstr("Treasure"));
  Press(VK_F6);
  Leave();

  Enter("3. Bound files", 8, 7);
  Save();
  EXPECT_THAT(app_.Read("hello.c").str(), HasSubstr("/*{{{  Say hello*/\r\nputs("));
  Leave();

  Enter("4. Macros", 8, 8);
  // Puts the caret at column 4, where the call is to be inserted. Its title then begins there, so
  // column 7 of the same row hits it below, and the outline keeps the four blanks before
  // "{Motto:".
  Click(Cell(4, 6));
  Menu("&Page:&Call a macro...");
  Dialog("Macros").Click("Insert");
  Dialog("Note").Click("Ok");
  Save();
  Enter("Motto", 7, 6);

  // The tour is saved in the program's folder, but ReadOutline looks in the scratch folder, so the
  // document is copied across first.
  folder_.Write("readme.qv", app_.Read("readme.qv"));
  const std::string outline = ReadOutline("readme.qv").str();
  EXPECT_THAT(outline, HasSubstr("{Empty so far:Some words}"));
  EXPECT_THAT(outline, HasSubstr("{Make tea:Boil the water.\r\nPour"));
  EXPECT_THAT(outline, HasSubstr("square brackets.\r\n    {Motto:Say it once.\r\n}"));
}

TEST_F(Shipped, TheSampleBringsItsMenu) {
  AddObjectFile("cpp.qvo");
  Start('"' + app_.Path("sample.qv") + '"');
  Save();
  EXPECT_THAT(app_.Read("primes.cpp").str(), StartsWith("//{{{  Banner\r\n// Primes"));
  Menu("S&ample:&Edit this menu");
  EXPECT_THAT(Title().str(), HasSubstr("smpconf.qvo"));
}

// As "Add a menu item" and "Add a language" of the guide to the object language say.
TEST_F(Shipped, TheRecipesWork) {
  // Expects the parent page in front. Ctrl+End makes the new page the last one, F2 sets the type
  // of the page just entered, and Leave returns to the parent so that the next call can start from
  // there.
  const auto new_page = [this](const char* name, int type, const char* text) {
    Press({VK_CONTROL, VK_END});
    Press({VK_CONTROL, VK_RETURN});
    Dialog("new page");
    Type(name);
    Press(VK_RETURN);
    Press(VK_F2);
    Dialog("Page properties").Click(type).Click(IDOK);
    Type(text);
    Leave();
  };
  Start('"' + app_.Path("net.qvo") + '"');
  new_page("Comment", IDC_PAGE_FUNCTION, R"(Text.Write "/* | */", "ac")");
  Enter("Constructor", 3, 6);
  Press({VK_CONTROL, VK_END});
  Type(R"(MainMenu.AddItem "&Edit:Co&mment", "Site.Comment", "Makes a comment")");

  Menu("&File:&Document:&New root");
  Type("Type SQL");
  Press(VK_RETURN);
  new_page("Constructor", IDC_PAGE_CONSTRUCTOR, R"(LanguageID = 100)");
  // No restart follows. The saved object file has to take effect in the running editor, for the
  // list of languages as well as for the new menu item.
  Press({VK_CONTROL, 'S'});

  Menu("&Options:S&yntax highlighting...");
  CDialogBox languages = Dialog("Syntax");
  EXPECT_THAT(languages.Entries(IDC_SYNTAX_LANGUAGES), testing::Contains("SQL"));
  languages.Click(IDCANCEL);
  Menu("&File:&New");
  Press(VK_RETURN);
  Menu("&Edit:Co&mment");
  Type("a");
  EXPECT_EQ(CopyAll(), "/* a */");
}

TEST_F(Shipped, HelpButtonsOpenTheirTopics) {
  const struct {
    const char* menu;
    const char* dialog;
    const char* heading;
    const char* button = "Help";
  } cases[] = {{"&Page:&New page...", "new page", "Making a page"},
               {"&Page:P&roperties...", "Page properties", "Page properties"},
               {"&File:&Document:&Options...", "Document options", "Document options"},
               {"&Options:&Object files...", "Configuration", "Object files"},
               {"&Search:&Find...", "Find", "Finding and replacing"},
               {"&Help:&About Quillvane...", "About", "Introduction", "Introduction"}};
  Start(WriteDocument("a.qv", "@root A"));
  for (const auto& [menu, title, heading, button] : cases) {
    Menu(menu);
    CDialogBox dialog = Dialog(title);
    dialog.Click(button);
    EXPECT_TRUE(HelpShows(heading)) << heading;
    // The viewer has to be gone before the next case, or HelpShows could read the topic of this
    // one. The close of the dialog is merely posted, so the wait below covers both windows.
    SendMessageA(HelpViewer(), WM_CLOSE, 0, 0);
    PostMessageA(dialog.window(), WM_CLOSE, 0, 0);
    Await([&] { return !dialog.IsOpen() && !HelpViewer(); });
    Click(Cell(0, 0));
  }
}

// The two whose dialogs are harder to reach, and the second guide.
TEST_F(Shipped, ScriptsOpenTheOtherTopics) {
  AddScript(
      "@object Mine\n@method Roots [F7]: Application.Help \"contents.hlp\", 2\n"
      "@method Printing [F8]: Application.Help \"contents.hlp\", 6\n"
      "@method Language [F9]: Standard.LanguageHelp");
  Start(WriteDocument("a.qv", "@root A"));
  // F7 to F9 run the methods of the script above; F1 is bound by none of them and has to bring up
  // the user's guide by itself.
  const std::pair<int, const char*> cases[] = {
      {VK_F7, "Roots"}, {VK_F8, "Configuring the printing"}, {VK_F9, "Object Language"}, {VK_F1, "User's Guide"}};
  for (const auto& [key, heading] : cases) {
    Press(key);
    EXPECT_TRUE(HelpShows(heading)) << heading;
    SendMessageA(HelpViewer(), WM_CLOSE, 0, 0);
    Await([] { return !HelpViewer(); });
    Click(Cell(0, 0));
  }
}

}  // namespace
