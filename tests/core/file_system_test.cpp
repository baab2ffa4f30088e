/*
 * Checks the file functions against real files in a scratch folder: what they tell about a file,
 * how they search and make folders, how they resolve relative names and when two paths mean one
 * file. Paths are written with backslashes and often in another case than on disk. The test of
 * relative names changes the current folder, which belongs to the whole process, and restores it.
 */
#include "krel/core/file_system.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "tests/support/scratch_folder.h"

using testing::Field;
using testing::UnorderedElementsAre;

TEST(FileSystem, DescribesAFileNamedInAnyCase) {
  const CScratchFolder folder;
  folder.Write("Sub\\Main.c", "12345");
  folder.SetReadOnly("Sub\\Main.c", true);
  // An absent result becomes an empty FileInfo, so a failed lookup shows as a wrong size instead
  // of ending the test run.
  const FileInfo info = GetFileInfo(folder.Path("SUB\\main.C")).value_or(FileInfo());
  EXPECT_EQ(info.size, 5);
  EXPECT_TRUE(info.read_only);
  EXPECT_FALSE(FileExists(folder.Path("Sub")));
  EXPECT_FALSE(FileExists(folder.Path("Sub\\*.c")));
  EXPECT_TRUE(FolderExists(folder.Path("Sub\\")));
  EXPECT_FALSE(FolderExists(folder.Path("Sub\\Main.c")));
  EXPECT_FALSE(GetFileInfo(""));
}

TEST(FileSystem, StampsGrowWithTimeAndAreZeroBefore1980) {
  const CScratchFolder folder;
  const CString path = folder.Write("a", "");
  // The fallback time is 1, so that a failed lookup cannot pass for the stamp 0 expected at the
  // end.
  const auto stamp = [&] { return GetFileInfo(path).value_or(FileInfo{.name = "", .time = 1}).time; };
  const uint32_t written = stamp();
  // A DOS time counts in steps of two seconds; a smaller shift could leave the stamp as it was.
  folder.ShiftTime("a", 2);
  EXPECT_GT(stamp(), written);

  // The upper seven bits of a DOS date count the years from 1980. A file of 2024 has 44 there,
  // which gives 49 steps of 365 days and a date around 1975.
  const int years_since_1975 = static_cast<int>(written >> 25) + 5;
  for (int year = 0; year < years_since_1975; ++year) folder.ShiftTime("a", -365 * 24 * 3600);
  EXPECT_EQ(stamp(), 0U);
}

TEST(FileSystem, FindsFilesButNoFolders) {
  const CScratchFolder folder;
  // The fourth name makes a folder "d.qv", which fits the pattern but is no file. "plain" has no
  // dot and still counts for "*.*", which makes four files with the first three.
  for (const char* name : {"a.QV", "b.qv", "c.qvo", "d.qv\\e.qv", "plain"}) folder.Write(name, "");
  EXPECT_THAT(FindFiles(folder.Path("*.QV")),
              UnorderedElementsAre(Field(&FileInfo::name, "a.QV"), Field(&FileInfo::name, "b.qv")));
  EXPECT_EQ(FindFiles(folder.Path("*.*")).size(), 4U);
  EXPECT_TRUE(FindFiles(folder.Path("missing\\*.*")).empty());
}

TEST(FileSystem, MakesEveryMissingLevel) {
  const CScratchFolder folder;
  EXPECT_TRUE(EnsureFolder(folder.Path("a\\b\\c\\")));
  EXPECT_TRUE(FolderExists(folder.Path("a\\b\\c")));
  EXPECT_TRUE(EnsureFolder(folder.Path("a\\b")));
  folder.Write("file", "");
  // A file stands where a folder is needed, so the level below it cannot be made.
  EXPECT_FALSE(EnsureFolder(folder.Path("file\\below")));
  EXPECT_FALSE(EnsureFolder(""));
}

TEST(FileSystem, ResolvesNamesAgainstTheCurrentFolder) {
  const CScratchFolder folder;
  // A stream in text mode would turn the line end into a single "\n" and could stop at the byte
  // 0x1A.
  folder.Write("a\\x", "bytes\r\n\x1A\n");
  const CString before = CurrentFolder();
  ASSERT_TRUE(SetCurrentFolder(folder.Path("a")));
  EXPECT_EQ(CurrentFolder(), folder.Path("a\\"));
  // Neither "b" nor "y" exists: the path is worked out from the names alone.
  EXPECT_EQ(FullPathOf("..\\b\\.\\y"), folder.Path("b\\y"));
  EXPECT_EQ(ReadWholeFile("x"), "bytes\r\n\x1A\n");
  EXPECT_FALSE(ReadWholeFile("y"));
  EXPECT_FALSE(ReadWholeFile("..\\a"));
  EXPECT_TRUE(SetCurrentFolder(before));
}

TEST(FileSystem, KnowsAFileByWhatItIsNotByItsName) {
  const CScratchFolder folder;
  const CString lib = folder.Write("desk\\lib.c", "lib text\r\n");
  // The same bytes as lib.c, to show that equal content does not make two files one.
  folder.Write("desk\\copy.c", "lib text\r\n");
  folder.Write("desk\\sub\\other.c", "");
  folder.MakeHardLink("desk\\hard.c", "desk\\lib.c");
  folder.MakeSymbolicLink("desk\\alias.c", "lib.c");
  std::string slashed = lib.str();
  std::ranges::replace(slashed, '\\', '/');
  const struct {
    CString a;
    CString b;
    bool same;
  } cases[] = {
      {lib, lib, true},
      {lib, folder.Path("DESK\\LIB.C"), true},
      {lib, folder.Path("desk\\sub\\..\\.\\lib.c"), true},
      {lib, slashed, true},
      {lib, "\\\\?\\" + lib, true},
      {lib, lib + '.', true},
      {lib, lib + ' ', true},
      {lib, folder.Path("desk\\hard.c"), true},
      {lib, folder.Path("desk\\alias.c"), true},
      {lib, folder.PathThroughOtherDrive("desk\\lib.c"), true},
      {folder.Path("desk"), folder.Path("desk\\"), true},
      // Not there yet: the same name in the same folder, however the folder is reached.
      {folder.Path("desk\\new.c"), folder.Path("DESK\\NEW.C"), true},
      {folder.Path("desk\\new.c"), folder.PathThroughOtherDrive("desk\\sub\\..\\new.c"), true},
      {folder.Path("gone\\new.c"), folder.PathThroughOtherDrive("gone\\new.c"), true},
      {lib, folder.Path("desk\\copy.c"), false},
      {lib, folder.Path("desk\\lib.c.bak"), false},
      {lib, folder.Path("desk"), false},
      {lib, folder.Path("desk\\sub\\lib.c"), false},
      {folder.Path("desk\\new.c"), folder.Path("desk\\sub\\new.c"), false},
      {folder.Path("desk\\new.c"), folder.Path("desk\\new.cc"), false},
      {lib, "", false},
      {"", "", false},
  };
  for (const auto& [a, b, same] : cases) {
    EXPECT_EQ(IsSameFile(a, b), same) << a << " and " << b;
    EXPECT_EQ(IsSameFile(b, a), same) << b << " and " << a;
    // An empty path is the same as no other, not even as another empty one. The keys are compared
    // for real paths only, where they must agree with IsSameFile.
    if (!a.empty() && !b.empty()) {
      EXPECT_EQ(IdentityOf(a).Key() == IdentityOf(b).Key(), same) << a << " and " << b;
    }
  }
}
