// Holds the tree window and, while that is popped up, a column of buttons at its right.
#pragma once

#include <memory>
#include <vector>

#include "krel/windows/control.h"
#include "views/tree/tree_window.h"

class CTreeFrame final : public CWindow {
 public:
  CTreeFrame(CWindow& parent, CTreeHost& host);

  // The object is always there, its window only together with the frame's.
  CTreeWindow& tree() { return tree_; }

  // 0 without buttons.
  int ButtonColumnWidth() const;
  void CreateButtons();
  void DestroyButtons();

  const char* GetClassName() const override { return "TreeFrameClass"; }
  COLORREF GetBackgroundColor() const override { return GetSysColor(COLOR_BTNFACE); }

 private:
  LRESULT OnCreate(const CWindowMessage& message) override;
  LRESULT OnCommand(const CWindowMessage& message) override;
  LRESULT OnSize(const CWindowMessage& message) override;

  void LayOut();

  CTreeWindow tree_;
  std::vector<std::unique_ptr<CColumnButton>> buttons_;
};
