// The registry, in which every value that we read or write is a string of any length.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "krel/core/string.h"
#include "krel/win32.h"

enum class RegistryRoot {
  ClassesRoot = 0,
  CurrentUser = 1,
  LocalMachine = 2,
  Users = 3,
  AnyKey = 4,  // only as the argument of CRegistryHandle::Is
  Invalid = 5,
};

// Refers to a predefined root, or to an open key that it does not own. Every operation on the invalid key fails.
class CRegistryHandle {
 public:
  CRegistryHandle(RegistryRoot root);
  explicit CRegistryHandle(HKEY key) : key_(key) {}

  // Null for the invalid key.
  HKEY ToHKEY() const { return key_; }
  bool Is(RegistryRoot root) const;

 private:
  HKEY key_;
};

// The system's result of an operation; true for success.
struct RegistryStatus {
  LONG code = ERROR_SUCCESS;

  explicit operator bool() const { return code == ERROR_SUCCESS; }
};

// An open key, which is passed wherever a handle is wanted.
//
// It also keeps snapshots, as its subkeys "temp001", "temp002" and so on: a settings dialog saves one of the key that
// it edits, and restores it on Cancel or deletes it on OK. A snapshot that exists is complete. A value whose name the
// system's code page cannot spell, which only another program can have written, is never ours: the snapshots and
// DeleteAllValues leave it where it is.
class CRegistryKey {
 public:
  static constexpr int kNoSnapshot = 0;

  // The invalid key.
  CRegistryKey() = default;
  // Opens an existing key for all access; the invalid key when that fails.
  CRegistryKey(CRegistryHandle parent, std::string_view path);

  bool is_open() const { return key_ != nullptr; }
  RegistryStatus status() const { return status_; }  // of the opening or creating
  CRegistryHandle handle() const { return CRegistryHandle(key_.get()); }
  operator CRegistryHandle() const { return handle(); }

  // Copies the values of any key and returns the snapshot's number; kNoSnapshot when they could not all be copied.
  int SaveSnapshot(CRegistryHandle key) const;
  // Gives the key exactly the snapshot's values and deletes the snapshot. Without the snapshot, nothing changes.
  bool RestoreSnapshot(CRegistryHandle key, int number) const;
  bool DeleteSnapshot(int number) const;
  static bool DeleteAllValues(CRegistryHandle key);

 private:
  friend CRegistryKey CreateRegistryKey(CRegistryHandle parent, std::string_view path);
  friend RegistryStatus CloseRegistryKey(CRegistryKey& key);

  struct Closer {
    void operator()(HKEY key) const { RegCloseKey(key); }
  };
  struct Snapshot;

  Snapshot CreateSnapshotKey() const;

  std::unique_ptr<std::remove_pointer_t<HKEY>, Closer> key_;
  RegistryStatus status_{ERROR_INVALID_HANDLE};
};

CRegistryKey OpenRegistryKey(CRegistryHandle parent, std::string_view path);
// Opens the key, making it and the keys above it where they are missing.
CRegistryKey CreateRegistryKey(CRegistryHandle parent, std::string_view path);
// Closes a key before its destructor would, and leaves it invalid.
RegistryStatus CloseRegistryKey(CRegistryKey& key);
RegistryStatus FlushRegistryKey(CRegistryHandle key);
// Deletes the subkey with everything below it. An empty name is refused: it would mean the parent itself.
RegistryStatus DeleteRegistryTree(CRegistryHandle parent, std::string_view name);

// The value's bytes up to the first NUL, whatever its type. The empty name is the key's default value.
std::optional<CString> QueryRegistryString(CRegistryHandle key, std::string_view name);
RegistryStatus SetRegistryString(CRegistryHandle key, std::string_view name, std::string_view text);
RegistryStatus DeleteRegistryValue(CRegistryHandle key, std::string_view name);
