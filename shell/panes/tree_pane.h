// The pane at the left that holds the tree, and the bar by which the user sets its width.
#pragma once

#include <memory>

#include "krel/windows/splitter_window.h"

class CTreePane final : public CPaneWindow {
 public:
  explicit CTreePane(CWindow& parent);

  // The setting Tree.WindowWidth, in pixels.
  static int PreferredWidth();

  // CPanes shows it.
  void Show() override {}
};

class CTreeSplitter final : public CSplitterWindow {
 public:
  static constexpr int kWidth = 5;

  explicit CTreeSplitter(CWindow& parent);

  // CPanes shows it.
  void Show() override {}

 private:
  void OnMoved(int position) override;
  std::unique_ptr<CCursor> CreateDragCursor() override;
};
