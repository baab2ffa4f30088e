/*
 * Tries the file, folder search and shortcut classes on real files, with a scratch folder for each
 * test. Failures are expected as an error value, false or an empty optional, and a search that
 * finds nothing keeps the entry found before it.
 */
#include "krel/system/file.h"

#include <gmock/gmock.h>

#include <vector>

#include "krel/system/find_file.h"
#include "krel/system/shell_link.h"
#include "krel/system/system_services.h"
#include "tests/support/assertion_catcher.h"
#include "tests/support/scratch_folder.h"

TEST(File, WritesSeeksAndReadsToTheEnd) {
  const CScratchFolder folder;
  // CreateAlways cuts off the old text. Otherwise the end would not lie at 6, nor the seek back by
  // 2 at 4.
  CFile file(folder.Write("a", "a longer old text"), CFile::Mode::CreateAlways, CFile::Access::ReadWrite);
  EXPECT_TRUE(file.WriteString("abcdef"));
  EXPECT_EQ(file.Seek(-2, SeekOrigin::End), 4);
  char buffer[8] = {};
  // A short read succeeds, with transferred() at 2; the next one gets nothing and fails.
  EXPECT_TRUE(file.Read(buffer, sizeof buffer));
  EXPECT_EQ(std::string_view(buffer, file.transferred()), "ef");
  EXPECT_FALSE(file.Read(buffer, sizeof buffer));
}

TEST(File, SaysWhyItDidNotOpen) {
  const CScratchFolder folder;
  const auto error = [&](std::string_view name) {
    return CFile(folder.Path(name), CFile::Mode::OpenExisting, CFile::Access::Read, CFile::Share::ReadWrite).error();
  };
  // Stays open without sharing while the lambda tries to open the same path.
  const CFile holder(folder.Path("locked"), CFile::Mode::CreateAlways, CFile::Access::Write, CFile::Share::None);
  EXPECT_EQ(error("missing"), CFile::Error::NotFound);
  EXPECT_EQ(error("locked"), CFile::Error::SharingViolation);
  // For a missing folder the system reports a path, not a file, that was not found.
  EXPECT_EQ(error("missing\\below"), CFile::Error::Other);
}

TEST(FindFile, WalksAFolder) {
  const CScratchFolder folder;
  folder.Write("a.x", "");
  // Makes "b.x" a folder, which the pattern must match as well.
  folder.Write("b.x\\inside", "");
  folder.Write("c.y", "");
  CFindFile search;
  std::vector<CString> found;
  for (bool more = search.First(folder.Path("*.x")); more; more = search.Next()) {
    found.push_back(search.name() + (search.is_folder() ? "\\" : ""));
  }
  EXPECT_THAT(found, testing::UnorderedElementsAre("a.x", "b.x\\"));

  ASSERT_TRUE(search.First(folder.Path("c.*")));
  EXPECT_FALSE(search.First(folder.Path("*.z")));
  EXPECT_FALSE(search.Next());
  EXPECT_EQ(search.name(), "c.y");
}

TEST(FindFile, GivesSizeAttributesAndLocalTime) {
  const CScratchFolder folder;
  const CString path = folder.Write(".hidden", "123");
  const SYSTEMTIME moment = {1997, 5, 0, 20, 14, 30, 10, 0};
  FILETIME local;
  FILETIME universal;
  SystemTimeToFileTime(&moment, &local);
  // File times are stored as universal time, so the local moment is converted here and the search
  // has to convert it back.
  LocalFileTimeToFileTime(&local, &universal);
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  SetFileTime(file, nullptr, nullptr, &universal);
  CloseHandle(file);
  SetFileAttributesA(path.c_str(), CFindFile::ToWin32Attributes(0x06));

  CFindFile search;
  ASSERT_TRUE(search.First(path));
  EXPECT_EQ(search.size(), 3U);
  // The system may set the archive bit by itself on a file that was written.
  EXPECT_EQ(search.attributes() & ~CFindFile::kArchive, 0x06U);
  // DOS format with the date in the high word: 17 years after 1980 give (17 << 9) + (5 << 5) + 20
  // = 0x22B4, and the time is (14 << 11) + (30 << 5) + 10 / 2 = 0x73C5.
  EXPECT_EQ(search.time(), 0x22B473C5U);
}

TEST(ShellLink, AShortcutReadsBack) {
  const CScratchFolder folder;
  const CString target = folder.Write("A long document name.qv", "");
  const CString link_file = folder.Path("Caf\xE9.lnk");
  const CShellLink link;
  ASSERT_TRUE(link.Create(target, link_file, "A favorite"));

  // One path can have a long and a short spelling, so the short ones are compared. A missing
  // target becomes "" and fails the comparison.
  EXPECT_EQ(CSystemServices::GetShortPathName(link.GetTarget(link_file).value_or("")),
            CSystemServices::GetShortPathName(target));
  EXPECT_EQ(link.GetDescription(link_file), "A favorite");
  EXPECT_TRUE(link.Resolve(nullptr, link_file));
  EXPECT_FALSE(link.GetTarget(target));

  const CAssertionCatcher catcher;
  EXPECT_FALSE(link.Create(target, folder.Path("missing\\a.lnk"), ""));
  EXPECT_EQ(catcher.count(), 1);
}
