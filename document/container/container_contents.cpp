/*
 * Treats two kinds of bad values differently: page ranges that form no tree make HasSoundPages
 * false, while a shown state that is out of range is quietly repaired. The same helpers serve the
 * document's own state and each saved view.
 */
#include "document/container/container_contents.h"

#include <algorithm>
#include <cstdint>

#include "document/text/segmented_buffer.h"

namespace {

// An index that names nothing becomes 0.
void RepairIndex(int& index, size_t count) {
  // With a count of 3, 2 stays, while 3 and -1 become 0. A count of 0 gives 0 too, which then
  // names nothing.
  if (index < 0 || index >= static_cast<int>(count)) index = 0;
}

void RepairCurrentRoot(HeaderUserFields& header, size_t root_count) {
  RepairIndex(header.current_root, root_count);
  // Must come after RepairIndex, which would turn the -1 into 0.
  if (root_count == 0) header.current_root = -1;
}

// The type of pages is left open because a vector of PageFields does not convert to one of
// PageUserFields, though its elements do.
void RepairRoot(RootUserFields& root, auto& pages, std::vector<WindowFields>& windows) {
  RepairIndex(root.current_view, windows.size());
  for (PageUserFields& page : pages) {
    page.top_line = std::clamp(page.top_line, 0, kMaxTextLength);
    page.left_column = std::clamp(page.left_column, 0, int{INT16_MAX});
  }
  for (WindowFields& window : windows) {
    RepairIndex(window.opened_page, pages.size());
    RepairIndex(window.shown_page, pages.size());
  }
  // Every page is shown in the window of its nearest ancestor that has one, so the first page must have one.
  if (!windows.empty()) windows.front().opened_page = 0;
}

}  // namespace

bool HasSoundPages(const ContainerContents& contents) {
  // Also true when there are no roots.
  return std::ranges::all_of(
      contents.roots, [](const RootContents& root) { return FormPageTree(root.ranges, root.fields.text_length); });
}

void RepairShownState(ContainerContents& contents) {
  RepairCurrentRoot(contents.header, contents.roots.size());
  for (RootContents& root : contents.roots) {
    RepairRoot(root.fields, root.pages, root.windows);
    for (PageFields& page : root.pages) page.line_count = std::clamp(page.line_count, 0, kMaxTextLength);
  }
  for (CViewState& view : contents.view_states) {
    RepairCurrentRoot(view, view.roots.size());
    for (CRootViewState& root : view.roots) RepairRoot(root, root.pages, root.windows);
  }
}
