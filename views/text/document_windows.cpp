#include "views/text/document_windows.h"

#include "views/text/text_frame.h"
#include "views/text/text_window.h"

namespace {

template <typename Action>
void ForEachWindow(const CRoot& root, Action act) {
  for (int view = 0; view < root.view_count(); ++view) {
    if (CTextWindow* window = root.view(view).text_window()) act(*window);
  }
}

}  // namespace

bool CWindowsList::First() {
  root_ = 0;
  view_ = -1;
  return Next();
}

bool CWindowsList::Next() {
  for (; root_ < document_.root_count(); ++root_, view_ = -1) {
    const CRoot& root = document_.root(root_);
    while (++view_ < root.view_count()) {
      if (root.view(view_).text_window()) return true;
    }
  }
  return false;
}

CTextWindow& CWindowsList::current() const { return *document_.root(root_).view(view_).text_window(); }

void ShowWindows(const CDocument& document) {
  CWindowsList list(document);
  for (bool more = list.First(); more; more = list.Next()) {
    CTextFrame& frame = list.current().frame();
    const bool is_wanted = (list.current().view().style & kWindowVisible) != 0;
    if (is_wanted && (frame.GetStyle() & WS_VISIBLE) == 0) frame.ShowWindow(SW_SHOWNA);
  }
}

void HideWindows(const CDocument& document) {
  CWindowsList list(document);
  for (bool more = list.First(); more; more = list.Next()) list.current().frame().ShowWindow(SW_HIDE);
}

void InvalidateWindows(const CDocument& document) {
  CWindowsList list(document);
  for (bool more = list.First(); more; more = list.Next()) list.current().InvalidateAll();
}

CTextWindow* GoToPage(const CPage& page) {
  CTextWindow* main_view = page.handle().GetRootTextWindow();
  return main_view ? &main_view->page_ops().GoToPage(page.IndexInRoot()) : nullptr;
}

void DiscardWindows(const CRoot& root) {
  ForEachWindow(root, [](CTextWindow& window) { window.frame().Discard(); });
}

void DiscardWindows(const CDocument& document) {
  for (int root = 0; root < document.root_count(); ++root) DiscardWindows(document.root(root));
}

void NotifyPageRenamed(const CPage& page) {
  ForEachWindow(page.root(), [](CTextWindow& window) { window.OnPageRenamed(); });
}

void NotifyPageReloaded(const CPage& page) {
  ForEachWindow(page.root(), [&page](CTextWindow& window) {
    if (&window.page() == &page) window.OnShownPageChanged();
  });
}
