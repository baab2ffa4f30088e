// The Find and Replace dialogs.
#include "resources/editor/dialogs/find_ids.h"
#include "tests/e2e/editor.h"

namespace {

using testing::HasSubstr;

// The numbers tell the hits apart: 1 and 3 are in the text of First itself, 2 in its page and 4 in
// the other root. The scopes therefore have 2, 3 and 4 hits.
constexpr char kTwoRoots[] = R"(
@root First
cat 1
@page Inner
  cat 2
cat 3
@root Second
cat 4
)";

class Finding : public CEditorTest {
 protected:
  CDialogBox OpenFind() {
    Menu("&Search:&Find");
    return Dialog("Find");
  }

  // Sets the scope and the origin each time, because the dialog remembers its last choices and a
  // test may open it more than once.
  CDialogBox OpenReplace(const CString& text, const CString& replacement, const CString& scope = "Current root") {
    Menu("&Search:&Replace");
    return Dialog("Replace")
        .SetText(IDC_FIND_TEXT, text)
        .SetText(IDC_FIND_REPLACEMENT, replacement)
        .Select(IDC_FIND_SCOPE, scope)
        .Check(IDC_FIND_FROM_BEGINNING);
  }

  // Return closes the box, which gives the dialog beneath it back to the test.
  void ExpectReport(const char* text) {
    EXPECT_THAT(Dialog("Information").AllText().str(), HasSubstr(text));
    Press(VK_RETURN);
  }

  // Ctrl+S has to reach the editor, so the dialog must be gone first. The assertion leaves only
  // this function; the test itself goes on.
  void CloseAndSave() {
    Press(VK_ESCAPE);
    ASSERT_FALSE(HasDialog());
    Save();
  }

  // Both roots in one string, so that a replacement outside the scope shows up as well.
  CString BothRoots() const { return ReadOutline("a.qv") + '|' + ReadOutline("a.qv", 1); }
};

struct ScopeCase {
  const char* scope;
  int hits;
  // The outcome when "dog" is typed over the last hit alone, and below it the one when every hit
  // in the scope is replaced.
  const char* last_replaced;
  const char* all_replaced;
};

class FindingInScope : public Finding, public testing::WithParamInterface<ScopeCase> {};

// The order counts: a later test takes the entry for the current root by its index, 1.
const ScopeCase kScopes[] = {
    {"Local", 2, "cat 1\r\n{Inner:cat 2\r\n}\r\ndog 3\r\n|cat 4\r\n",
     "dog 1\r\n{Inner:cat 2\r\n}\r\ndog 3\r\n|cat 4\r\n"},
    {"Current root", 3, "cat 1\r\n{Inner:cat 2\r\n}\r\ndog 3\r\n|cat 4\r\n",
     "dog 1\r\n{Inner:dog 2\r\n}\r\ndog 3\r\n|cat 4\r\n"},
    {"Whole document", 4, "cat 1\r\n{Inner:cat 2\r\n}\r\ncat 3\r\n|dog 4\r\n",
     "dog 1\r\n{Inner:dog 2\r\n}\r\ndog 3\r\n|dog 4\r\n"},
};

// Found by the test library through the argument's type, so it must stay in the same namespace.
// Without it, a failure would show the bytes of the struct.
void PrintTo(const ScopeCase& scope, std::ostream* stream) { *stream << scope.scope; }

INSTANTIATE_TEST_SUITE_P(Each, FindingInScope, testing::ValuesIn(kScopes));

// By keys alone: the dialog has to keep the keyboard while the hits take it from page to page and from root to root.
TEST_P(FindingInScope, WalksTheHitsAndLeavesTheLastOneSelected) {
  Start(WriteDocument("a.qv", kTwoRoots));
  CDialogBox find = OpenFind().Select(IDC_FIND_SCOPE, GetParam().scope);
  // Alt+B has the search start at the beginning, and Alt+S takes the keyboard to the text field
  // for the typing.
  Press({VK_MENU, 'B'});
  Press({VK_MENU, 'S'});
  Type("cat");
  for (int hit = 0; hit < GetParam().hits; ++hit) {
    Press(VK_RETURN);
    ASSERT_FALSE(HasDialog("Information")) << hit;
    // The first hit must move the origin to the caret, or each Return would find "cat 1" again.
    EXPECT_TRUE(find.IsChecked(IDC_FIND_FROM_CARET) && !find.IsChecked(IDC_FIND_FROM_BEGINNING));
  }
  // One press more than there are hits: the search must end with a report and not start over.
  Press(VK_RETURN);
  ExpectReport("Cannot find string 'cat'");
  EXPECT_EQ(find.Text(IDC_FIND_TEXT), "cat");
  Press(VK_ESCAPE);
  // The report has left the last hit selected, so typing replaces just that one.
  Type("dog");
  CloseAndSave();
  EXPECT_EQ(BothRoots(), GetParam().last_replaced);
}

