// Gives the keyboard focus back, at the end of its scope, to the window that had it at the start.
#pragma once

#include "krel/win32.h"

class CFocusKeeper {
 public:
  CFocusKeeper() = default;
  CFocusKeeper(const CFocusKeeper&) = delete;
  CFocusKeeper& operator=(const CFocusKeeper&) = delete;
  ~CFocusKeeper() {
    if (IsWindow(window_)) SetFocus(window_);
  }

  // For a dialog that closes the window it was called from, or opens a better one.
  void set_window(HWND window) { window_ = window; }

 private:
  HWND window_ = GetFocus();
};
