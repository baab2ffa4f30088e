// Blocks of global memory, in which the clipboard and drag and drop pass their data.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "krel/win32.h"

struct GlobalBlockFreer {
  void operator()(HGLOBAL block) const { GlobalFree(block); }
};
// To hand the block over to the system, release() it.
using GlobalBlock = std::unique_ptr<void, GlobalBlockFreer>;

// A zero-filled block that other programs can be given; null when there is no room.
inline GlobalBlock AllocateGlobalBlock(size_t size) {
  return GlobalBlock(GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, size));
}

// The bytes of a block, for as long as this object lives. There are none when the block is null or cannot be locked.
class CGlobalLock {
 public:
  explicit CGlobalLock(HGLOBAL block) : block_(block) {
    if (void* start = block ? GlobalLock(block) : nullptr) bytes_ = {static_cast<char*>(start), GlobalSize(block)};
  }
  CGlobalLock(const CGlobalLock&) = delete;
  CGlobalLock& operator=(const CGlobalLock&) = delete;
  ~CGlobalLock() {
    if (is_locked()) GlobalUnlock(block_);
  }

  bool is_locked() const { return bytes_.data() != nullptr; }
  std::span<char> bytes() const { return bytes_; }
  std::string_view view() const { return {bytes_.data(), bytes_.size()}; }

 private:
  HGLOBAL block_;
  std::span<char> bytes_;
};
