// The editor in the hands of a random user. It must meet no fault and leak no handle, and whatever it saves must be
// sound. The variables QUILLVANE_SEED and QUILLVANE_ROUNDS make other and longer runs.
#include <climits>
#include <cstdlib>
#include <regex>

#include "document/text/byte_scan.h"
#include "krel/core/file_name.h"
#include "krel/core/file_system.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "tests/e2e/random_user.h"
#include "tests/support/handle_counts.h"
#include "tools/make_document/document_source.h"

namespace {

constexpr int kStepsPerRound = 150;
constexpr int kRoundsPerDocument = 3;

constexpr char kDocument[] = R"(@foldmarks
@configuration private.qvo
@root a.cpp [file=a.cpp]
@page Inner [F7]
  int one; /* a comment
  @page Deep
    two	three
    @page Deeper
      four
  that ends */ "a string"
@macro Twice
  said twice
  @page In macro
    five
int @<Twice> a @<$Date> b
@page b.cpp [file=b.cpp, F8]
  six @<Twice>
  @page Off [disabled]
    seven
  @page Shut [folded]
    @page Hidden
      eight
last
@root c.txt [file=c.txt, F9]
c.txt
@page Other
  nine
)";

// Brings back the panes, which random clicks hide more often than they show them.
constexpr char kTidyObject[] = R"(@object Tidy
@method Panes [F11]
  Application.SetState "MainMenu", "Visible"
  Application.SetState "ToolBar", "Visible"
  Application.SetState "Tree", "Visible"
)";

constexpr char kPrivateObject[] = R"(@object Private
@constructor
  Word = "word"
  MainMenu.AddItem "Pri&vate:&Write", "Private.Write", "Writes"
@destructor: MainMenu.DelItem "Private"
@method Write [Ctrl+F6]: Text.Write Word + "<|>", "ac"
)";

// What takes away, or puts aside, something that a caller of the script may still be working on.
constexpr const char* kUpheavals[] = {"File.Close",
                                      "File.Close",
                                      "File.New",
                                      "File.Save",
                                      "File.NewRoot",
                                      "File.Members",
                                      "File.Activate 0",
                                      "File.Open \"private.qvo\"",
                                      "File.Open \"a.cpp\"",
                                      "Page.Delete 0",
                                      "Page.Delete 1",
                                      "Page.Delete 2",
                                      "Page.Delete 65536",
                                      "Page.Show 1",
                                      "Page.Show 2",
                                      "Page.Show 65536",
                                      "Page.Rename 1",
                                      "Page.Explode",
                                      "Page.Parent",
                                      "Page.NewView",
                                      "Page.New",
                                      "Page.Attributes",
                                      "Text.SelectAll",
                                      "Text.DeleteLine",
                                      "Text.Enter",
                                      "Text.Replace",
                                      "Block.Cut",
                                      "Block.Paste",
                                      "Tree.Select",
                                      "Tree.CancelSelect",
                                      "ContextMenu.ForTree",
                                      "Application.Message \"wait\"",
                                      "Application.Quit"};

// The methods that the editor calls in the middle of its own work, as far as their usual part goes.
constexpr const char* kHooks[] = {
    "@object Block\n@method Delete\n  .Delete\n",
    "@object Block\n@method ReadFrom\n  .ReadFrom %1\n",
    "@object Text\n@method Write\n  .Write %1, %2\n",
    "@object Text\n@method EvLeftButtonClick\n  .EvLeftButtonClick\n",
    "@object Tree\n@method EvLeftButtonClick\n  Open GetPageIndex\n",
    "@object File\n@method Open\n  .Open %1\n",
    "@object Other\n@constructor\n",
    "@object Other\n@destructor\n",
};

int NumberFromEnvironment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : otherwise;
}

std::string ShippedSource(std::string_view name) {
  return ReadWholeFile(CString(SOURCE_DIR "/resources/objects/") + name + ".txt").value_or("").str();
}

int CountOwnLines(const CRootRecord& root, int page, std::string_view text) {
  int lines = 0;
  int start = root.page(page).start();
  for (int child = page + 1; child < root.SubtreeEnd(page); child = root.SubtreeEnd(child)) {
    lines += CountLineEnds(text.substr(start, root.page(child).marker() - start));
    start = root.page(child).end();
  }
  return lines + CountLineEnds(text.substr(start, root.page(page).end() - start));
}

