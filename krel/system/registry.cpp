#include "krel/system/registry.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "krel/core/assertion.h"

namespace {

constexpr char kModule[] = "registry";
constexpr int kSnapshotLimit = 1000;
// The system's limit in characters, doubled for double-byte code pages.
constexpr int kKeyNameSize = 2 * 256;
// No more: RegEnumValueA takes the size for a signed 16-bit number.
constexpr int kValueNameSize = 32767;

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

// Nothing unless every value could be read.
std::optional<std::vector<Value>> ReadAllValues(CRegistryHandle key) {
  std::vector<Value> values;
  CString name(kValueNameSize, '\0');
  for (DWORD index = 0;; ++index) {
    DWORD length = kValueNameSize;
    const LONG code = RegEnumValueA(key.ToHKEY(), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
    if (code == ERROR_NO_MORE_ITEMS) return values;
    if (code != ERROR_SUCCESS) return std::nullopt;
    const std::optional<CString> text = QueryRegistryString(key, name.c_str());
    if (!text) return std::nullopt;
    values.push_back({name.c_str(), *text});
  }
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
  CRegistryKey key(parent, name);
  if (!key.is_open()) return key.status();

  CString child(kKeyNameSize, '\0');
  while (RegEnumKeyA(key.handle().ToHKEY(), 0, child.data(), kKeyNameSize) == ERROR_SUCCESS) {
    const RegistryStatus status = DeleteRegistryTree(key, child.c_str());
    if (!Assert(bool{status}, kModule)) return status;
  }
  CloseRegistryKey(key);
  return {RegDeleteKeyA(parent.ToHKEY(), CString(name).c_str())};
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