TEST_P(FindingInScope, ReplacesOneHitAfterAnother) {
  Start(WriteDocument("a.qv", kTwoRoots));
  CDialogBox replace = OpenReplace("cat", "dog", GetParam().scope);
  // The second Replace has no selection to work on.
  for (int hit = 0; hit < GetParam().hits; ++hit) replace.Click("Find Next").Click("Replace").Click("Replace");
  CloseAndSave();
  // The replacements must be those of Replace All, although they were made one at a time.
  EXPECT_EQ(BothRoots(), GetParam().all_replaced);
}

TEST_P(FindingInScope, ReplacesAll) {
  Start(WriteDocument("a.qv", kTwoRoots));
  OpenReplace("cat", "dog", GetParam().scope).Click("Replace All");
  ExpectReport(CString::Format("%d replacement of string 'cat' has been made", GetParam().hits).c_str());
  CloseAndSave();
  EXPECT_EQ(BothRoots(), GetParam().all_replaced);
}

// A selection that is no hit is where the search goes on from, not a text to replace.
TEST_F(Finding, ReplaceWritesOnlyOverAHit) {
  Start(folder_.Write("x.cpp", "int keep1 = 1;\r\nint foo = 2;\r\nint keep3 = 3;\r\n"));
  Press({VK_CONTROL, VK_HOME});
  // Selects the whole first line, which is not the text looked for.
  Press({VK_SHIFT, VK_END});
  Press({VK_CONTROL, 'H'});
  Dialog("Replace");
  // The tab moves on from the text to its replacement.
  Type("foo\tbar");
  // The first Replace only goes on to "foo" in the second line.
  Press({VK_MENU, 'R'});
  EXPECT_FALSE(HasDialog("Information"));
  // Now the selection is a hit, and becomes "bar".
  Press({VK_MENU, 'R'});
  // Without a selection, there is nothing to replace.
  Press({VK_MENU, 'R'});
  CloseAndSave();
  EXPECT_EQ(folder_.Read("x.cpp"), "int keep1 = 1;\r\nint bar = 2;\r\nint keep3 = 3;\r\n");
}

TEST_F(Finding, ReplaceTellsAHitByTheConditions) {
  // Each step selects length characters from start, in the text that the step before has left. The
  // first selects "Foo", which is no hit while case counts; the second ignores case and makes it
  // X. At 6 lies the "foo" of "food", a hit only when parts of words count. Two characters, "fo",
  // are never enough.
  const struct {
    int start;
    int length;
    bool whole_words;
    bool match_case;
    const char* result;
  } steps[] = {
      {4, 3, true, true, "foo Foo food"}, {4, 3, true, false, "foo X food"}, {6, 3, true, false, "foo X food"},
      {6, 3, false, true, "foo X Xd"},    {0, 2, false, false, "foo X Xd"},  {0, 3, true, true, "X X Xd"},
  };
  Start(folder_.Write("a.txt", "foo Foo food"));
  for (const auto& [start, length, whole_words, match_case, result] : steps) {
    Press({VK_CONTROL, VK_HOME});
    for (int i = 0; i < start; ++i) Press(VK_RIGHT);
    for (int i = 0; i < length; ++i) Press({VK_SHIFT, VK_RIGHT});
    OpenReplace("foo", "X")
        .Check(IDC_FIND_WHOLE_WORDS, whole_words)
        .Check(IDC_FIND_MATCH_CASE, match_case)
        .Click("Replace");
    // A "foo" stays at the front until the last step, so a Replace that only searches finds
    // something and has nothing to report.
    EXPECT_FALSE(HasDialog("Information")) << start;
    CloseAndSave();
    EXPECT_EQ(folder_.Read("a.txt"), CString(result)) << start;
  }
}

TEST_F(Finding, ReplaceAllKeepsToItsConditionsAndNeverLoops) {
  // Each step works on the result of the one before. "a" becomes "a a" twice, and the new letters
  // are not searched again. Ignoring case, the next step then removes five single letters but not
  // the one in "ab". Replacing "b" by itself must end after one. The texts with %s must be taken
  // literally, also in the report, and an empty text finds nothing.
  const struct {
    const char* text;
    const char* replacement;
    bool whole_words;
    bool match_case;
    const char* report;
    const char* result;
  } steps[] = {
      {"a", "a a", true, true, "2 replacement", "a a A ab a a"},
      {"a", "", true, false, "5 replacement", "   ab  "},
      {"b", "b", false, true, "1 replacement", "   ab  "},
      {"A", "%s|\"", false, false, "1 replacement", "   %s|\"b  "},
      {"%s%s", "x", false, false, "Cannot find string '%s%s'", "   %s|\"b  "},
      {"", "x", false, false, "Cannot find string ''", "   %s|\"b  "},
  };
  Start(folder_.Write("a.txt", "a A ab a"));
  for (const auto& [text, replacement, whole_words, match_case, report, result] : steps) {
    OpenReplace(text, replacement)
        .Check(IDC_FIND_WHOLE_WORDS, whole_words)
        .Check(IDC_FIND_MATCH_CASE, match_case)
        .Click("Replace All");
    ExpectReport(report);
    CloseAndSave();
    EXPECT_EQ(folder_.Read("a.txt"), result) << text;
  }
}

