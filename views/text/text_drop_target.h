// Drops on a text window: files are opened, and a macro from the tree leaves a page that calls it. The caret follows
// the mouse meanwhile, and stays where the drag leaves it.
#pragma once

#include <optional>
#include <string_view>

#include "krel/ole/drop_target.h"
#include "views/edge_scroller.h"

class CTextWindow;

class CTextDropTarget final : public CDropTarget {
 public:
  explicit CTextDropTarget(CTextWindow& window);

 private:
  bool OnDragEnter(int x, int y, DWORD& effect) override;
  void OnDragOver(int x, int y, DWORD& effect) override;
  CClipFormat GetDropFormat(int x, int y) override;
  void OnDrop(int x, int y, std::string_view data, DWORD& effect) override;

  bool OpenFiles();
  bool CallMacro(std::string_view record);

  CTextWindow& window_;
  CEdgeScroller edge_scroller_;
  std::optional<CClipFormat> format_;  // the best that the drag offers; none when it is not accepted
};
