#include "document/files/moved_pages.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "document/root.h"

namespace {

// The kind of the items; the items that other programs make are of kind 0.
constexpr uint8_t kMovedPageKind = 0x4D;

// The item's 32 bytes. Its first text is the page's title, its second the file that the page was moved out of.
constexpr int kPageAt = 0;  // 2 bytes, little-endian

bool IsMovedPageItem(const CRootItemRecord& item) { return item.kind == kMovedPageKind; }

void TakeMovedPage(CRoot& root, const CRootItemRecord& item) {
  const int index = item.bytes[kPageAt] | (item.bytes[kPageAt + 1] << 8);
  if (index >= root.page_count()) return;
  CPage& page = root.page(index);
  if (page.title != item.first_text) return;
  page.moved_from = item.second_text;
}

}  // namespace

void StoreMovedPages(CRoot& root) {
  std::erase_if(root.items, IsMovedPageItem);
  for (int i = 0; i < root.page_count(); ++i) {
    const CPage& page = root.page(i);
    // The container counts the items in 16 bits. What does not fit is known no better than by an earlier version.
    if (root.items.size() >= INT16_MAX) return;
    if (page.moved_from.empty()) continue;
    CRootItemRecord item{.kind = kMovedPageKind, .first_text = page.title, .second_text = page.moved_from, .bytes = {}};
    item.bytes[kPageAt] = static_cast<uint8_t>(i);
    item.bytes[kPageAt + 1] = static_cast<uint8_t>(i >> 8);
    root.items.push_back(std::move(item));
  }
}

void TakeMovedPages(CRoot& root) {
  for (const CRootItemRecord& item : root.items) {
    if (IsMovedPageItem(item)) TakeMovedPage(root, item);
  }
  std::erase_if(root.items, IsMovedPageItem);
}
