// Drops on the tree: a page of the shown document becomes the first sub-page of the page that it is dropped on, moved
// or with Ctrl copied, and a root that is dropped on another takes its place.
#pragma once

#include <string_view>

#include "document/document.h"
#include "krel/ole/drop_target.h"
#include "views/edge_scroller.h"

class CTreeWindow;

class CTreeDropTarget final : public CDropTarget {
 public:
  explicit CTreeDropTarget(CTreeWindow& tree);

 private:
  bool OnDragEnter(int x, int y, DWORD& effect) override;
  void OnDragOver(int x, int y, DWORD& effect) override;
  void OnDragLeave() override;
  CClipFormat GetDropFormat(int x, int y) override;
  void OnDrop(int x, int y, std::string_view data, DWORD& effect) override;

  bool DropOn(PagePlace target, std::string_view record, Transfer transfer);

  CTreeWindow& tree_;
  CEdgeScroller edge_scroller_;
};
