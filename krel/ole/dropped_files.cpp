/*
 * Copies the paths out of an HDROP, asking DragQueryFileA first for their number, then for each
 * length and text.
 */
#include "krel/ole/dropped_files.h"

namespace {

constexpr UINT kAskForCount = 0xFFFFFFFF;

}  // namespace

std::vector<CString> DroppedFiles(HDROP drop) {
  std::vector<CString> paths(DragQueryFileA(drop, kAskForCount, nullptr, 0));
  for (UINT i = 0; i < paths.size(); ++i) {
    const UINT length = DragQueryFileA(drop, i, nullptr, 0);
    paths[i].Resize(static_cast<int>(length));
    // The length leaves out the NUL.
    DragQueryFileA(drop, i, paths[i].data(), length + 1);
  }
  return paths;
}
