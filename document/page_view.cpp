#include "document/page_view.h"

#include "document/document.h"
#include "document/document_host.h"

namespace {

// Applies a change to the record and, for a root's first window, to its entry in every user view.
template <typename Change>
void ChangeForAllUsers(CPageView& view, Change change) {
  change(view);
  if (view.IndexInRoot() != 0) return;
  for (CViewState& user : view.document().view_states()) {
    auto& windows = user.roots[view.root().IndexInFile()].windows;
    if (!windows.empty()) change(windows.front());
  }
}

}  // namespace

CPageView::CPageView(CRoot& root) : CViewRecord(root) {}

CRoot& CPageView::root() const { return static_cast<CRoot&>(root_record()); }

CDocument& CPageView::document() const { return root().document(); }

void CPageView::SetPosition(std::optional<int> opened, std::optional<int> shown) {
  ChangeForAllUsers(*this, [&](WindowFields& window) {
    window.opened_page = opened.value_or(window.opened_page);
    window.shown_page = shown.value_or(window.shown_page);
  });
}

void CPageView::SetPlacement(int x, int y, int new_width, int new_height, std::optional<uint32_t> new_style) {
  ChangeForAllUsers(*this, [&](WindowFields& window) {
    window.left = x;
    window.top = y;
    window.width = new_width;
    window.height = new_height;
    window.style = new_style.value_or(window.style);
  });
}

void CPageView::Activate() {
  if (root().open_changes_ > 0) {
    activation_due_ = true;
  } else if (text_window_) {
    document_host().ShownPageChanged(*this);
  }
}
