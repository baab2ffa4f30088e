/*
 * Moves a text window between pages, and makes, opens, indents and dissolves them. Jumps to
 * another page go through GoToPage, which picks the window and returns it, so that callers place
 * the caret there and not in window_. Searches share the host's find parameters, which carry the
 * hit page and the starting point from one call to the next. CreatePage leaves its result in
 * last_page_, where AskForNewPage and DeleteLastCreatedPage pick it up.
 */
#include "views/text/page_ops.h"

#include "document/text/text_search.h"
#include "views/text/text_frame.h"
#include "views/text/text_window.h"
#include "views/views_host.h"

CTextWindow& CPageOps::GoToPage(int page) {
  const CPage* target = &window_.root().page(page);
  if (target->handle().IsLinkPage()) {
    const CPage* behind = target->handle().LinkTarget();
    // Only a variable call without a target stops here. Any other link page without one is shown
    // itself.
    if (!behind && target->handle().MacroState() == MacroCall::Variable) return window_;
    if (behind) target = behind;
  }
  CTextWindow* window = target->handle().GetTextWindow();
  if (!window) return window_;
  window->ShowPage(target->IndexInRoot());
  return *window;
}

void CPageOps::ShowParentPage() {
  if (const CPage* parent = window_.page().parent()) GoToPage(parent->IndexInRoot());
}

void CPageOps::GoToLine(int page, int line) {
  std::optional<TextPlace> place = window_.text().FindLine(page, line);
  if (!place) return;
  // The text of a link page is never shown: its tag stands for all of its lines.
  for (const CPage* inner = &window_.root().page(place->page); inner->parent(); inner = inner->parent()) {
    // The walk goes on to the top, so with links inside links the outermost one decides, and the
    // place ends on its marker.
    if (inner->handle().IsLinkPage()) place = {inner->parent()->IndexInRoot(), inner->marker()};
  }
  // Read before GoToPage, which may put another page into this same window.
  const int row = window_.CaretRow();
  GoToPage(place->page).SetCaretOffset(place->offset, row);
}

bool CPageOps::SelectHit() {
  CFindParams& params = views_host().find_params();
  const std::optional<int> hit = ::FindNext(params, window_.text(), window_.shown_page(), window_.caret().offset);
  if (!hit) return false;
  const TextRange range = {*hit, params.text.GetLength()};
  // Within another root's window even a hit on its shown page goes through GoToPage, which brings
  // that window to the front.
  const bool is_here = params.hit_page == window_.shown_page() && !params.other_window;
  CTextWindow& window = is_here ? window_ : GoToPage(params.hit_page);
  // A hit at 40 for a text of 5 characters puts the caret at 45 and selects 40 to 45.
  window.SetCaretOffset(range.end(), window.CaretRow());
  window.selection().Select(range);
  return true;
}

bool CPageOps::FindNext() {
  CFindParams& params = views_host().find_params();
  // A search through the document may have left this set, and this window's own hits would then
  // count as foreign.
  params.other_window = false;
  const bool found = params.scope == FindScope::Document ? SelectHitInDocument() : SelectHit();
  // Set after a failure too, since the search through later roots leaves the start at Beginning.
  params.start = FindStart::Caret;
  return found;
}

bool CPageOps::SelectHitInDocument() {
  CFindParams& params = views_host().find_params();
  CDocument& document = window_.document();
  params.document = &document;
  params.root_index = window_.root().IndexInFile();
  if (SelectHit()) return true;

  params.start = FindStart::Beginning;
  params.other_window = true;
  // Goes on with the roots behind this one and does not wrap round to earlier ones. A root without
  // a text window is passed over.
  for (int root = params.root_index + 1; root < document.root_count(); ++root) {
    params.root_index = root;
    CTextWindow* window = document.root(root).handle().GetTextWindow();
    if (window && window->page_ops().SelectHit()) return true;
  }
  return false;
}

CTextWindow* CPageOps::OpenPageInFrame(int page) {
  CRoot& root = window_.root();
  CPageView& view = root.CreateWindow(page, page);
  view.style = kWindowVisible;
  CTextFrame* frame = CTextFrame::Open(view);
  if (!frame) {
    // The view was made for the frame, so it must not stay behind without one.
    root.DeleteView(view.IndexInRoot());
    return nullptr;
  }
  frame->SetBounds(CTextFrame::SmallBounds());
  return &frame->text_window();
}

