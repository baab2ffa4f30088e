#include "shell/dialogs/shortcut_field.h"

#include <utility>

#include "shell/shortcuts.h"

void CShortcutField::Attach(HWND edit, uint32_t shortcut) {
  edit_ = edit;
  SetWindowLongPtrA(edit, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  edit_procedure_ =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure)));
  SetShortcut(shortcut);
}

void CShortcutField::Detach() {
  if (!edit_) return;
  SetWindowLongPtrA(std::exchange(edit_, nullptr), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(edit_procedure_));
}

void CShortcutField::SetShortcut(uint32_t shortcut) {
  shortcut_ = shortcut;
  Show(shortcut_);
}

bool CShortcutField::IsFreeFor(const CWindow& dialog, uint32_t present) const {
  // A page would find itself; and one of an object file that is both open and loaded, its loaded twin.
  return shortcut_ == present || !FindShortcutOwner(&dialog, shortcut_, ReportOwner::Yes);
}

LRESULT CALLBACK CShortcutField::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto& field = *reinterpret_cast<CShortcutField*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
    case WM_KEYUP:
      field.OnKey(LOBYTE(wparam), message == WM_KEYDOWN);
      return 0;
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
      return 0;
    case WM_KILLFOCUS:
      field.ReleaseModifiers();
      break;
    case WM_DESTROY:
      field.Detach();
      break;
  }
  return CallWindowProcA(field.edit_procedure_, window, message, wparam, lparam);
}

void CShortcutField::OnKey(int key, bool down) {
  if (key != VK_CONTROL && key != VK_SHIFT) {
    if (down) SetShortcut(MAKEWORD(Modifier(), key));
    return;
  }
  bool& held = key == VK_CONTROL ? control_held_ : shift_held_;
  if (std::exchange(held, down) == down) return;
  // A modifier only shows that a key is awaited. The shortcut stays until that key comes.
  Show(down ? Modifier() : shortcut_);
}

// Their release will go to another window.
void CShortcutField::ReleaseModifiers() {
  control_held_ = shift_held_ = false;
  Show(shortcut_);
}

uint32_t CShortcutField::Modifier() const {
  if (control_held_) return VK_CONTROL;
  return shift_held_ ? VK_SHIFT : 0;
}

void CShortcutField::Show(uint32_t shortcut) { SetWindowTextA(edit_, ShortcutKeyText(shortcut).c_str()); }
