/*
 * Ties the Windows menus to the tables of the script menus. The messages of an opening menu fill
 * it and note in open_table_ which table is in use; OnItemChosen looks the item up there and posts
 * its command, and RunPendingScript runs it from a later message. Tables are fetched anew each
 * time, since they can go while bar_ stays.
 */
#include "shell/main_menus.h"

#include <utility>

#include "krel/system/res_string.h"
#include "resources/editor/string_ids.h"
#include "shell/commands.h"
#include "shell/files/recent_files.h"
#include "shell/main_window.h"
#include "shell/objects/script_menu.h"
#include "shell/objects/system_objects.h"
#include "shell/objects/window_menu.h"

namespace {

// The table that made the menu; null for any other menu.
CScriptMenu* TableOwning(HMENU menu) {
  // Either table is null while its object is not there.
  for (CScriptMenu* table : {MainMenuTable(), PopupMenuTable()}) {
    if (table && table->Owns(menu)) return table;
  }
  return nullptr;
}

}  // namespace

void CMainMenus::CreateBar() { bar_ = CreateMenu(); }

void CMainMenus::DestroyBar() {
  if (!bar_) return;
  // The window lets go of the menu before it is destroyed. The exchange clears bar_, so a second
  // call does nothing.
  SetMenu(window_.handle(), nullptr);
  DestroyMenu(std::exchange(bar_, nullptr));
}

void CMainMenus::ShowBar(bool show) {
  HMENU system_menu = GetSystemMenu(window_.handle(), FALSE);
  // Removed in either case, so that hiding the bar twice leaves one item and not two.
  DeleteMenu(system_menu, kCommandShowMainMenu, MF_BYCOMMAND);
  if (!show) AppendMenuA(system_menu, MF_STRING, kCommandShowMainMenu, CResString(IDS_MAIN_MENU).c_str());
  // Fills the bar before it is attached. SetMenu redraws the frame by itself, so RebuildBar calls
  // DrawMenuBar only when a menu is attached already.
  RebuildBar();
  SetMenu(window_.handle(), show ? bar_ : nullptr);
}

void CMainMenus::RebuildBar() {
  if (CScriptMenu* table = MainMenuTable()) table->Rebuild(bar_);
  if (GetMenu(window_.handle())) DrawMenuBar(window_.handle());
}

void CMainMenus::PostScript(std::string_view command) {
  // There is room for one command: a new one replaces one that has not run yet.
  pending_script_ = command;
  window_.PostMessage(WM_COMMAND, kCommandRunPendingScript);
}

void CMainMenus::RunPendingScript() {
  // Emptied before the command runs, because the script may post another, which has to survive.
  const CString command = std::exchange(pending_script_, {});
  if (MainMenuTable()) RunCommand(command);
}

bool CMainMenus::OnMessage(const CWindowMessage& message) {
  // Main is only the first guess; WM_INITMENUPOPUP, which follows, corrects it when the popup
  // belongs to the other table.
  if (message.message == WM_INITMENU) open_table_ = Table::Main;
  if (message.message == WM_INITMENUPOPUP) OnInitMenuPopup(reinterpret_cast<HMENU>(message.wparam));
  if (message.message == WM_SYSCOMMAND && message.wparam == kCommandShowMainMenu) {
    Language().CallMethod("Application", "SetState", {"MainMenu", "Visible"});
  }
  return message.message == WM_MENUSELECT && OnMenuSelect(message);
}

void CMainMenus::OnInitMenuPopup(HMENU popup) {
  CScriptMenu* table = TableOwning(popup);
  // A popup that no table owns, such as the system menu, leaves open_table_ as it was.
  if (!table) return;
  open_table_ = table == MainMenuTable() ? Table::Main : Table::Popup;
  table->Rebuild(popup);

  if (open_table_ != Table::Main) return;
  // The window list and the recent files are not in the table, so they are added after Rebuild.
  if (table->IsPopupCaption(popup, CResString(IDS_MENU_WINDOW))) AppendWindowMenuItems(popup);
  if (table->IsPopupCaption(popup, CResString(IDS_MENU_FILE))) HistoryMenu(popup);
}

bool CMainMenus::OnMenuSelect(const CWindowMessage& message) {
  const CScriptMenuItem* item = nullptr;
  // When a menu closes, Windows sends 0xFFFF as the flags, which has all three bits set, so no
  // item is looked up.
  if (!(HIWORD(message.wparam) & (MF_SYSMENU | MF_POPUP | MF_SEPARATOR))) {
    const CScriptMenu* table = TableOwning(reinterpret_cast<HMENU>(message.lparam));
    item = table ? table->FindCommand(LOWORD(message.wparam)) : nullptr;
  }
  // What no script gave (the recent files, the window list, the system menu), a popup and a closed menu have no help
  // text: the editing panes, rather than the text of the item before.
  MainWindow().ShowStatus(item ? item->help.view() : std::string_view());
  return item != nullptr;
}

void CMainMenus::OnItemChosen(int id) {
  // The note serves for one choice. Only the noted table is searched, so an id that occurs in both
  // is not mistaken.
  const Table open = std::exchange(open_table_, Table::None);
  if (open == Table::None) return;
  const CScriptMenu* table = open == Table::Main ? MainMenuTable() : PopupMenuTable();
  if (const CScriptMenuItem* item = table ? table->FindCommand(id) : nullptr) PostScript(item->member);
}
