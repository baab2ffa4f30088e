// One window message, as every message slot of a window or dialog receives it.
#pragma once

#include "krel/win32.h"

struct CWindowMessage {
  HWND window = nullptr;
  UINT message = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;

  // The point of a mouse or move message. It is signed: a captured mouse can be left of or above its window.
  POINT point() const { return {static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))}; }

  // The new client size of WM_SIZE.
  SIZE size() const { return {LOWORD(lparam), HIWORD(lparam)}; }

  // The record that lparam points to.
  template <typename Record>
  Record& record() const {
    return *reinterpret_cast<Record*>(lparam);
  }
};
