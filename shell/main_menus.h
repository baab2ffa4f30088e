// The main window's side of the script menus: the menu bar, filling a popup as it opens, help texts, and running the
// script of a chosen item once the menu has closed.
#pragma once

#include <string_view>

#include "krel/core/string.h"
#include "krel/windows/window.h"

class CMainMenus {
 public:
  explicit CMainMenus(CWindow& window) : window_(window) {}
  CMainMenus(const CMainMenus&) = delete;
  CMainMenus& operator=(const CMainMenus&) = delete;

  void CreateBar();
  void DestroyBar();
  // The top menu of the MainMenu object, whether or not it is shown.
  HMENU bar() const { return bar_; }
  // While the bar is hidden, the window's system menu has an item that brings it back.
  void ShowBar(bool show);
  void RebuildBar();

  // Runs a command such as `File.Save "Both"` once the current message has been handled.
  void PostScript(std::string_view command);
  void RunPendingScript();

  // Is offered the main window's messages. True when one needs no further handling.
  bool OnMessage(const CWindowMessage& message);
  void OnItemChosen(int id);

 private:
  // Tables are named, not kept: they go with their object file.
  enum class Table { None, Main, Popup };

  void OnInitMenuPopup(HMENU popup);
  // True when the item has a help text, which is now shown.
  bool OnMenuSelect(const CWindowMessage& message);

  CWindow& window_;
  HMENU bar_ = nullptr;
  Table open_table_ = Table::None;
  CString pending_script_;
};
