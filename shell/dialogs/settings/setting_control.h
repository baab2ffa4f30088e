// Tables of the controls that stand for the settings of one system object.
#pragma once

#include <span>
#include <string_view>

#include "krel/dialogs/dialog.h"
#include "language/language.h"

struct SettingControl {
  int id;
  const char* member;
};

// Null for a control that the table does not have.
inline const char* MemberOf(std::span<const SettingControl> controls, int id) {
  for (const SettingControl& control : controls) {
    if (control.id == id) return control.member;
  }
  return nullptr;
}

inline void ShowCheckBoxes(CDialog& dialog, std::string_view object, std::span<const SettingControl> boxes) {
  for (const auto& [id, member] : boxes) dialog.CheckButton(id, Language().Flag(object, member));
}

inline void StoreCheckBoxes(const CDialog& dialog, std::string_view object, std::span<const SettingControl> boxes) {
  for (const auto& [id, member] : boxes) Language().SetValue(object, member, dialog.IsButtonChecked(id));
}
