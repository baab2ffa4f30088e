#include "krel/core/assertion.h"
#include "language/language.h"

namespace {

constexpr char kModule[] = "lan";

struct Setting {
  CString name;
  CValue value;
};

std::vector<Setting> FirstStartSettings(SystemObjectId object, CLanguageHost& host) {
  switch (object) {
    case SystemObjectId::Application:
      return {{"State", "Maximized"}, {"Left", 0.00625},    {"Top", 0.00463},
              {"Right", 0.9875},      {"Bottom", 0.965278}, {"WebBrowser", ""}};
    case SystemObjectId::File:
      return {{"PathForOpenFile", host.ProgramFolder()}};
    case SystemObjectId::Text:
      return {{"Insert", 1},
              {"AutoIndent", 1},
              {"RealTab", 0},
              {"XScrollBar", 1},
              {"YScrollBar", 1},
              {"TabSize", 8},
              {"Font", "Courier 10 400"},
              {"TextColor", 0xC0C0C0},
              {"BkColor", 0},
              {"PageTextColor", 0x00FF00},
              {"PageBkColor", 0},
              {"MacroTextColor", 0xFFFFFF},
              {"MacroBkColor", 0xFF0000},
              {"Caret", "Horizontal"},
              {"UseVideoCard", 1}};
    case SystemObjectId::Page:
      return {{"NewPageLeftAlign", 1}};
    case SystemObjectId::Tree:
      return {{"State", "Visible"},       {"WindowWidth", 0.15},     {"SmallFont", "MS Sans Serif 8"},
              {"DetailFont", "Arial 10"}, {"BranchColor", 0xC0C0C0}, {"OutlineColor", 0x800000},
              {"TextColor", 0},           {"BkColor", 0x808080},     {"ShowIcons", 1},
              {"ShowDetailIcons", 1}};
    case SystemObjectId::MainMenu:
    case SystemObjectId::ToolBar:
    case SystemObjectId::StatusBar:
      return {{"State", "Visible"}};
    case SystemObjectId::Print:
      return {{"Header", "&F"},
              {"Footer", "&rPage &p"},
              {"LeftMargin", 0},
              {"RightMargin", 0},
              {"TopMargin", 14},
              {"BottomMargin", 15},
              {"Font", "Courier New 10 400"},
              {"PrintTree", 0},
              {"WordWrap", 0},
              {"Mode", "Compact"},
              {"Scope", "All"}};
    default:
      return {};
  }
}

CString StoredForm(const CValue& value) { return value.is_number() ? FormatNumber(value.number()) : value.text(); }

// Such as the "Type" objects of the syntax languages.
bool HasOnlyDataMembers(std::string_view object) { return object.find(' ') != std::string_view::npos; }

}  // namespace

void CLanguage::CreateOptionsKeys() {
  for (int i = 0; i < kOptionsKeyCount; ++i) {
    Assert(OpenOptionsKey(static_cast<SystemObjectId>(i)), kModule, "Problem with registry");
  }
}

bool CLanguage::OpenOptionsKey(SystemObjectId object) {
  const KeyState state = host_.OpenOptionsKey(object);
  if (state == KeyState::Created) {
    for (const auto& [name, value] : FirstStartSettings(object, host_)) {
      Assert(host_.WriteOption(object, name, StoredForm(value)), kModule);
    }
  }
  return state != KeyState::Failed;
}

std::optional<SystemObjectId> CLanguage::GetOptionsKey(std::string_view object) const {
  const std::optional<SystemObjectId> id = FindSystemObjectId(object);
  return Assert(id && HasOptionsKey(*id), kModule, "Invalid object") ? id : std::nullopt;
}

// Another program, such as the installer, may have deleted the key that we hold open. Opening it again also gives a
// key made anew its first-start values.
std::optional<CString> CLanguage::ReadOption(SystemObjectId key, const CString& member) {
  if (std::optional<CString> stored = host_.ReadOption(key, member)) return stored;
  return OpenOptionsKey(key) ? host_.ReadOption(key, member) : std::nullopt;
}

void CLanguage::WriteOption(SystemObjectId key, const CString& member, const CString& text) {
  if (!host_.WriteOption(key, member, text) && OpenOptionsKey(key)) host_.WriteOption(key, member, text);
}

