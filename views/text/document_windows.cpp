/*
 * Collects the open text windows of a root or document through its views, and applies one action
 * to each. The list is built in full before the loop starts, so the actions run over a fixed set
 * of pointers.
 */
#include "views/text/document_windows.h"

#include "views/text/text_frame.h"
#include "views/text/text_window.h"

CWindowsList::CWindowsList(const CDocument& document) {
  for (int root = 0; root < document.root_count(); ++root) Add(document.root(root));
}

void CWindowsList::Add(const CRoot& root) {
  for (int view = 0; view < root.view_count(); ++view) {
    // A view may have no text window; it is left out, so the loops need no null check.
    if (CTextWindow* window = root.view(view).text_window()) windows_.push_back(window);
  }
}

void ShowWindows(const CDocument& document) {
  for (const CTextWindow* window : CWindowsList(document)) {
    const bool is_wanted = (window->view().style & kWindowVisible) != 0;
    // Frames that are already visible are left alone.
    if (is_wanted && (window->frame().GetStyle() & WS_VISIBLE) == 0) window->frame().ShowWindow(SW_SHOWNA);
  }
}

void HideWindows(const CDocument& document) {
  for (const CTextWindow* window : CWindowsList(document)) window->frame().ShowWindow(SW_HIDE);
}

void InvalidateWindows(const CDocument& document) {
  for (CTextWindow* window : CWindowsList(document)) window->InvalidateAll();
}

CTextWindow* GoToPage(const CPage& page) {
  CTextWindow* main_view = page.handle().GetRootTextWindow();
  return main_view ? &main_view->page_ops().GoToPage(page.IndexInRoot()) : nullptr;
}

void DiscardWindows(const CRoot& root) {
  // Discarding works from the collected list, not from the views, whose windows are going away
  // meanwhile.
  for (const CTextWindow* window : CWindowsList(root)) window->frame().Discard();
}

void DiscardWindows(const CDocument& document) {
  for (const CTextWindow* window : CWindowsList(document)) window->frame().Discard();
}

void NotifyPageRenamed(const CPage& page) {
  // Every window of the root is told, since the title also appears in the tag that a parent page
  // shows.
  for (CTextWindow* window : CWindowsList(page.root())) window->OnPageRenamed();
}

void NotifyPageReloaded(const CPage& page) {
  for (CTextWindow* window : CWindowsList(page.root())) {
    // Compared by address: only windows that show this very page are concerned.
    if (&window->page() == &page) window->OnShownPageChanged();
  }
}
