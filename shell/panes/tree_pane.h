// The pane at the left that holds the tree, and the bar by which the user sets its width.
#pragma once

#include <memory>

#include "krel/windows/splitter_window.h"
#include "views/tree/tree_frame.h"

class CTreePane final : public CPaneWindow, private CTreeHost {
 public:
  explicit CTreePane(CWindow& parent);

  // The setting Tree.WindowWidth, in pixels.
  static int PreferredWidth();

  CTreeWindow& tree() { return frame_.tree(); }

  // CPanes shows it.
  void Show() override {}

 private:
  LRESULT OnCreate(const CWindowMessage& message) override;
  LRESULT OnSize(const CWindowMessage& message) override;

  bool IsTreeObjectLoaded() override;
  void LoadColors() override;
  void NoteKey(int key, bool down) override;
  void RaisePane(std::optional<int> width) override;
  void LowerPane() override;

  CTreeFrame frame_{*this, *this};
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
