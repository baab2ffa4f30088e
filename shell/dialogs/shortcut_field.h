// Makes an edit control of a dialog take a shortcut instead of text: it shows the last key pressed in it, with the
// modifier that was held. The control gets its own procedure back when its window or this object goes.
#pragma once

#include <cstdint>

#include "krel/windows/window.h"

class CShortcutField {
 public:
  CShortcutField() = default;
  CShortcutField(const CShortcutField&) = delete;
  CShortcutField& operator=(const CShortcutField&) = delete;
  ~CShortcutField() { Detach(); }

  void Attach(HWND edit, uint32_t shortcut);

  // Never a modifier alone.
  uint32_t shortcut() const { return shortcut_; }
  void SetShortcut(uint32_t shortcut);

  // Whether a page whose shortcut is `present` may have this one. If not, the user has been told.
  bool IsFreeFor(const CWindow& dialog, uint32_t present) const;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  void Detach();
  void OnKey(int key, bool down);
  void ReleaseModifiers();
  uint32_t Modifier() const;
  void Show(uint32_t shortcut);

  HWND edit_ = nullptr;
  WNDPROC edit_procedure_ = nullptr;
  uint32_t shortcut_ = 0;
  bool control_held_ = false;
  bool shift_held_ = false;
};
