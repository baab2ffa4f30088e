// The system objects MainMenu and PopupMenu.
#include <utility>

#include "krel/windows/menu.h"
#include "shell/objects/editor_object.h"
#include "shell/objects/system_objects.h"

namespace {

class CSysMainMenu final : public CEditorObject {
 public:
  using CEditorObject::CEditorObject;

  CScriptMenu& table() { return table_; }

  void AddItem() { table_.AddItem(TextArgument(0), TextArgument(1), TextArgument(2)); }
  void DelItem() { table_.DeleteItem(TextArgument(0)); }

 private:
  CScriptMenu table_{MainWindow().menus().bar()};
};

class CSysPopupMenu final : public CEditorObject {
 public:
  using CEditorObject::CEditorObject;

  CScriptMenu& table() { return popup_->table; }

  // The entries of a menu that was shown stay until the next one is begun: its command arrives after Select has
  // returned.
  void AddItem() {
    if (std::exchange(shown_, false)) popup_ = std::make_unique<Popup>();
    table().AddItem(TextArgument(0), TextArgument(1), TextArgument(2));
  }

  void Select() {
    if (table().empty()) return;
    // The system shows no empty menu.
    table().Rebuild(popup_->menu.handle());
    popup_->menu.TrackPopup(MainWindow(), TPM_RIGHTBUTTON);
    shown_ = true;
  }

 private:
  struct Popup {
    CMenu menu;
    CScriptMenu table{menu.handle()};
  };

  // A new one for each use. Wine remembers the chosen item of a menu, and writes to it even when the menu has since
  // become shorter.
  std::unique_ptr<Popup> popup_ = std::make_unique<Popup>();
  bool shown_ = false;
};

const BuiltIn kMainMenuMethods[] = {
    {"AddItem", 1, &CSysMainMenu::AddItem},
    {"DelItem", 2, &CSysMainMenu::DelItem},
};

const BuiltIn kPopupMenuMethods[] = {
    {"AddItem", 1, &CSysPopupMenu::AddItem},
    {"Select", 2, &CSysPopupMenu::Select},
};

template <typename MenuObject>
CScriptMenu* TableOf(SystemObjectId id) {
  CSysObject* object = CLanguage::current() ? Language().FindSystemObject(id) : nullptr;
  return object ? &static_cast<MenuObject*>(object)->table() : nullptr;
}

}  // namespace

std::unique_ptr<CSysObject> NewSysMainMenu() { return std::make_unique<CSysMainMenu>(kMainMenuMethods); }
std::unique_ptr<CSysObject> NewSysPopupMenu() { return std::make_unique<CSysPopupMenu>(kPopupMenuMethods); }

CScriptMenu* MainMenuTable() { return TableOf<CSysMainMenu>(SystemObjectId::MainMenu); }
CScriptMenu* PopupMenuTable() { return TableOf<CSysPopupMenu>(SystemObjectId::PopupMenu); }