// Opening it has checked that the pages form a tree, and that the windows name pages.
void ExpectSound(const CString& path) {
  SCOPED_TRACE(path.str());
  CDocumentFile document;
  ASSERT_EQ(document.Open(path), ContainerResult::Ok);
  for (int index = 0; index < document.root_count(); ++index) {
    const CRootRecord& root = document.root(index);
    const std::optional<std::string> text = document.ReadText(index);
    ASSERT_TRUE(text);
    ASSERT_EQ(root.page(0).range(), (TextRange{0, Length(*text)}));
    for (int page = 0; page < root.page_count(); ++page) {
      EXPECT_EQ(root.page(page).line_count, CountOwnLines(root, page, *text)) << root.page(page).title;
    }
  }
}

struct Handles {
  int gdi;
  int user;
};

class RandomUse : public CEditorTest {
 protected:
  RandomUse() {
    DisarmCommands();
    AddObjectFile("cpp.qvo");
    AddScript(kTidyObject);
    const std::string menus = ShippedSource("std.qvo");
    const std::regex item(R"re(MainMenu\.AddItem "(&[^"<]*)")re");
    for (auto match = std::sregex_iterator(menus.begin(), menus.end(), item); match != std::sregex_iterator();
         ++match) {
      user_.menu_paths.push_back(match->str(1));
    }
  }

  ~RandomUse() override {
    if (HasFailure()) std::printf("With the seed %d, the last steps were:\n%s", seed_, user_.Diary().c_str());
  }

  void Run(const std::function<CString()>& private_object) {
    const int rounds = NumberFromEnvironment("QUILLVANE_ROUNDS", 4);
    CString source;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
      if (!IsRunning()) StartEditor();
      if (round % kRoundsPerDocument == 0) WriteFiles(source = private_object());
      SCOPED_TRACE(testing::Message() << "round " << round << ", with the private object file\n" << source);
      OpenDocument();
      OpenMoreWindows();
      for (int step = 0; step < kStepsPerRound && IsInUse(); ++step) user_.Step();
      SaveAndCloseAll();
      CheckFiles();
      if (IsInUse()) CheckHandles();
    }
  }

  void LeaveOutOfMenus(const char* pattern) {
    const std::regex left_out(pattern);
    std::erase_if(user_.menu_paths, [&](const CString& path) { return std::regex_search(path.str(), left_out); });
  }

  // Every menu item is chosen and cancelled.
  Handles HandlesAfterTour() {
    WriteFiles(kPrivateObject);
    OpenDocument();
    for (const CString& path : user_.menu_paths) {
      if (!HasDocuments()) OpenDocument();
      Press(VK_F7);
      Press({VK_SHIFT, VK_RIGHT});
      user_.OpenMenuPath(path);
      user_.Dismiss();
    }
    SaveAndCloseAll();
    return CountHandles();
  }

  const int seed_ = NumberFromEnvironment("QUILLVANE_SEED", 1);
  CRandomUser user_{*this, static_cast<unsigned>(seed_)};

 private:
  // The editor gets system objects that start no other program.
  void DisarmCommands() {
    const std::regex harmful(R"((return)? \.(Execute|BatchExecute|WebBrowse|Help|Favorites|SetCurrentDirectory)\b.*)");
    ASSERT_FALSE(
        MakeDocument(std::regex_replace(ShippedSource("base.qvo"), harmful, " return 0"), app_.Path("base.qvo")));
  }

  // False after a failure, and when the user has ended the editor.
  bool IsInUse() {
    if (MainWindow() || HasFailure()) return !HasFailure();
    EXPECT_EQ(WaitForExit(), 0u);
    return false;
  }

  bool HasDocuments() const {
    return std::ranges::any_of(WindowsBelow(MainWindow()),
                               [](HWND each) { return ClassOf(each) == "TextWindowsClass"; });
  }

  void Post(int command) {
    PostMessageA(MainWindow(), WM_COMMAND, command, 0);
    Settle();
  }

  void WriteFiles(const CString& private_object) {
    for (const CString& name : folder_.Names()) RemoveFile(folder_.Path(name));
    WriteDocument("p.qv", kDocument);
    WriteDocument("private.qvo", private_object);
  }

  // The private file may be among those of the start by now, where a menu of its scripts would have no keyboard yet.
  void StartEditor() {
    WriteDocument("private.qvo", kPrivateObject);
    Start();
    first_handles_.reset();
  }

  void OpenDocument() {
    user_.Dismiss();
    Press(VK_F11);
    const ATOM path = GlobalAddAtomA(folder_.Path("p.qv").c_str());
    SendMessageA(MainWindow(), kMessageHandOver, 0, path);
    GlobalDeleteAtom(path);
    Settle();
  }

  void OpenMoreWindows() {
    for (const int page_key : {VK_F7, VK_F8}) {
      user_.Dismiss();
      Press(page_key);
      user_.OpenMenuPath("&Window:&New view");
    }
    user_.OpenMenuPath("&Window:Tile &vertically");
  }

  // Only the first few are saved, since the scripts of an object file may open another document each time.
  void SaveAndCloseAll() {
    constexpr int kMostSaved = 5;
    constexpr int kMostDocuments = 50;
    for (int closed = 0; IsInUse(); ++closed) {
      user_.Dismiss();
      if (!HasDocuments()) return;
      ASSERT_LT(closed, kMostDocuments);
      StoreValue("Configuration\\Options\\Application", "Confirmation", "");
      if (closed < kMostSaved) Post(kCommandSave);
      if (HasDialog("Note")) Press(VK_RETURN);
      user_.Dismiss();
      Post(kCommandClose);
      if (HasDialog("Confirmation")) Press({VK_MENU, 'N'});
    }
  }

  void CheckFiles() const {
    for (const CString& name : folder_.Names()) {
      EXPECT_NE(FileExtensionOf(name), ".tmp");
      if (ToLower(FileExtensionOf(name)).view().starts_with(".qv")) ExpectSound(folder_.Path(name));
    }
  }

  // Wine's file dialog leaves one handle behind each time.
  Handles CountHandles() const { return {CountGdiHandles(process()), CountUserHandles() - user_.file_dialog_count()}; }

  // Without a document the editor holds the same handles each time. Wine keeps some once it has needed them.
  void CheckHandles() {
    constexpr Handles kKeptByWine = {250, 60};
    const Handles now = CountHandles();
    std::printf("Handles: %d GDI, %d USER\n", now.gdi, now.user);
    std::fflush(stdout);
    if (!first_handles_) first_handles_ = now;
    EXPECT_LE(now.gdi, first_handles_->gdi + kKeptByWine.gdi);
    EXPECT_LE(now.user, first_handles_->user + kKeptByWine.user);
  }

  std::optional<Handles> first_handles_;
};

TEST_F(RandomUse, OfADocument) {
  LeaveOutOfMenus("E&xit|&Object files|Hide &menu|&Full screen");
  Run([] { return kPrivateObject; });
}

// What Wine keeps, it takes once. A leak shows in every tour.
TEST_F(RandomUse, NoMenuItemLeaksAHandle) {
  LeaveOutOfMenus("E&xit|Hide &menu");
  Start();
  Handles before = HandlesAfterTour();
  Handles least_growth = {INT_MAX, INT_MAX};
  for (int tour = 0; tour < 3 && std::max(least_growth.gdi, least_growth.user) > 0; ++tour) {
    const Handles after = HandlesAfterTour();
    least_growth = {std::min(least_growth.gdi, after.gdi - before.gdi),
                    std::min(least_growth.user, after.user - before.user)};
    before = after;
  }
  EXPECT_LE(least_growth.gdi, 0);
  EXPECT_LE(least_growth.user, 0);
}

// The user also edits and saves the object files that are loaded, so scripts may well be wrong.
TEST_F(RandomUse, OfScriptsThatUpsetTheirCallers) {
  Tolerate("Script error");
  user_.document_names.push_back("private.qvo");
  const auto upheavals = [this] {
    CString lines;
    for (int count = 1 + user_.Below(3); count > 0; --count) lines += CString("  ") + user_.OneOf(kUpheavals) + '\n';
    return lines;
  };
  Run([&] {
    CString source = kPrivateObject;
    for (const char* key : {"F5", "Shift+F5", "Ctrl+F5"}) {
      source += CString::Format("@method Key%d [%s]\n", source.GetLength(), key) + upheavals();
    }
    source += user_.OneOf(kHooks);
    return source + upheavals();
  });
}

}  // namespace
