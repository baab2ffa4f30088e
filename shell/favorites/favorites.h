// The Favorites menu: the shortcuts in one folder and its subfolders. They are read when the menu is first shown, and
// kept until something may have changed them.
#pragma once

#include <optional>
#include <string_view>

#include "krel/windows/window.h"
#include "shell/favorites/favorite_folder.h"

class CFavorites {
 public:
  // The owner gets the menu's commands.
  explicit CFavorites(CWindow& owner) : owner_(owner) {}

  // The folder of the setting Application.FavoriteFolder, which is created if need be, or else the shell's. It ends in
  // a backslash; empty when there is none.
  static CString FolderPath();
  static bool IsAvailable() { return !FolderPath().empty(); }

  // At the mouse.
  void ShowMenu();
  // Reads the folder anew: now, or for the next menu.
  void Refresh();
  void Reset() { tree_.reset(); }

  void OpenItem(int command) const;
  // Asks for a name, and creates the shortcut.
  void Add(std::string_view document_path);
  // Opens the folder in the shell.
  void Organize();

 private:
  CWindow& owner_;
  std::optional<CFavoriteFolder> tree_;
  bool menu_shown_ = false;
};