CObject* CLanguage::FindSettingsObject(std::string_view object) const {
  CObject* found = FindObject(object);
  return found && found->FindConstructor() ? found : nullptr;
}

CValue CLanguage::LookupValue(std::string_view object, std::string_view member, ValueType type,
                              const CValue& fallback) {
  const CObject* found = FindSettingsObject(object);
  if (const VariablePtr variable = found ? found->FindDataMember(member) : nullptr) return variable->value;
  if (HasOnlyDataMembers(object)) return {};
  // Without its object, the key still holds the user's settings.
  const std::optional<SystemObjectId> key = GetOptionsKey(object);
  if (!key) return fallback;
  if (std::optional<CString> stored = ReadOption(*key, member)) {
    return type == ValueType::Number ? CValue(ParseNumber(*stored)) : CValue(std::move(*stored));
  }
  if (fallback.has_value()) WriteOption(*key, member, StoredForm(fallback));
  return fallback;
}

// An object file is the user's to edit: a setting that it no longer gives takes its first-start value, or else none,
// and a data member of the other type is read as a text in the key would be.
CValue CLanguage::RequireValue(std::string_view object, std::string_view member, ValueType type,
                               const CValue& fallback) {
  CValue value = LookupValue(object, member, type, fallback);
  if (!value.has_value()) value = FirstStartValue(object, member);
  if (value.type() == type) return value;
  if (type == ValueType::Number) return CValue(value.is_text() ? ParseNumber(value.text()) : 0.0F);
  return CValue(value.is_number() ? FormatNumber(value.number()) : CString());
}

CValue CLanguage::FirstStartValue(std::string_view object, std::string_view member) {
  const std::optional<SystemObjectId> id = FindSystemObjectId(object);
  if (!id) return {};
  for (auto& [name, value] : FirstStartSettings(*id, host_)) {
    if (name == member) return std::move(value);
  }
  return {};
}

CString CLanguage::Value(std::string_view object, std::string_view member, std::string_view default_text) {
  return RequireValue(object, member, ValueType::Text, default_text).text();
}

float CLanguage::Value(std::string_view object, std::string_view member, float default_number) {
  const CValue fallback = default_number == kNoDefault ? CValue() : CValue(default_number);
  return RequireValue(object, member, ValueType::Number, fallback).number();
}

CString CLanguage::Text(std::string_view object, std::string_view member) {
  return RequireValue(object, member, ValueType::Text, {}).text();
}

void CLanguage::SetValue(std::string_view object, std::string_view member, const CValue& value) {
  if (CObject* found = FindSettingsObject(object)) {
    // A member that the user has declared with a value of the other type takes this one as it comes.
    if (const VariablePtr variable = found->FindDataMember(member)) {
      variable->value = value;
      return;
    }
    if (HasOnlyDataMembers(object)) {
      found->data_members().FindOrAdd(member)->value = value;
      return;
    }
  }
  // A language that is gone keeps nothing.
  if (HasOnlyDataMembers(object)) return;
  if (const std::optional<SystemObjectId> key = GetOptionsKey(object)) WriteOption(*key, member, StoredForm(value));
}

std::optional<int> CLanguage::BackupSettings(std::string_view object) {
  CObject* first = FindObject(object);
  const std::optional<SystemObjectId> key = first ? GetOptionsKey(object) : std::nullopt;
  if (!key) return std::nullopt;
  const int snapshot = host_.SaveOptionsSnapshot(*key);
  if (snapshot == CLanguageHost::kNoSnapshot) return std::nullopt;
  for (CObject* link = first; link; link = link->derived()) link->SaveDataMembers();
  return snapshot;
}

bool CLanguage::RestoreSettings(std::string_view object, int snapshot, bool restore) {
  CObject* first = FindObject(object);
  const std::optional<SystemObjectId> key = first ? GetOptionsKey(object) : std::nullopt;
  if (!key) return false;
  for (CObject* link = first; link; link = link->derived()) link->RestoreDataMembers(restore);
  if (restore) {
    host_.RestoreOptionsSnapshot(*key, snapshot);
  } else {
    host_.DeleteOptionsSnapshot(snapshot);
  }
  return true;
}
