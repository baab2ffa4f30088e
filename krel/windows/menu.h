// A menu together with the objects of its submenus, which it owns: the two trees always have the same shape.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "krel/windows/window.h"

class CMenu {
 public:
  // A popup menu on its own.
  CMenu();
  // The menu bar of `window`.
  explicit CMenu(CWindow& window);
  // A popup appended to a menu that has no object.
  CMenu(HMENU host, std::string_view title);
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;
  ~CMenu();

  bool AppendItem(std::string_view text, int command);
  void AppendSeparator();
  // The submenu lives until its item is deleted. Null when the system refuses it.
  CMenu* AppendSubmenu(std::string_view title);
  void DisableItem(int position);
  // The items behind it move up.
  void DeleteItem(int position);

  // Opens at the mouse; the chosen command goes to `owner`. `flags` are the system's TPM_ values.
  int TrackPopup(const CWindow& owner, UINT flags) const;

  HMENU handle() const { return menu_; }
  int count() const { return static_cast<int>(items_.size()); }
  // Null for an item that is no submenu.
  CMenu* submenu(int position) const { return items_[position].get(); }

 private:
  bool Append(UINT flags, UINT_PTR id, std::string_view text);
  bool CheckPosition(int position) const;

  HMENU menu_;
  HMENU host_ = nullptr;                       // the menu without an object that this one hangs on
  HWND window_ = nullptr;                      // the window whose bar this is
  std::vector<std::unique_ptr<CMenu>> items_;  // one for each item
};

// For a name that is to appear in a menu as it is: "&" would mark a mnemonic.
CString LiteralMenuText(std::string_view text);
