// The two states in which the tree borrows the focus: popped up, and renaming a page.

#include <utility>

#include "document/macros/call_losses.h"
#include "document/tree_walker.h"
#include "krel/core/assertion.h"
#include "views/tree/tree_frame.h"
#include "views/tree/tree_rename_edit.h"
#include "views/tree/tree_settings.h"

namespace {

constexpr char kModule[] = "treewin";

// Not when the user has gone on to another window, or to another program.
void GiveFocusBack(const CWindow& borrower, HWND lender) {
  // The borrower must still hold the focus here, so callers come before they destroy or hide it.
  if (!borrower.HasFocus()) return;
  const HWND main_window = GetAncestor(borrower.handle(), GA_ROOT);
  if (GetActiveWindow() == main_window) SetFocus(IsWindowVisible(lender) ? lender : main_window);
}

// True when one of them was collapsed.
bool UnfoldAncestors(const CPage& page) {
  bool unfolded = false;
  for (CPage* above = page.parent(); above; above = above->parent()) {
    // The |= does not short-circuit, so the walk opens every ancestor. With a collapsed parent
    // under an open grandparent, the result stays true.
    unfolded |= std::exchange(above->fold_state, 0) != 0;
  }
  return unfolded;
}

}  // namespace

void CTreeWindow::PopUp(TreeMode mode) {
  if (popped_up() || !host_.IsTreeObjectLoaded()) return;
  EndRename(Accept::Yes);
  press_.reset();
  mode_ = mode;
  saved_selection_ = selection_;
  if (mode == TreeMode::Detail) LoadFonts();
  if (TreeSetting(mode == TreeMode::Detail ? "DetailButtons" : "Buttons") != 0) frame_.CreateButtons();
  FitPopUp();
  scroller()->ScrollTo(0, scroller()->position_y());
  RevealSelection();

  // Read before SetFocus, or the tree would be recorded as its own lender.
  focus_before_pop_up_ = GetFocus();
  SetFocus();
  views_host().RefreshToolBar();
}

void CTreeWindow::FitPopUp() {
  // The detail mode passes no width, so the lines are measured only for the plain pop-up.
  if (mode_ == TreeMode::Detail) return host_.RaisePane(std::nullopt);
  const int lines = layout().icon_width() + layout().widest_line() + CTreeLayout::kRightMargin;
  host_.RaisePane(lines + 2 * GetSystemMetrics(SM_CXVSCROLL) + frame_.ButtonColumnWidth());
}

void CTreeWindow::PopDown() {
  if (!popped_up()) return;
  // Ending the rename first lets the focus return from the edit to the tree, which must have it
  // for GiveFocusBack to pass it on below.
  EndRename(Accept::Yes);
  press_.reset();
  // The mode is already Docked when the focus moves, so a nested call returns at once. The old
  // value tells whether the fonts must be loaded again.
  if (std::exchange(mode_, TreeMode::Docked) == TreeMode::Detail) {
    LoadFonts();
    reveal_due_ = true;
  }
  GiveFocusBack(*this, focus_before_pop_up_);
  frame_.DestroyButtons();
  host_.LowerPane();
  views_host().RefreshToolBar();
}

void CTreeWindow::CancelPopUp() {
  if (!popped_up()) return;
  PopDown();
  // PopDown leaves saved_selection_ alone, so it can still be used here.
  Select(document_, saved_selection_);
}

void CTreeWindow::BeginRename(PagePlace place) {
  EndRename(Accept::Yes);
  if (!IsVisible() || !document_ || !IsWalkablePage(*document_, place)) return;
  const CPage& page = document_->page(place);
  if (UnfoldAncestors(page)) InvalidateAll();
  MoveSelection(place);
  RevealSelection();
  // Looked up after the unfolding, since a page under a collapsed ancestor has no line until the
  // layout is rebuilt.
  const std::optional<int> line = layout().lines().Find(place);
  if (!line) return;

  rename_edit_ = std::make_unique<CTreeRenameEdit>(*this, page.title, TitleRectInWindow(*line));
  if (!Assert(rename_edit_->Create(), kModule)) return;
  // Set only once the edit exists. After a failed Create it stays null, and EndRename does
  // nothing.
  renamed_page_ = &page;
  focus_before_rename_ = GetFocus();
  rename_edit_->SetFocus();
}

void CTreeWindow::EndRename(Accept accept) {
  // Cleared before anything else, so a call that comes in while the focus moves or the edit is
  // destroyed ends at once.
  const CPage* renamed = std::exchange(renamed_page_, nullptr);
  if (!renamed) return;
  // The title has to be taken while the edit still exists. No title means that the page keeps its
  // old one.
  const std::optional<CString> title = accept == Accept::Yes ? rename_edit_->NewTitle() : std::nullopt;
  GiveFocusBack(*rename_edit_, focus_before_rename_);
  rename_edit_->Destroy();
  rename_edit_.reset();
  if (!title) return;
  // Looked for again after the host's checks, since the document may change while they ask.
  const auto find_renamed = [&] {
    // Compares addresses without reading through the old pointer, which may dangle by now.
    return document_ ? document_->FindPage([&](const CPage& each) { return &each == renamed; }) : nullptr;
  };
  const CPage* page = find_renamed();
  if (!page || *title == page->title || !MayRename(*page, *title, page->kind())) return;
  if (CPage* still_there = find_renamed()) {
    still_there->Rename(*title, RenameFile::Yes);
    InvalidateAll();
  }
}
