#include "krel/windows/window_pos_batch.h"

#include "krel/core/assertion.h"

namespace {

constexpr char kModule[] = "life";

}  // namespace

CWindowPosBatch::CWindowPosBatch(int count) : batch_(BeginDeferWindowPos(count)) {}

CWindowPosBatch::~CWindowPosBatch() {
  if (batch_) Assert(EndDeferWindowPos(batch_), kModule);
}

bool CWindowPosBatch::Move(const CWindow& window, int x, int y, int width, int height, HWND insert_after, UINT flags) {
  if (!Assert(batch_ != nullptr, kModule)) return false;
  batch_ = DeferWindowPos(batch_, window.handle(), insert_after, x, y, width, height, flags);
  return batch_ != nullptr;
}
