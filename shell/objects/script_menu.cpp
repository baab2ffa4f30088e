#include "shell/objects/script_menu.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "krel/core/assertion.h"
#include "language/language.h"
#include "shell/shortcuts.h"

namespace {

constexpr char kModule[] = "sysmenu";
constexpr std::string_view kSeparator = "<Separator>";

using Type = CScriptMenuItem::Type;

// A run of separators counts as one.
std::vector<std::string_view> SplitComponents(std::string_view text, char separator) {
  std::vector<std::string_view> components;
  for (const auto part : text | std::views::split(separator)) {
    if (!part.empty()) components.emplace_back(part.begin(), part.end());
  }
  return components;
}

std::string_view LeadingIdentifier(std::string_view text) {
  return {text.begin(), std::ranges::find_if(text, [](char c) { return !IsLetter(c) && !IsDigit(c) && c != '_'; })};
}

bool CaptionsMatch(std::string_view a, std::string_view b) {
  const auto letters = std::views::filter([](char c) { return c != '&'; });
  return std::ranges::equal(a | letters, b | letters, [](char x, char y) { return ToUpper(x) == ToUpper(y); });
}

bool IsSeparator(const CScriptMenuItem& item) { return EqualsNoCase(item.caption, kSeparator); }

void AppendCommand(HMENU menu, int id, const CScriptMenuItem& item) {
  CString text = item.caption;
  bool enabled = SplitComponents(item.member, '.').size() >= 2;
  if (const CMethod* method = FindCommandMethod(item.member)) {
    if (const CString key = ShortcutKeyText(method->shortcut()); !key.empty()) text += '\t' + key;
    enabled = method->IsAvailable();
  }
  AppendMenuA(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), id, text.c_str());
}

}  // namespace

bool CScriptMenu::AddItem(std::string_view path, std::string_view member, std::string_view help) {
  const std::vector<std::string_view> captions = SplitComponents(path, ':');
  if (captions.empty()) return false;

  int parent = kTop;
  for (const std::string_view caption : captions | std::views::take(captions.size() - 1)) {
    std::optional<int> popup = FindItem(parent, caption);
    if (!popup) popup = AddEntry({Type::Popup, parent, nullptr, caption, {}, {}});
    if (!popup || entries_[*popup].type != Type::Popup) return false;
    parent = *popup;
  }
  CScriptMenuItem item{Type::Item, parent, nullptr, captions.back(), member, help};
  if (parent != kTop && !IsSeparator(item) && FindItem(parent, item.caption)) return false;
  return AddEntry(std::move(item)).has_value();
}

void CScriptMenu::DeleteItem(std::string_view path) {
  int target = kTop;
  for (const std::string_view caption : SplitComponents(path, ':')) {
    const std::optional<int> child = FindItem(target, caption);
    if (!child) return;
    target = *child;
  }
  if (target == kTop) return;
  RemoveFromMenu(target);
  FreeEntry(target);
}

void CScriptMenu::Rebuild(HMENU menu) {
  const std::optional<int> index = menu == top_menu_ ? kTop : FindPopup(menu);
  if (!Assert(index.has_value(), kModule)) return;
  ClearMenu(*index);
  BuildMenu(*index);
}

bool CScriptMenu::IsPopupCaption(HMENU menu, std::string_view caption) const {
  const std::optional<int> index = FindPopup(menu);
  return index && entries_[*index].parent == kTop && CaptionsMatch(entries_[*index].caption, caption);
}

const CScriptMenuItem* CScriptMenu::FindCommand(int id) const {
  if (id < 0 || id >= std::ssize(entries_) || entries_[id].type != Type::Item) return nullptr;
  return &entries_[id];
}

std::optional<int> CScriptMenu::FindItem(int parent, std::string_view caption) const {
  for (const int child : ChildrenOf(parent)) {
    if (CaptionsMatch(entries_[child].caption, caption)) return child;
  }
  return std::nullopt;
}

std::optional<int> CScriptMenu::FindPopup(HMENU menu) const {
  const auto found = std::ranges::find(entries_, menu, &CScriptMenuItem::menu);
  if (!menu || found == entries_.end()) return std::nullopt;
  return found - entries_.begin();
}

std::vector<int> CScriptMenu::ChildrenOf(int parent) const {
  std::vector<int> children;
  for (int index = 0; index < std::ssize(entries_); ++index) {
    if (entries_[index].type != Type::Free && entries_[index].parent == parent) children.push_back(index);
  }
  return children;
}

std::optional<int> CScriptMenu::AddEntry(CScriptMenuItem entry) {
  const int index = std::ranges::find(entries_, Type::Free, &CScriptMenuItem::type) - entries_.begin();
  if (index == kMaxEntries) return std::nullopt;
  if (index == std::ssize(entries_)) entries_.emplace_back();
  entries_[index] = std::move(entry);
  return index;
}

void CScriptMenu::FreeEntry(int index) {
  for (const int child : ChildrenOf(index)) FreeEntry(child);
  entries_[index] = {};
}

void CScriptMenu::RemoveFromMenu(int index) {
  const CScriptMenuItem& entry = entries_[index];
  HMENU host = MenuOf(entry.parent);
  if (!host) return;
  for (int position = GetMenuItemCount(host) - 1; position >= 0; --position) {
    const bool is_entry = entry.menu ? GetSubMenu(host, position) == entry.menu
                                     : GetMenuItemID(host, position) == static_cast<UINT>(index);
    if (is_entry) DeleteMenu(host, position, MF_BYPOSITION);
  }
}

void CScriptMenu::ForgetMenusBelow(int index) {
  for (const int child : ChildrenOf(index)) {
    if (std::exchange(entries_[child].menu, nullptr)) ForgetMenusBelow(child);
  }
}

// Deleting a popup's item destroys its menu and all below it.
void CScriptMenu::ClearMenu(int index) {
  HMENU menu = MenuOf(index);
  for (int count = GetMenuItemCount(menu); count > 0; --count) DeleteMenu(menu, count - 1, MF_BYPOSITION);
  ForgetMenusBelow(index);
}

// A popup stays empty until it opens.
void CScriptMenu::BuildMenu(int index) {
  HMENU menu = MenuOf(index);
  for (const int child : ChildrenOf(index)) {
    CScriptMenuItem& entry = entries_[child];
    if (entry.type == Type::Popup) {
      entry.menu = CreatePopupMenu();
      AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(entry.menu), entry.caption.c_str());
    } else if (IsSeparator(entry)) {
      AppendMenuA(menu, MF_SEPARATOR, child, nullptr);
    } else {
      AppendCommand(menu, child, entry);
    }
  }
}

const CMethod* FindCommandMethod(std::string_view command) {
  const std::vector<std::string_view> names = SplitComponents(command, '.');
  if (names.size() < 2) return nullptr;
  return Language().FindMethod(LeadingIdentifier(names[0]), LeadingIdentifier(names[1]));
}

void RunCommand(std::string_view command) {
  if (!FindCommandMethod(command)) return;
  Language().FindObject(LeadingIdentifier(SplitComponents(command, '.').front()))->RunText(command);
}
