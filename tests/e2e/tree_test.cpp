// The tree under the real mouse and keyboard: opening, folding, popping up and renaming.
#include "tests/e2e/tree_fixture.h"

namespace {

// Unfolded, the rows are first 0, Alpha 1, Inner 2, Beta.c 3, second 4 and Gamma 5. Inner has
// depth 2, the roots 0 and the others 1. Folding Alpha moves the rows after it up by one, which
// the clicks have to allow for.
constexpr char kDocument[] = R"(@root first
@page Alpha
  @page Inner
@page Beta.c [file=other.c]
@root second
@page Gamma
)";

// Clicks rows of the tree by number and depth and checks the page in front, the keyboard focus and
// the saved outline. Row numbers count what the window shows at that moment, so they change with
// folding, deleting and scrolling. Renaming happens in an edit field inside the tree, and input
// goes there only while that field has the focus.
class Tree : public CTreeTest {
 protected:
  int Width() const {
    // The parent is measured, as it is the frame around the tree that widens when it pops up.
    RECT rect{};
    GetWindowRect(GetParent(TreeWindow()), &rect);
    return rect.right - rect.left;
  }

  // Without the first test, no focus and no edit field would both be null and count as a renaming.
  bool IsRenaming() const { return Focus() != nullptr && Focus() == Find("KRELEDIT"); }

  // By the mnemonic of an item in the line's menu.
  void Choose(POINT title, int key) {
    Click(title, MouseButton::Right);
    Press(key);
  }
};

TEST_F(Tree, AClickOnATitleOpensItsPageAndOneOnABoxFolds) {
  Open(kDocument);
  Click(TitleAt(2, 2));
  EXPECT_EQ(Caption(), "Inner");
  // Folds Alpha and leaves the page in front, even though Inner is now out of sight. Gamma thereby
  // moves from row 5 to row 4.
  Click(BoxAt(1, 1));
  EXPECT_EQ(Caption(), "Inner");
  Click(TitleAt(4, 1));
  EXPECT_EQ(Caption(), "Gamma");
  // Unfolds Alpha again, so Beta.c is back in row 3.
  Click(BoxAt(1, 1));
  Click(TitleAt(3, 1));
  EXPECT_EQ(Caption(), "Beta.c");
  EXPECT_EQ(Focus(), TextWindow());
}

TEST_F(Tree, PopsUpForTheKeysAndGivesTheFocusBack) {
  Open(kDocument);
  const int docked = Width();
  const Picture before = Photograph(TreeWindow());
  for (const int cancel : {VK_ESCAPE, VK_F4}) {
    Press(VK_F4);
    EXPECT_GT(Width(), docked);
    // Moves within the tree, so that cancelling has something to take back. The picture of the
    // docked tree has to become the same as before, which may take a moment to be drawn.
    Press(VK_NEXT);
    Press(cancel);
    EXPECT_EQ(Caption(), "first");
    EXPECT_EQ(Focus(), TextWindow());
    Await([&] { return Photograph(TreeWindow()) == before; });
  }

  Press(VK_F4);
  for (const int key : {VK_DOWN, VK_SPACE, VK_RIGHT, VK_DOWN, VK_UP, VK_RETURN}) Press(key);
  EXPECT_EQ(Caption(), "Beta.c");
  EXPECT_EQ(Width(), docked);
  EXPECT_EQ(CopyAll(), "") << "the keys were the tree's";

  Press(VK_F4);
  Click(Cell(70, 5));
  EXPECT_EQ(Width(), docked);
}

TEST_F(Tree, AHiddenOnePopsUpInDetailWithButtonsAndHidesAgain) {
  // Has to be set before the start, which reads it. A hidden tree has no window at all, not just
  // an invisible one.
  SetSetting("Tree", "State", "Hided");
  Open(kDocument);
  EXPECT_EQ(TreeWindow(), nullptr);
  Press({VK_SHIFT, VK_F4});
  RECT client{};
  GetClientRect(MainWindow(), &client);
  EXPECT_EQ(Width(), client.right);

  // The buttons sit in the tree's parent, which is no dialog, but wrapping it as one lets them be
  // clicked by their labels. "Next root" goes to second, and one step down to Gamma.
  CDialogBox buttons(*this, GetParent(TreeWindow()));
  buttons.Click("Next root");
  Press(VK_DOWN);
  buttons.Click("Ok");
  EXPECT_EQ(Caption(), "Gamma");
  EXPECT_EQ(TreeWindow(), nullptr);
  EXPECT_EQ(Focus(), TextWindow());
}

TEST_F(Tree, ASlowClickRenamesInPlace) {
  Open(kDocument);
  Click(TitleAt(0, 0));
  // The field opens with a delay after a click on the page already chosen. If it never came, the
  // typing would change the text instead, so the test ends here.
  ASSERT_TRUE(Await([&] { return IsRenaming(); }));
  Type("dropped");
  Press(VK_ESCAPE);
  EXPECT_EQ(Caption(), "first");

  // Further along the title, so that it makes no double click with the one before.
  Click({TitleAt(0, 0).x + 10, TitleAt(0, 0).y});
  ASSERT_TRUE(Await([&] { return IsRenaming(); }));
  Type("kept\n");
  EXPECT_EQ(Caption(), "kept");
  EXPECT_EQ(Focus(), TextWindow());
}

