// Going from page to page, making and dissolving pages, and the frames around the windows.
#include "tests/views/text_fixture.h"

namespace {

using TextPages = CTextFixture;

TEST_F(TextPages, EachPageRemembersItsPlaceAndCountsTheLinesOfItsFile) {
  Open("a\r\nb\r\n{T:" + NumberedLines(100) + "}\r\nc", {2, 1});
  Keys("\n[PgDn][Down][Right]");
  const TextCell origin = Window().position().origin();
  const int line = Window().caret().cell.line;
  EXPECT_EQ(editor_.status, CString::Format("%d : 2, R : %d", line + 4, line + 1));

  Keys("[^P][Down]");
  EXPECT_EQ(editor_.status, "106 : 2, R : 4");
  Keys("[Up]\n");
  EXPECT_EQ(Window().position().origin(), origin);
  EXPECT_EQ(Window().caret().cell, (TextCell{line, 1}));

  Window().page_ops().GoToLine(0, 106);
  Keys("|");
  Window().page_ops().GoToLine(0, 54);
  Keys("|");
  EXPECT_THAT(ShownOutline(), testing::AllOf(testing::HasSubstr("\n|50\r"), testing::EndsWith("|c")));
}

TEST_F(TextPages, APageIsMadeOfTheSelectionAndDissolvedAgain) {
  Open("a\r\n  b\r\n    c\r\nd", {1, 0});
  editor_.cancels_new_pages = true;
  // The cancelled page must leave the selection standing, because the next Ctrl+N uses it without
  // selecting again.
  Keys("[+Down][+Down][^N]");
  EXPECT_EQ(ShownOutline(), "a\r\n  b\r\n    c\r\nd");

  editor_.cancels_new_pages = false;
  Keys("[^N]|");
  // The two spaces that both lines share are gone, and the last line break stays outside the page.
  EXPECT_EQ(ShownOutline(), "a\r\n|{N:b\r\n  c}\r\nd");
  EXPECT_EQ(editor_.texts["LastCreatedPageName"], "N");

  Keys("[Right]\n[Down][^D]|");
  // The first "|" was typed in front of the tag earlier. The second shows that the caret keeps its
  // place in the dissolved text, whose lost indentation does not come back.
  EXPECT_EQ(ShownOutline(), "a\r\n|b\r\n|  c\r\nd");
  // The caret stands one column behind "d", so a space fills the gap. The new page is shown at
  // once and takes the "x".
  Keys("[^End][Right][^N]x");
  EXPECT_THAT(ShownOutline(), testing::EndsWith("\nd {N:x}"));
}

TEST_F(TextPages, LeftAlignmentTakesAwayTheSharedIndentationAndNothingBehindIt) {
  // The lines are indented by 16 and 8 columns, so 8 go from each. What is left of the first
  // becomes 8 spaces or one tab; the tabs inside the string and before the comment stay.
  const std::pair<int, const char*> cases[] = {{0, "a\r\n{N:        f(\"\t\");\r\nx;\t// c}\r\nd"},
                                               {1, "a\r\n{N:\tf(\"\t\");\r\nx;\t// c}\r\nd"}};
  for (const auto& [real_tabs, result] : cases) {
    editor_.numbers["RealTab"] = real_tabs;
    Open("a\r\n\t\tf(\"\t\");\r\n\tx;\t// c\r\nd", {1, 0});
    Keys("[+Down][+Down][^N]");
    EXPECT_EQ(ShownOutline(), result) << real_tabs;
  }
}

TEST_F(TextPages, ALinkLeadsToWhatStandsBehindIt) {
  CTextWindow& macros = Open("{M:text}{F:}");
  MakeMacro("M");
  Page("F").linked_file = "dir\\f.c";
  CTextWindow& window = Open("x{$Link(dir/f.c):}{$Date:}");
  // The call goes in at the caret, in front of the link, and becomes page 1. That moves the link
  // to 2 and the date to 3.
  ASSERT_TRUE(window.page_ops().CreatePageFromBlock("M"));
  EXPECT_EQ(editor_.macro_notes, 1);

  // A date has no page to lead to, so the window stays where it is.
  EXPECT_EQ(&window.page_ops().GoToPage(3), &window);
  EXPECT_EQ(window.shown_page(), 0);
  EXPECT_EQ(&window.page_ops().GoToPage(1), &macros);
  EXPECT_EQ(Window().page().title, "M");
  // The link is written with a slash and the file name with a backslash; both must count as the
  // same path.
  window.page_ops().GoToPage(2);
  EXPECT_EQ(Window().page().title, "F");
}

TEST_F(TextPages, ACallTakesThePlaceOfASelectionMadeForwardsButNotBackwards) {
  Open("{M:m}");
  MakeMacro("M");
  const struct {
    const char* keys;
    // Selected backwards, the caret is in front of "bc": the call goes in there and the text is
    // kept.
    const char* outline;
  } cases[] = {{"[Home][Right][+Right][+Right]", "a{M:}"}, {"[End][+Left][+Left]", "a{M:}bc"}};
  for (const auto& [keys, outline] : cases) {
    Open("abc");
    Keys(keys);
    ASSERT_TRUE(Window().page_ops().CreatePageFromBlock("M"));
    EXPECT_EQ(ShownOutline(), outline) << keys;
    EXPECT_FALSE(Window().selection().active());
  }
}

TEST_F(TextPages, FindNextGoesThroughPagesAndRoots) {
  CTextWindow& first = Open("x {T:a x} x");
  Open("none");
  Open(NumberedLines(100) + 'x');
  first.frame().Activate(true);
  editor_.find_params().text = "x";
  editor_.find_params().scope = FindScope::Document;
  // A match may be in another root, whose window then becomes the active one, so Window() is asked
  // again each time. What was found is selected and the "y" replaces it, which leaves fewer
  // matches until the command returns 0.
  while (Window().SendMessage(WM_COMMAND, kTextCommandFindNext)) {
    EXPECT_FALSE(Window().IsCaretOutside());
    Keys("y");
  }
  EXPECT_EQ(Outline(0), "y {T:a y} y");
  EXPECT_EQ(Outline(2), NumberedLines(100) + 'y');
}

TEST_F(TextPages, AFurtherWindowOwnsItsPageAndFollowsTheOthersEdits) {
  CTextWindow& main = Open("a{T:bcd{U:}}", {0, 2});
  // Opens T, gives it a window of its own and selects the "c" there. The main window goes back to
  // page 0.
  Keys("\n[Right][^W][+Right]");
  CTextWindow& further = Window();
  ASSERT_NE(&further, &main);
  EXPECT_EQ(main.shown_page(), 0);
  EXPECT_FALSE(further.page_ops().CanDissolvePage());

  main.frame().Activate(true);
  Keys("[Home]12\n");
  // The edit in front of T moves its text, and the selection of the other window has to move
  // along.
  EXPECT_EQ(further.text().GetString(further.selection().range()), "c");
  // The new page comes before T and changes its index; the further window must still show T.
  Keys("[^N]");
  EXPECT_EQ(further.page().title, "T");
  // U lies inside T, so it opens in the window that owns T and not in the one that was asked.
  EXPECT_EQ(&main.page_ops().GoToPage(Page("U").IndexInRoot()), &further);

  // Losing U takes the further window back to T; losing T closes it and returns the focus to the
  // main window.
  Page("U").handle().DeleteQuietly();
  EXPECT_EQ(further.frame().GetText(), "T");
  Page("T").handle().DeleteQuietly();
  EXPECT_EQ(main.root().view_count(), 1);
  EXPECT_TRUE(main.HasFocus());
}

TEST_F(TextPages, ClosingTheMainWindowClosesTheDocument) {
  CTextWindow& main = Open("{T:}");
  main.page_ops().OpenPageInFrame(1)->frame().SendMessage(WM_SYSCOMMAND, SC_CLOSE);
  EXPECT_EQ(main.root().view_count(), 1);
  EXPECT_EQ(editor_.client()->active(), &main.frame());
  EXPECT_FALSE(editor_.closed);

  main.frame().SendMessage(WM_SYSCOMMAND, SC_CLOSE);
  EXPECT_TRUE(editor_.closed);
}

TEST_F(TextPages, OnlyTheActiveDocumentIsShown) {
  CTextFrame& first = Open("").frame();
  CDocument other;
  CTextFrame& second = *CTextFrame::Open(other.AddRoot("other").view(0));
  // A frame of a document that is not active opens hidden.
  EXPECT_FALSE(second.IsVisible());
  second.Activate(true);
  EXPECT_TRUE(second.IsVisible() && !first.IsVisible());
  first.Activate(true);
  EXPECT_TRUE(first.IsVisible() && !second.IsVisible());
  // Hiding the frame must not be recorded in its view, or it would not come back with its
  // document.
  EXPECT_EQ(other.root(0).view(0).style, kWindowVisible | kWindowMaximized);
  // The document is a local variable, so its windows have to go before it does.
  editor_.CloseDocument(other);
}

TEST_F(TextPages, AFrameComesBackInItsPlaceAndState) {
  document_->header().placement_scale = 0;
  CPageView& view = Open("").view();
  // A function and not a reference, because each reopening makes a new frame for the same view.
  const auto frame = [&view]() -> CTextFrame& { return view.text_window()->frame(); };
  const auto reopen = [&] {
    frame().Discard();
    CTextFrame::Open(view)->Activate(true);
  };
  // Odd numbers, so that a pixel lost on the way to the stored fractions and back shows in the
  // last comparison.
  const CBounds place = CBounds::At(101, 53, 307, 211);
  frame().SendMessage(WM_SYSCOMMAND, SC_RESTORE);
  frame().SetBounds(place);
  // Stored in ten-thousandths of the screen's width: on a screen of 1920 pixels, 307 becomes 1598.
  EXPECT_EQ(view.width, 307 * 10000 / GetSystemMetrics(SM_CXSCREEN));

  frame().SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
  frame().SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
  reopen();
  EXPECT_TRUE(frame().IsIconic());
  frame().ActivateAndRestore(Restore::Yes);
  // The view has to remember that the frame was maximized before it was minimized, even though it
  // was reopened as an icon.
  EXPECT_TRUE(frame().IsZoomed() && Window().HasFocus());
  EXPECT_EQ(CBounds::Of(Window().GetRectInParent()), CBounds::Of(frame().GetClientRect()));

  reopen();
  EXPECT_TRUE(frame().IsZoomed());
  frame().SendMessage(WM_SYSCOMMAND, SC_RESTORE);
  reopen();
  EXPECT_EQ(CBounds::Of(frame().GetRectInParent()), place);
}

}  // namespace
