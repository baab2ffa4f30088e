/*
 * Exercises the registry functions on a real key below the current user's "Software", named after
 * the process id so that parallel runs stay apart. The fixture creates base_ and, two levels below
 * it, options_, and its destructor deletes the whole tree. Snapshots of the values of one key are
 * kept as numbered subkeys of another, here base_, and are used up when they are restored.
 */
#include "krel/system/registry.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/assertion_catcher.h"

namespace {

class Registry : public testing::Test {
 protected:
  // Runs while options_ and base_ are still open, because members are destroyed after the
  // destructor's body.
  ~Registry() override { EXPECT_TRUE(DeleteRegistryTree(RegistryRoot::CurrentUser, path_)); }

  const CString path_ = CString::Format("Software\\RegistryTest%lu", GetCurrentProcessId());
  CRegistryKey base_ = CreateRegistryKey(RegistryRoot::CurrentUser, path_);
  CRegistryKey options_ = CreateRegistryKey(base_, "Configuration\\Options");
};

}  // namespace

TEST_F(Registry, StoresStringsOfAnyLength) {
  // An empty string must come back as a value, not as a missing one. With the closing zero, 259
  // characters just fill a buffer of MAX_PATH and 260 no longer fit.
  for (const int length : {0, 259, 260, 50'000}) {
    const CString text(length, 'v');
    EXPECT_TRUE(SetRegistryString(options_, "Name", text));
    // Value names ignore case, so "name" finds "Name".
    EXPECT_EQ(QueryRegistryString(options_, "name"), text);
  }
  EXPECT_TRUE(FlushRegistryKey(options_));
  EXPECT_TRUE(DeleteRegistryValue(options_, "Name"));
  EXPECT_FALSE(QueryRegistryString(options_, "Name"));
}

TEST_F(Registry, EverythingFailsOnTheInvalidKey) {
  const CRegistryKey missing(base_, "Missing");
  EXPECT_EQ(missing.status().code, ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(missing.handle().Is(RegistryRoot::Invalid));
  EXPECT_FALSE(missing.handle().Is(RegistryRoot::AnyKey));
  EXPECT_TRUE(base_.handle().Is(RegistryRoot::AnyKey));
  EXPECT_FALSE(base_.handle().Is(RegistryRoot::CurrentUser));

  // Shows that the path exists below a valid root, so the failures that follow are due to the key.
  ASSERT_TRUE(OpenRegistryKey(RegistryRoot::Users, ".Default").is_open());
  EXPECT_FALSE(OpenRegistryKey(missing, ".Default").is_open());
  EXPECT_FALSE(CreateRegistryKey(missing, ".Default").is_open());
  EXPECT_FALSE(SetRegistryString(missing, "Name", "text"));
  EXPECT_FALSE(QueryRegistryString(missing, "Name"));
}

TEST_F(Registry, DeletesAWholeTreeButNeverTheParent) {
  for (const char* path : {"a\\b", "a\\c", "d"}) CreateRegistryKey(options_, path);
  EXPECT_TRUE(CloseRegistryKey(options_));
  // An empty path would stand for base_ itself, which must stay.
  EXPECT_FALSE(DeleteRegistryTree(base_, ""));
  EXPECT_TRUE(DeleteRegistryTree(base_, "Configuration"));
  EXPECT_FALSE(OpenRegistryKey(base_, "Configuration").is_open());
  EXPECT_FALSE(DeleteRegistryTree(base_, "Configuration"));
}

TEST_F(Registry, ASnapshotPutsEveryValueBack) {
  const CString long_name(2000, 'n');
  const CString long_text(5000, 't');
  // Lies in memory as the bytes 41 42 00 44, so the string query below reads "AB" and stops at the
  // zero.
  const DWORD number = 0x44004241;
  SetRegistryString(options_, long_name, long_text);
  SetRegistryString(options_, "Changed", "before");
  RegSetValueExA(options_.handle().ToHKEY(), "Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4);
  const int snapshot = base_.SaveSnapshot(options_);

  EXPECT_TRUE(CRegistryKey::DeleteAllValues(options_));
  EXPECT_FALSE(QueryRegistryString(options_, long_name));
  // Overwrites "Changed", since case does not count.
  SetRegistryString(options_, "CHANGED", "after");
  SetRegistryString(options_, "Added", "new");

  EXPECT_TRUE(base_.RestoreSnapshot(options_, snapshot));
  EXPECT_EQ(QueryRegistryString(options_, long_name), long_text);
  EXPECT_EQ(QueryRegistryString(options_, "Changed"), "before");
  EXPECT_EQ(QueryRegistryString(options_, "Number"), "AB");
  // A restore also removes values that were added after the snapshot, and then the key "temp001"
  // that held it.
  EXPECT_FALSE(QueryRegistryString(options_, "Added"));
  EXPECT_FALSE(OpenRegistryKey(base_, "temp001").is_open());
}

TEST_F(Registry, SnapshotsTakeTheFirstFreeNumber) {
  for (const char* name : {"temp001", "temp002", "temp004"}) CreateRegistryKey(base_, name);
  // 1 and 2 are taken, so 3 is free; after that 4 is taken too, which leaves 5. A deleted number
  // is used again.
  EXPECT_EQ(base_.SaveSnapshot(options_), 3);
  EXPECT_EQ(base_.SaveSnapshot(options_), 5);
  EXPECT_TRUE(base_.DeleteSnapshot(3));
  EXPECT_EQ(base_.SaveSnapshot(options_), 3);
}

TEST_F(Registry, RestoringWithoutASnapshotDeletesNothing) {
  SetRegistryString(options_, "Name", "kept");
  const CAssertionCatcher catcher;
  const int snapshot = base_.SaveSnapshot(RegistryRoot::Invalid);
  EXPECT_EQ(snapshot, CRegistryKey::kNoSnapshot);
  // Refused before any value is deleted; otherwise the key would be emptied with nothing to put
  // back. The failed save and this call make one report each.
  EXPECT_FALSE(base_.RestoreSnapshot(options_, snapshot));
  EXPECT_EQ(QueryRegistryString(options_, "Name"), "kept");
  EXPECT_EQ(catcher.count(), 2);
}

// Another program can name a value or a key with letters that the system's code page lacks. Such a value is never one
// of ours, and stays; such a key goes with the tree above it.
TEST_F(Registry, NamesThatTheCodePageCannotSpellAreNoObstacle) {
  constexpr wchar_t kName[] = L"\x03A9\x0416";
  constexpr wchar_t kText[] = L"theirs";
  const auto their_value = [&] {
    // Starts as zeros, so a missing value reads as an empty text and fails the comparison. The
    // size is passed in bytes, not in letters.
    std::wstring text(16, L'\0');
    DWORD size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    RegQueryValueExW(options_.handle().ToHKEY(), kName, nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()), &size);
    return std::wstring(text.c_str());
  };
  RegSetValueExW(options_.handle().ToHKEY(), kName, 0, REG_SZ, reinterpret_cast<const BYTE*>(kText), sizeof kText);
  SetRegistryString(options_, "Ours", "before");

  const int snapshot = base_.SaveSnapshot(options_);
  EXPECT_NE(snapshot, CRegistryKey::kNoSnapshot);
  SetRegistryString(options_, "Ours", "after");
  EXPECT_TRUE(base_.RestoreSnapshot(options_, snapshot));
  EXPECT_EQ(QueryRegistryString(options_, "Ours"), "before");
  // Neither the restore nor DeleteAllValues below may touch this value, though both clear the ones
  // they can name.
  EXPECT_EQ(their_value(), kText);
  EXPECT_TRUE(CRegistryKey::DeleteAllValues(options_));
  EXPECT_FALSE(QueryRegistryString(options_, "Ours"));
  EXPECT_EQ(their_value(), kText);

  HKEY theirs = nullptr;
  // Now a subkey gets the same name, next to an ordinary one. The system deletes a key only when
  // it has no subkeys, so the tree can go only if this one is found and removed first.
  ASSERT_EQ(RegCreateKeyW(options_.handle().ToHKEY(), kName, &theirs), ERROR_SUCCESS);
  RegCloseKey(theirs);
  CreateRegistryKey(options_, "Ours");
  EXPECT_TRUE(CloseRegistryKey(options_));
  EXPECT_TRUE(DeleteRegistryTree(base_, "Configuration"));
  EXPECT_FALSE(OpenRegistryKey(base_, "Configuration").is_open());
}
