/*
 * Builds system menus alongside a tree of CMenu objects, in which the entry at a position belongs
 * to the item at that position. Append and DeleteItem change the entries only after the system has
 * accepted the change, which keeps the two in step.
 */
#include "krel/windows/menu.h"

#include "krel/core/assertion.h"

namespace {

constexpr char kModule[] = "menu";
// A popup opens this far up and left of the mouse, which is then on its first item.
constexpr int kPopupOffset = 10;

// Runs backwards because a removal shifts the items behind it. RemoveMenu only detaches the
// submenu, so its handle stays valid.
void RemoveSubmenu(HMENU host, HMENU submenu) {
  for (int position = GetMenuItemCount(host) - 1; position >= 0; --position) {
    if (GetSubMenu(host, position) == submenu) RemoveMenu(host, position, MF_BYPOSITION);
  }
}

}  // namespace

CMenu::CMenu() : menu_(CreatePopupMenu()) {}

CMenu::CMenu(CWindow& window) : menu_(CreateMenu()), window_(window.handle()) { SetMenu(window_, menu_); }

CMenu::CMenu(HMENU host, std::string_view title) : menu_(CreatePopupMenu()), host_(host) {
  Assert(AppendMenuA(host, MF_POPUP, reinterpret_cast<UINT_PTR>(menu_), CString(title).c_str()), kModule);
}

CMenu::~CMenu() {
  // A window takes its bar with it, and a host its submenus.
  if (!IsMenu(menu_)) return;
  // DestroyMenu would take attached submenus along, so they are detached first and each is
  // destroyed by its own object.
  for (int position = count() - 1; position >= 0; --position) DeleteItem(position);
  if (host_) RemoveSubmenu(host_, menu_);
  // A window that has been given another bar since then keeps it.
  if (window_ && GetMenu(window_) == menu_) SetMenu(window_, nullptr);
  Assert(DestroyMenu(menu_), kModule);
}

bool CMenu::Append(UINT flags, UINT_PTR id, std::string_view text) {
  if (!AppendMenuA(menu_, flags, id, CString(text).c_str())) return false;
  items_.emplace_back();
  return true;
}

bool CMenu::AppendItem(std::string_view text, int command) { return Append(MF_STRING, command, text); }

void CMenu::AppendSeparator() { Assert(Append(MF_SEPARATOR, 0, {}), kModule); }

CMenu* CMenu::AppendSubmenu(std::string_view title) {
  auto popup = std::make_unique<CMenu>();
  if (!Assert(Append(MF_POPUP, reinterpret_cast<UINT_PTR>(popup->handle()), title), kModule)) return nullptr;
  // Append has just added an empty entry for this item, and the popup moves into it. Had the
  // system refused, the local pointer would have destroyed the popup.
  items_.back() = std::move(popup);
  return items_.back().get();
}

bool CMenu::CheckPosition(int position) const { return Assert(position >= 0 && position < count(), kModule); }

void CMenu::DisableItem(int position) {
  if (CheckPosition(position)) EnableMenuItem(menu_, position, MF_BYPOSITION | MF_GRAYED);
}

void CMenu::DeleteItem(int position) {
  // Only removed: a submenu's object still needs its handle, to delete its own items first.
  if (CheckPosition(position) && RemoveMenu(menu_, position, MF_BYPOSITION)) items_.erase(items_.begin() + position);
}

// With TPM_RETURNCMD in `flags` the result is the chosen command, or 0 when there is none.
int CMenu::TrackPopup(const CWindow& owner, UINT flags) const {
  POINT mouse = {};
  GetCursorPos(&mouse);
  return TrackPopupMenu(menu_, flags, mouse.x - kPopupOffset, mouse.y - kPopupOffset, 0, owner.handle(), nullptr);
}

// "R&D" becomes "R&&D", which a menu shows as "R&D".
CString LiteralMenuText(std::string_view text) {
  CString literal;
  for (const char character : text) {
    if (character == '&') literal += '&';
    literal += character;
  }
  return literal;
}