bool CPageOps::CanOpenNewView() const {
  // A window cannot give away the page it was opened on, only one that it has moved to since.
  return window_.shown_page() != window_.view().opened_page && window_.page().parent();
}

void CPageOps::OpenNewView() {
  if (!CanOpenNewView()) return;
  window_.position().Settle();
  // Opened before this window leaves the page: if no frame is to be had, nothing on show changes.
  CTextWindow* opened = OpenPageInFrame(window_.shown_page());
  if (!opened) return;
  ShowParentPage();
  // Comes last, because going to the parent activates a window as well.
  opened->frame().ActivateAndRestore(Restore::Yes);
}

std::optional<int> CPageOps::CreatePage(int parent, TextRange range, std::string_view title) {
  const std::optional<int> page = window_.root().CreateSubPage(parent, range, title);
  // A failure clears the earlier page too, so that DeleteLastCreatedPage cannot dissolve the wrong
  // one.
  last_page_ = page.value_or(kNoPage);
  if (page) views_host().SetTextSetting("Page", "LastCreatedPageName", title);
  return page;
}

void CPageOps::DeleteLastCreatedPage() {
  // The exchange forgets the page, so a second call does nothing.
  if (last_page_ != kNoPage) window_.root().DissolvePage(std::exchange(last_page_, kNoPage));
}

CPage* CPageOps::AskForNewPage(int parent, TextRange range, std::string_view name) {
  // The dialog's page comes back through last_page_. Clearing it first keeps an older page from
  // passing for the new one when the dialog makes none.
  last_page_ = kNoPage;
  if (!views_host().RunNewPageDialog(window_, parent, range, name) || last_page_ == kNoPage) return nullptr;
  CPage& page = window_.root().page(last_page_);
  if (page.calls_macro()) views_host().PostCallingMacroNote();
  return &page;
}

void CPageOps::CreateEmptyPage(int parent, int offset, std::string_view name) {
  const CPage* page = AskForNewPage(parent, {offset, 0}, name);
  if (!page || page->calls_macro()) return;
  GoToPage(page->IndexInRoot());
  if (page->handle().AskLoadFile()) page->handle().LoadFile();
}

bool CPageOps::CreatePageFromBlock(const CString& macro_title) {
  // The macro itself may be among what is removed.
  const CString title = macro_title;
  // A selection made backwards stays, and the call goes in front of it.
  if (window_.caret().offset == window_.selection().range().start) {
    window_.selection().Drop();
  } else if (!window_.editor().RemoveSelection()) {
    return false;
  }
  // Turns a caret beyond the line's end into a real offset, so the page is made in the column
  // where the caret shows.
  if (!window_.editor().PrepareEdit()) return false;
  if (!CreatePage(window_.shown_page(), {window_.caret().offset, 0}, title)) return false;
  window_.page().handle().SetModified(true);
  views_host().PostCallingMacroNote();
  return true;
}

bool CPageOps::CanDissolvePage() const { return CanOpenNewView() && !window_.page().HasSubPages(); }

void CPageOps::DissolvePage() {
  if (!CanDissolvePage()) return;
  const CPage& parent = *window_.page().parent();
  // Page, caret and row are taken down now, because ShowPage may change all three in this window.
  const int page = window_.shown_page();
  const int caret = window_.caret().offset;
  const int row = window_.CaretRow();

  CTextWindow* window = parent.handle().GetTextWindow();
  if (!window) window = &window_;
  // The parent has to be on show before the page is dissolved, or the window would be left on a
  // page that is gone.
  window->ShowPage(parent.IndexInRoot());
  window_.root().DissolvePage(page);
  parent.handle().SetModified(true);
  window->SetCaretOffset(caret - 1, row);  // the marker is gone
}

bool CPageOps::IndentBlock(int page, TextRange range) {
  return MarkIfChanged(page, window_.text().IndentBlock(page, range, CurrentIndentStyle()));
}

bool CPageOps::UnindentBlock(int page, TextRange range) {
  return MarkIfChanged(page, window_.text().UnindentBlock(page, range, CurrentIndentStyle()));
}

// As the Tab key types.
IndentStyle CPageOps::CurrentIndentStyle() const {
  return {.tab_size = window_.options().tab_size, .real_tabs = views_host().IsOn("Text", "RealTab")};
}

bool CPageOps::MarkIfChanged(int page, bool changed) {
  // The edit has already run when this is called, and an indent that altered nothing leaves the
  // page's modified state alone.
  if (changed) window_.root().page(page).handle().SetModified(true);
  return changed;
}
