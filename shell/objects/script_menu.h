// A menu that scripts build: a table of popups and items, addressed by paths such as "&Edit:&Find:&Next". The system's
// menus are made from the table each time they open, so shortcuts and greying are always current. An item's command id
// is its index in the table.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "krel/core/string.h"
#include "krel/win32.h"

class CMethod;

struct CScriptMenuItem {
  enum class Type { Free, Popup, Item };

  Type type = Type::Free;
  int parent = -1;       // the index of its popup, or CScriptMenu::kTop
  HMENU menu = nullptr;  // of a popup, while its parent is built; the parent's menu owns it
  CString caption;
  CString member;  // the script that an item runs, such as `File.Save "Both"`
  CString help;
};

class CScriptMenu {
 public:
  static constexpr int kTop = -1;
  // The main window's own commands begin here.
  static constexpr int kMaxEntries = 1000;

  // The top menu stays the caller's, and must outlive the table.
  explicit CScriptMenu(HMENU top_menu) : top_menu_(top_menu) {}
  CScriptMenu(const CScriptMenu&) = delete;
  CScriptMenu& operator=(const CScriptMenu&) = delete;
  ~CScriptMenu() { ClearMenu(kTop); }

  // Adds the popups on the way too. A last component "<Separator>" makes a line. False for an item that a popup has
  // already, and when the table is full.
  bool AddItem(std::string_view path, std::string_view member, std::string_view help);
  // A popup goes with all that is in it.
  void DeleteItem(std::string_view path);

  // Fills the top menu, or one of the popups, anew.
  void Rebuild(HMENU menu);

  bool empty() const { return entries_.empty(); }
  // The top menu, or one of the popups.
  bool Owns(HMENU menu) const { return menu == top_menu_ || FindPopup(menu); }
  // Whether this is the popup of that name in the top menu.
  bool IsPopupCaption(HMENU menu, std::string_view caption) const;
  // The item with this command id; null when there is none.
  const CScriptMenuItem* FindCommand(int id) const;

 private:
  std::optional<int> FindItem(int parent, std::string_view caption) const;
  std::optional<int> FindPopup(HMENU menu) const;
  std::vector<int> ChildrenOf(int parent) const;
  HMENU MenuOf(int index) const { return index == kTop ? top_menu_ : entries_[index].menu; }
  std::optional<int> AddEntry(CScriptMenuItem entry);
  void FreeEntry(int index);
  void RemoveFromMenu(int index);
  void ForgetMenusBelow(int index);
  void ClearMenu(int index);
  void BuildMenu(int index);

  HMENU top_menu_;
  std::vector<CScriptMenuItem> entries_;  // free slots are used again
};

// The script method that the command of a menu item or button begins with: `Save` of `File` for `File.Save "Both"`.
// Null when it names none that is loaded.
const CMethod* FindCommandMethod(std::string_view command);

// Runs such a command, and shows any error. Does nothing when its method is not loaded.
void RunCommand(std::string_view command);
