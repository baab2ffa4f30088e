#include "krel/system/registry.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "krel/core/assertion.h"

namespace {

constexpr char kModule[] = "registry";
constexpr int kSnapshotLimit = 1000;
// The system's limits on names, in characters, with the terminator.
constexpr int kKeyNameSize = 256;
constexpr int kValueNameSize = 16384;

using KeyHolder = std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&RegCloseKey)>;

struct Value {
  CString name;
  CString text;
};

HKEY PredefinedKey(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::ClassesRoot:
      return HKEY_CLASSES_ROOT;
    case RegistryRoot::CurrentUser:
      return HKEY_CURRENT_USER;
    case RegistryRoot::LocalMachine:
      return HKEY_LOCAL_MACHINE;
    case RegistryRoot::Users:
      return HKEY_USERS;
    default:
      return nullptr;
  }
}

std::wstring Widened(std::string_view name) {
  std::wstring wide(name.size(), L'\0');
  wide.resize(MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), wide.data(),
                                  static_cast<int>(wide.size())));
  return wide;
}

// Nothing when the code page cannot spell the name, as it cannot some that another program has given with the wide
// functions: under the name that the system would make of it instead, there is another value or none.
std::optional<CString> Narrowed(std::wstring_view name) {
  if (name.empty()) return CString();
  const bool is_utf8 = GetACP() == CP_UTF8;  // which spells everything, and takes neither the flag nor the question
  const DWORD flags = is_utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL defaulted = FALSE;
  BOOL* asks = is_utf8 ? nullptr : &defaulted;
  const int length = static_cast<int>(name.size());
  CString narrow(WideCharToMultiByte(CP_ACP, flags, name.data(), length, nullptr, 0, nullptr, asks), '\0');
  if (narrow.empty() || defaulted) return std::nullopt;
  WideCharToMultiByte(CP_ACP, flags, name.data(), length, narrow.data(), narrow.GetLength(), nullptr, asks);
  return defaulted ? std::nullopt : std::optional(narrow);
}

// Nothing unless every value could be read. A value whose name we cannot spell is passed over: no setting of ours has
// such a name, and it is left as it is.
std::optional<std::vector<Value>> ReadAllValues(CRegistryHandle key) {
  std::vector<Value> values;
  std::wstring name(kValueNameSize, L'\0');
  for (DWORD index = 0;; ++index) {
    DWORD length = kValueNameSize;
    const LONG code = RegEnumValueW(key.ToHKEY(), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
    if (code == ERROR_NO_MORE_ITEMS) return values;
    if (code != ERROR_SUCCESS) return std::nullopt;
    const std::optional<CString> narrow = Narrowed({name.data(), length});
    if (!narrow) continue;
    const std::optional<CString> text = QueryRegistryString(key, *narrow);
    if (!text) return std::nullopt;
    values.push_back({*narrow, *text});
  }
}

// By wide names, so that a subkey goes too whose name our code page cannot spell.
LONG DeleteTree(HKEY parent, const std::wstring& name) {
  HKEY opened = nullptr;
  if (const LONG code = RegOpenKeyExW(parent, name.c_str(), 0, KEY_ALL_ACCESS, &opened); code != ERROR_SUCCESS) {
    return code;
  }
  KeyHolder key(opened, &RegCloseKey);
  std::wstring child(kKeyNameSize, L'\0');
  while (RegEnumKeyW(key.get(), 0, child.data(), kKeyNameSize) == ERROR_SUCCESS) {
    const LONG code = DeleteTree(key.get(), child.c_str());
    if (!Assert(code == ERROR_SUCCESS, kModule)) return code;
  }
  key.reset();
  return RegDeleteKeyW(parent, name.c_str());
}

bool WriteValues(CRegistryHandle key, const std::vector<Value>& values) {
  bool complete = true;
  for (const auto& [name, text] : values) complete &= Assert(bool{SetRegistryString(key, name, text)}, kModule);
  return complete;
}

bool DeleteValuesExcept(CRegistryHandle key, const std::vector<Value>& kept) {
  const std::optional<std::vector<Value>> values = ReadAllValues(key);
  if (!Assert(values.has_value(), kModule)) return false;
  bool complete = true;
  for (const Value& value : *values) {
    if (std::ranges::any_of(kept, [&](const Value& other) { return EqualsNoCase(other.name, value.name); })) continue;
    complete &= Assert(bool{DeleteRegistryValue(key, value.name)}, kModule);
  }
  return complete;
}

CString SnapshotName(int number) {
  Assert(number < kSnapshotLimit, kModule);
  return CString::Format("temp%03i", number);
}

}  // namespace

CRegistryHandle::CRegistryHandle(RegistryRoot root) : key_(PredefinedKey(root)) {}