TEST_F(Finding, ReplaceAllFollowsHitsIntoOtherWindows) {
  Start(WriteDocument("a.qv", kTwoRoots));
  // Enters the page Inner before the second view is opened, so the search does not begin in the
  // page that holds its first hit, "cat 1".
  Press(VK_DOWN);
  Press(VK_RIGHT);
  Press(VK_RETURN);
  Menu("&Window:&New view");
  OpenReplace("cat", "dog").Click("Replace All");
  ExpectReport("3 replacement");
  CloseAndSave();
  // The outcome is the same as with a single window: the entry at 1 is the current root.
  EXPECT_EQ(BothRoots(), kScopes[1].all_replaced);
}

TEST_F(Finding, ReplaceAllCountsOnlyWhatWasReplaced) {
  // This script has its own Write, which returns 0 and writes nothing. Both hits are found, but
  // neither may be counted.
  AddScript("@object Text\n@constructor\n@method Write: return 0\n");
  Start(folder_.Write("a.txt", "a a"));
  OpenReplace("a", "b").Click("Replace All");
  ExpectReport("0 replacement");
}

TEST_F(Finding, OffersTheSelectionOrElseTheLastTextAndRemembersItsChoices) {
  // Longer than the dialog takes: it offers the first 64 characters.
  const CString long_word(70, 'w');
  Start(folder_.Write("a.txt", long_word + "\r\nOne\r\n"));
  Menu("&Edit:Select &word");
  EXPECT_EQ(OpenFind().Text(IDC_FIND_TEXT), CString(64, 'w'));
  Press(VK_ESCAPE);
  Menu("&Edit:Select &all");
  // A selection of several lines is not offered, and no search has been made yet whose text could
  // take its place.
  EXPECT_EQ(OpenFind().Text(IDC_FIND_TEXT), "");
  Press(VK_ESCAPE);
  // Finds "One" only because case is ignored, so the search shows that the choice was used before
  // the restart shows that it was kept.
  OpenReplace("one", "two", "Local").Check(IDC_FIND_MATCH_CASE, false).Click("Find Next").Click("Replace");
  CloseAndSave();

  Restart(folder_.Path("a.txt"));
  Press({VK_CONTROL, 'H'});
  const CDialogBox replace = Dialog("Replace");
  EXPECT_EQ(replace.Text(IDC_FIND_TEXT), "one");
  EXPECT_EQ(replace.Text(IDC_FIND_REPLACEMENT), "two");
  EXPECT_EQ(replace.Text(IDC_FIND_SCOPE), "Local");
  // Not touched by this test, so it must come back as it was at the first start.
  EXPECT_TRUE(replace.IsChecked(IDC_FIND_WHOLE_WORDS));
  EXPECT_FALSE(replace.IsChecked(IDC_FIND_MATCH_CASE));
  Quit();  // with the dialog open
}

// Whichever button it was pressed with, even one that found nothing to do.
TEST_F(Finding, TheReplacementShownIsTheLastOneUsed) {
  Start(folder_.Write("a.txt", "one"));
  // Nothing is selected, so this only finds "one". Had it changed the text, the quit in Restart
  // would fail at the question whether to save.
  OpenReplace("one", "two").Click("Replace");
  Press(VK_ESCAPE);
  Press({VK_CONTROL, 'H'});
  EXPECT_EQ(Dialog("Replace").Text(IDC_FIND_REPLACEMENT), "two");
  Dialog("Replace").SetText(IDC_FIND_REPLACEMENT, "three").Click("Find Next");
  Press(VK_ESCAPE);

  Restart(folder_.Path("a.txt"));
  Press({VK_CONTROL, 'H'});
  EXPECT_EQ(Dialog("Replace").Text(IDC_FIND_REPLACEMENT), "three");
  Quit();
}

TEST_F(Finding, DoesNothingUnderAModalDialogOrWithoutADocument) {
  Start(folder_.Write("a.txt", "a"));
  const CDialogBox replace = OpenReplace("a", "b");
  const auto replace_all = [&] {
    // Posted straight to the dialog, because a window that is disabled under a modal dialog takes
    // no clicks. No report means that the command was not carried out.
    PostMessageA(replace.window(), WM_COMMAND, IDC_FIND_REPLACE_ALL, 0);
    Settle();
    EXPECT_FALSE(HasDialog("Information"));
  };
  // Takes the keyboard from the Replace dialog, which stays open, back to the text, so that the
  // menu can be reached.
  Click(Cell(0, 0));
  Menu("&Page:New &macro");
  replace_all();
  // Ends the dialog for the new macro. Closing the document then leaves Replace open with nothing
  // to search.
  Press(VK_ESCAPE);
  Menu("&File:&Close");
  replace_all();
  Quit();
}

}  // namespace
