#include "document/folds/fold_line_ends.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "document/root.h"

namespace {

// The kind of the items; the items that other programs make are of kind 0.
constexpr uint8_t kFoldLineEndsKind = 0x4C;

// The item's 32 bytes. Its first text is the page's title.
constexpr int kPageAt = 0;      // 2 bytes, little-endian
constexpr int kOpenEndAt = 2;   // 1 byte, a FoldLineEnd
constexpr int kCloseEndAt = 3;  // 1 byte

bool IsFoldLineEndsItem(const CRootItemRecord& item) { return item.kind == kFoldLineEndsKind; }

std::optional<FoldLineEnd> FoldLineEndFrom(uint8_t byte) {
  if (byte > static_cast<uint8_t>(FoldLineEnd::None)) return std::nullopt;
  return static_cast<FoldLineEnd>(byte);
}

void TakeFoldLineEnds(CRoot& root, const CRootItemRecord& item) {
  const int index = item.bytes[kPageAt] | (item.bytes[kPageAt + 1] << 8);
  if (index >= root.page_count()) return;
  CPage& page = root.page(index);
  const auto open = FoldLineEndFrom(item.bytes[kOpenEndAt]);
  const auto close = FoldLineEndFrom(item.bytes[kCloseEndAt]);
  if ((page.fold_lines & kOwnFoldLineEnds) == 0 || page.title != item.first_text || !open || !close) return;
  page.fold_line_ends = {*open, *close};
}

}  // namespace

void StoreFoldLineEnds(CRoot& root) {
  std::erase_if(root.items, IsFoldLineEndsItem);
  for (int i = 0; i < root.page_count(); ++i) {
    CPage& page = root.page(i);
    page.fold_lines = static_cast<uint8_t>(page.fold_lines & ~kOwnFoldLineEnds);
    // The container counts the items in 16 bits. A page whose line ends do not fit ends its lines as the lines before.
    if (page.fold_line_ends == FoldLineEnds{} || root.items.size() >= INT16_MAX) continue;
    page.fold_lines |= kOwnFoldLineEnds;
    CRootItemRecord item{.kind = kFoldLineEndsKind, .first_text = page.title, .second_text = {}, .bytes = {}};
    item.bytes[kPageAt] = static_cast<uint8_t>(i);
    item.bytes[kPageAt + 1] = static_cast<uint8_t>(i >> 8);
    item.bytes[kOpenEndAt] = static_cast<uint8_t>(page.fold_line_ends.open);
    item.bytes[kCloseEndAt] = static_cast<uint8_t>(page.fold_line_ends.close);
    root.items.push_back(std::move(item));
  }
}

void TakeFoldLineEnds(CRoot& root) {
  for (const CRootItemRecord& item : root.items) {
    if (IsFoldLineEndsItem(item)) TakeFoldLineEnds(root, item);
  }
  std::erase_if(root.items, IsFoldLineEndsItem);
  for (int i = 0; i < root.page_count(); ++i) {
    root.page(i).fold_lines = static_cast<uint8_t>(root.page(i).fold_lines & ~kOwnFoldLineEnds);
  }
}