TEST_F(Tree, ARenameGoesToThePageOnWhichItBeganAndOnlyWhenTheTitleHasChanged) {
  Open(kDocument);
  Choose(TitleAt(3, 1), 'M');
  ASSERT_TRUE(IsRenaming());
  // Confirms the title of Beta.c unchanged. That must not count as a renaming, or the page could
  // lose its link to other.c, which is checked at the end.
  Press(VK_RETURN);

  Choose(TitleAt(2, 2), 'M');
  SetClipboardText(CString(300, 'n'));
  Press({VK_CONTROL, 'V'});
  // Ends the renaming by a click into the text, where another page is in front. The new title
  // still has to go to Inner, cut from 300 characters to 255.
  Click(Cell(0, 0));
  EXPECT_EQ(Saved(), "{Alpha:{" + CString(255, 'n') + ":}\r\n}\r\n{Beta.c:}\r\n");
  EXPECT_EQ(ReadDocument("doc.qv")->root(0).page(3).linked_file, "other.c");
}

// The same rules as in the dialogs: a macro takes neither another macro's name nor that of a page whose text it would
// replace, and a page with text of its own asks before it becomes a call. An empty page becomes one unasked.
TEST_F(Tree, ARenameThatWouldReplaceAPagesTextIsRefusedOrAsked) {
  Open("@root main [file=main.txt]\ntop\n@page Kept\n  own\n@page Empty\n@macro Mac\n  mac\n@macro Two\n  two\n");
  for (const auto& [name, reason] : {std::pair{"kept", "has text of its own"}, {"two", "already used"}}) {
    // Row 3 is the macro Mac. After each refusal its title is as before, so the next name starts
    // from the same place.
    Choose(TitleAt(3, 1), 'M');
    Type(CString(name) + "\n");
    EXPECT_THAT(Dialog("Error").AllText().str(), testing::HasSubstr(reason)) << name;
    Press(VK_RETURN);
  }
  Choose(TitleAt(1, 1), 'M');
  Type("mac\n");
  EXPECT_THAT(Dialog("Question").AllText().str(), testing::HasSubstr("'mac' will call the macro"));
  Dialog("Question").Click(IDNO);
  Choose(TitleAt(2, 1), 'M');
  Type("two\n");
  // Kept has its text after the answer No. The empty page has become a call without a question and
  // shows the text of Two.
  EXPECT_EQ(Saved(), "top\r\n{Kept:own\r\n}\r\n{two:two\r\n}\r\n{Mac:mac\r\n}\r\n{Two:two\r\n}\r\n");
  // The bound file gets the text of the call but not the macro pages themselves, so "mac" does not
  // appear until Kept calls it below.
  EXPECT_THAT(folder_.Read("main.txt").str(), testing::MatchesRegex("top\\s+own\\s+two\\s+"));

  Choose(TitleAt(1, 1), 'M');
  Type("mac\n");
  Dialog("Question").Click(IDYES);
  Save();
  EXPECT_THAT(folder_.Read("main.txt").str(), testing::MatchesRegex("top\\s+mac\\s+two\\s+"));
}

TEST_F(Tree, ANewDocumentOrRootWaitsForItsName) {
  Start();
  Menu("&File:&New");
  Type("one\n");
  EXPECT_EQ(Caption(), "one");
  Menu("&File:&Document:&New root");
  // The field for the new root's title already has the focus, so the name is typed without a
  // click.
  Type("two\n");
  EXPECT_EQ(Caption(), "two");
  Click(TitleAt(0, 0));
  EXPECT_EQ(Caption(), "one");
}

TEST_F(Tree, ATitleThatIsStillBeingTypedIsNotDroppedUnasked) {
  Start();
  Press({VK_CONTROL, 'N'});
  Type("first");
  // The title has not been confirmed yet. It still counts as a change, so closing has to ask, and
  // the second question even names the document by what was typed.
  Menu("&File:&Close");
  Dialog("Confirmation").Click("No");

  Press({VK_CONTROL, 'N'});
  Type("second");
  Press({VK_MENU, VK_F4});
  EXPECT_THAT(Dialog("Confirmation").AllText().str(), testing::HasSubstr("second has been modified"));
}

TEST_F(Tree, FollowsTheDeletionOfPagesAndRoots) {
  Open(kDocument);
  Click(TitleAt(2, 2));
  // Deletes the page around the one in front. Two rows go, so Gamma is now in row 3.
  Choose(TitleAt(1, 1), 'D');
  Dialog("Confirmation").Click("Yes");
  Click(TitleAt(3, 1));
  EXPECT_EQ(Caption(), "Gamma");
  for (int root = 0; root < 2; ++root) {
    // Row 0 both times: once the first root is gone, the second has moved up.
    Choose(TitleAt(0, 0), 'D');
    Dialog("Confirmation").Click("Yes");
  }
  EXPECT_EQ(TextWindow(), nullptr);
  Quit();
}

TEST_F(Tree, ScrollsToTheLastOfManyPagesAndKeepsItsPlaceForEachDocument) {
  CString source = "@root many\n";
  // Enough rows to go beyond 16-bit positions: at 13 pixels each, the last lies about 390000
  // pixels down.
  for (int page = 1; page <= 30000; ++page) source += CString::Format("@page P%d\n", page);
  Open(source + "@root last\n");
  Press(VK_F4);
  CDialogBox(*this, GetParent(TreeWindow())).Click("Next root");
  Press(VK_UP);
  Press(VK_RETURN);
  EXPECT_EQ(Caption(), "P30000");

  Click(TitleAt(0, 1));
  const CString top = Caption();
  // The last root is in row 30001. In a window of 40 rows the top one is then 29962, which is
  // P29962; a tree that had not scrolled to the end would show a lower number.
  EXPECT_THAT(top.str(), testing::StartsWith("P299"));
  // Opens another page, so that the top row found at the end comes from the remembered scroll
  // position and not from the page in front.
  Click(TitleAt(5, 1));
  Menu("&File:&New");
  Press(VK_ESCAPE);
  Menu("&File:&Close");
  Click(TitleAt(0, 1));
  EXPECT_EQ(Caption(), top);
}

}  // namespace
