// One request to draw an owner-drawn control of a dialog.
#pragma once

#include "krel/drawing/dc.h"
#include "krel/windows/window.h"

struct CDrawItem {
  // The bits of `action`.
  static constexpr int kDrawEntire = 1;
  static constexpr int kFocusChanged = 2;
  static constexpr int kSelectionChanged = 4;

  // The bits of `state`.
  static constexpr int kChecked = 1;
  static constexpr int kDisabled = 2;
  static constexpr int kFocused = 4;
  static constexpr int kGrayed = 8;
  static constexpr int kSelected = 16;

  explicit CDrawItem(const DRAWITEMSTRUCT& request);

  int control_id;
  int action;
  int state;
  CWindow window;
  CDC dc;
  RECT rect;
  ULONG_PTR data;
};
