#include "shell/shortcuts.h"

#include <algorithm>
#include <utility>

#include "krel/system/res_string.h"
#include "language/module.h"
#include "language/object.h"
#include "resources/editor/string_ids.h"
#include "shell/commands.h"
#include "shell/dialogs/message_box.h"
#include "shell/main_window.h"

namespace {

constexpr int ModifierOf(uint32_t shortcut) { return LOBYTE(shortcut); }
constexpr int KeyOf(uint32_t shortcut) { return HIBYTE(shortcut); }

// As of the message that is being handled.
// The keys that were down at the present message. Under Wine, asking for all of them costs no more than for one.
class CHeldKeys {
 public:
  CHeldKeys() { GetKeyboardState(states_); }
  bool Has(int key) const { return (states_[key] & 0x80) != 0; }

 private:
  BYTE states_[256] = {};
};

// These share their scan codes with other keys, most of them with the numeric keypad.
bool IsExtendedKey(int key) {
  return (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE || key == VK_DIVIDE ||
         key == VK_NUMLOCK;
}

bool HasMethodWith(const COModule& module, uint32_t shortcut) {
  for (int r = 0; r < module.root_count(); ++r) {
    for (int p = 0; p < module.root(r).page_count(); ++p) {
      const CPageRecord& page = module.root(r).page(p);
      if (page.kind() == PageKind::Function && page.shortcut == shortcut) return true;
    }
  }
  return false;
}

bool IsShortcutInUse(uint32_t shortcut) {
  const auto in_module = [&](const auto& module) { return HasMethodWith(*module, shortcut); };
  const auto in_document = [&](const auto& document) {
    return document->FindPage([&](const CPage& page) { return page.shortcut == shortcut; }) != nullptr;
  };
  return std::ranges::any_of(Language().modules(), in_module) ||
         std::ranges::any_of(MainWindow().documents(), in_document);
}

}  // namespace

bool CShortcutKeys::MatchesMethod(uint32_t shortcut) const {
  if (KeyOf(shortcut) == 0 || !down_[KeyOf(shortcut)]) return false;
  if (ModifierOf(shortcut) != 0) return down_[ModifierOf(shortcut)];
  // Shift with a key that moves the caret selects.
  return !down_[VK_CONTROL] && (!down_[VK_SHIFT] || IsNavigationKeyDown());
}

bool CShortcutKeys::MatchesPage(uint32_t shortcut) const {
  return MatchesMethod(shortcut) && (ModifierOf(shortcut) != 0 || !down_[VK_SHIFT]);
}

bool CShortcutKeys::OnKeyDown(int key) {
  const CHeldKeys held;
  // Ctrl together with Alt is AltGr, which types characters.
  if (held.Has(VK_MENU)) return false;

  // These two are held across dialogs and menus, which take their messages.
  SetDown(VK_CONTROL, held.Has(VK_CONTROL));
  SetDown(VK_SHIFT, held.Has(VK_SHIFT));
  SetDown(key, true);
  const bool used = RunMethod() || PostPageJump();
  if (key != VK_CONTROL && key != VK_SHIFT) SetDown(key, false);
  return used;
}

std::optional<PageAddress> CShortcutKeys::TakePageJump() { return std::exchange(page_jump_, std::nullopt); }

bool CShortcutKeys::IsNavigationKeyDown() const {
  for (int key = VK_PRIOR; key <= VK_DOWN; ++key) {
    if (down_[key]) return true;
  }
  return false;
}

bool CShortcutKeys::RunMethod() {
  for (const auto& object : Language().objects()) {
    for (const CMethod& method : object->script_methods()) {
      if (!MatchesMethod(method.shortcut())) continue;
      Language().RunAndReport(method);
      return true;
    }
  }
  return false;
}

bool CShortcutKeys::PostPageJump() {
  const CDocumentList& documents = MainWindow().documents();
  for (int index = 0; index < documents.count(); ++index) {
    const CPage* page = documents[index].FindPage([this](const CPage& each) { return MatchesPage(each.shortcut); });
    if (!page) continue;
    page_jump_ = PageAddress{index, page->place()};
    MainWindow().PostCommand(kCommandJumpToPage);
    return true;
  }
  return false;
}

CString KeyName(int key) {
  constexpr LONG kExtendedFlag = 1 << 24;
  constexpr int kLongestName = 200;
  const UINT scan_code = key == 0 ? 0 : MapVirtualKeyA(key, MAPVK_VK_TO_VSC) & 0xFF;
  if (scan_code == 0) return {};

  CString name(kLongestName, '\0');
  const LONG key_data = static_cast<LONG>(scan_code << 16) | (IsExtendedKey(key) ? kExtendedFlag : 0);
  name.Resize(GetKeyNameTextA(key_data, name.data(), kLongestName));
  return name;
}

CString ShortcutKeyText(uint32_t shortcut) {
  const CString modifier = KeyName(ModifierOf(shortcut));
  return (modifier.empty() ? modifier : modifier + '+') + KeyName(KeyOf(shortcut));
}

bool FindShortcutOwner(const CWindow* report_owner, uint32_t shortcut, ReportOwner report) {
  if (shortcut == 0 || !IsShortcutInUse(shortcut)) return false;
  if (report == ReportOwner::Yes) {
    CMessageBox(report_owner).Error(CResString(IDS_SHORTCUT_IN_USE).Substitute(ShortcutKeyText(shortcut)));
  }
  return true;
}
