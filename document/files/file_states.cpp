#include "document/files/file_states.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "document/root.h"

namespace {

// The kind of the items; the items that other programs make are of kind 0.
constexpr uint8_t kFileStateKind = 0x46;

// The item's 32 bytes, little-endian. Its first text is the page's linked file name.
constexpr int kPageAt = 0;       // 2 bytes
constexpr int kFileTimeAt = 2;   // 4 bytes: the page's 2-second time, to which the rest is tied
constexpr int kExactTimeAt = 6;  // 8 bytes
constexpr int kSizeAt = 14;      // 8 bytes
constexpr int kFlagsAt = 22;     // 1 byte

constexpr uint8_t kStampKnown = 0x01;
constexpr uint8_t kFileLacksText = 0x02;
constexpr uint8_t kDeclined = 0x04;

using ItemBytes = std::array<uint8_t, 32>;

void Put(ItemBytes& bytes, int at, uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint64_t Get(const ItemBytes& bytes, int at, int size) {
  uint64_t value = 0;
  for (int i = 0; i < size; ++i) value |= uint64_t{bytes[at + i]} << (8 * i);
  return value;
}

bool IsFileStateItem(const CRootItemRecord& item) { return item.kind == kFileStateKind; }

// A page that is not bound to a file, or knows no more of it than its record holds, has none.
std::optional<CRootItemRecord> FileStateItem(const CPage& page) {
  if (!page.handle().HasLinkedFile()) return std::nullopt;
  const uint8_t flags = (page.file_stamp ? kStampKnown : 0) | (page.handle().FileLacksText() ? kFileLacksText : 0) |
                        (page.file_stamp && page.file_stamp->declined ? kDeclined : 0);
  if (flags == 0) return std::nullopt;

  CRootItemRecord item{.kind = kFileStateKind, .first_text = page.linked_file, .second_text = {}, .bytes = {}};
  const FileStamp stamp = page.file_stamp.value_or(FileStamp{});
  Put(item.bytes, kPageAt, page.IndexInRoot(), 2);
  Put(item.bytes, kFileTimeAt, page.file_time, 4);
  Put(item.bytes, kExactTimeAt, stamp.time, 8);
  Put(item.bytes, kSizeAt, stamp.size, 8);
  Put(item.bytes, kFlagsAt, flags, 1);
  return item;
}

void TakeFileState(CRoot& root, const CRootItemRecord& item) {
  const auto index = static_cast<int>(Get(item.bytes, kPageAt, 2));
  if (index >= root.page_count()) return;
  CPage& page = root.page(index);
  if (page.linked_file != item.first_text || page.file_time != Get(item.bytes, kFileTimeAt, 4)) return;

  const auto flags = static_cast<uint8_t>(Get(item.bytes, kFlagsAt, 1));
  if (flags & kStampKnown) {
    page.file_stamp = FileStamp{static_cast<int64_t>(Get(item.bytes, kExactTimeAt, 8)),
                                static_cast<int64_t>(Get(item.bytes, kSizeAt, 8)), (flags & kDeclined) != 0};
  }
  if (flags & kFileLacksText) page.modified = true;
}

}  // namespace

void StoreFileStates(CRoot& root) {
  std::erase_if(root.items, IsFileStateItem);
  for (int i = 0; i < root.page_count(); ++i) {
    // The container counts the items in 16 bits. What does not fit is known no better than by an earlier version.
    if (root.items.size() >= INT16_MAX) return;
    if (auto item = FileStateItem(root.page(i))) root.items.push_back(std::move(*item));
  }
}

void TakeFileStates(CRoot& root) {
  for (const CRootItemRecord& item : root.items) {
    if (IsFileStateItem(item)) TakeFileState(root, item);
  }
  std::erase_if(root.items, IsFileStateItem);
}