bool CRegistryHandle::Is(RegistryRoot root) const {
  return root == RegistryRoot::AnyKey ? key_ != nullptr : key_ == PredefinedKey(root);
}

struct CRegistryKey::Snapshot {
  CRegistryKey key;
  int number;
};

CRegistryKey::CRegistryKey(CRegistryHandle parent, std::string_view path) {
  if (parent.Is(RegistryRoot::Invalid)) return;
  HKEY key = nullptr;
  status_ = {RegOpenKeyExA(parent.ToHKEY(), CString(path).c_str(), 0, KEY_ALL_ACCESS, &key)};
  if (status_) key_.reset(key);
}

CRegistryKey::Snapshot CRegistryKey::CreateSnapshotKey() const {
  for (int number = 1;; ++number) {
    const CString name = SnapshotName(number);
    if (!OpenRegistryKey(handle(), name).is_open()) return {CreateRegistryKey(handle(), name), number};
  }
}

int CRegistryKey::SaveSnapshot(CRegistryHandle key) const {
  const std::optional<std::vector<Value>> values = ReadAllValues(key);
  if (!Assert(values.has_value(), kModule)) return kNoSnapshot;
  const Snapshot snapshot = CreateSnapshotKey();
  if (!Assert(snapshot.key.is_open(), kModule)) return kNoSnapshot;
  if (WriteValues(snapshot.key, *values)) return snapshot.number;
  // Restoring half a snapshot would delete the other half of the settings.
  DeleteSnapshot(snapshot.number);
  return kNoSnapshot;
}

bool CRegistryKey::RestoreSnapshot(CRegistryHandle key, int number) const {
  const std::optional<std::vector<Value>> values = ReadAllValues(OpenRegistryKey(handle(), SnapshotName(number)));
  if (!Assert(values.has_value(), kModule)) return false;
  // Writing comes first, so that no setting is ever missing.
  return WriteValues(key, *values) && DeleteValuesExcept(key, *values) && DeleteSnapshot(number);
}

bool CRegistryKey::DeleteSnapshot(int number) const {
  return Assert(bool{DeleteRegistryTree(handle(), SnapshotName(number))}, kModule);
}

bool CRegistryKey::DeleteAllValues(CRegistryHandle key) { return DeleteValuesExcept(key, {}); }

CRegistryKey OpenRegistryKey(CRegistryHandle parent, std::string_view path) { return {parent, path}; }

CRegistryKey CreateRegistryKey(CRegistryHandle parent, std::string_view path) {
  CRegistryKey result;
  if (parent.Is(RegistryRoot::Invalid)) return result;
  HKEY key = nullptr;
  result.status_ = {RegCreateKeyA(parent.ToHKEY(), CString(path).c_str(), &key)};
  if (result.status_) result.key_.reset(key);
  return result;
}

RegistryStatus CloseRegistryKey(CRegistryKey& key) { return {RegCloseKey(key.key_.release())}; }

RegistryStatus FlushRegistryKey(CRegistryHandle key) { return {RegFlushKey(key.ToHKEY())}; }

RegistryStatus DeleteRegistryTree(CRegistryHandle parent, std::string_view name) {
  if (name.empty()) return {ERROR_INVALID_PARAMETER};
  if (parent.Is(RegistryRoot::Invalid)) return {ERROR_INVALID_HANDLE};
  return {DeleteTree(parent.ToHKEY(), Widened(name))};
}

std::optional<CString> QueryRegistryString(CRegistryHandle key, std::string_view name) {
  const CString value_name = name;
  // Settings are read at every paint, so only a long value takes memory from the heap.
  char usual_room[MAX_PATH];
  CString more_room;
  char* bytes = usual_room;
  DWORD size = sizeof usual_room;
  for (;;) {
    const LONG code =
        RegQueryValueExA(key.ToHKEY(), value_name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(bytes), &size);
    if (code == ERROR_SUCCESS) break;
    if (code != ERROR_MORE_DATA) return std::nullopt;
    more_room.Resize(static_cast<int>(size));
    bytes = more_room.data();
  }
  // A stored string need not have its terminator.
  return std::string_view(bytes, std::find(bytes, bytes + size, '\0'));
}

RegistryStatus SetRegistryString(CRegistryHandle key, std::string_view name, std::string_view text) {
  const CString terminated = text;
  return {RegSetValueExA(key.ToHKEY(), CString(name).c_str(), 0, REG_SZ,
                         reinterpret_cast<const BYTE*>(terminated.c_str()), terminated.GetLength() + 1)};
}

RegistryStatus DeleteRegistryValue(CRegistryHandle key, std::string_view name) {
  return {RegDeleteValueA(key.ToHKEY(), CString(name).c_str())};
}
