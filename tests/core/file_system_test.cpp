#include "krel/core/file_system.h"

#include <gmock/gmock.h>

#include "tests/support/scratch_folder.h"

using testing::Field;
using testing::UnorderedElementsAre;

TEST(FileSystem, DescribesAFileNamedInAnyCase) {
  const CScratchFolder folder;
  folder.Write("Sub\\Main.c", "12345");
  folder.SetReadOnly("Sub\\Main.c", true);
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
  const auto stamp = [&] { return GetFileInfo(path).value_or(FileInfo{.name = "", .time = 1}).time; };
  const uint32_t written = stamp();
  folder.ShiftTime("a", 2);
  EXPECT_GT(stamp(), written);

  const int years_since_1975 = static_cast<int>(written >> 25) + 5;
  for (int year = 0; year < years_since_1975; ++year) folder.ShiftTime("a", -365 * 24 * 3600);
  EXPECT_EQ(stamp(), 0U);
}

TEST(FileSystem, FindsFilesButNoFolders) {
  const CScratchFolder folder;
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
  EXPECT_FALSE(EnsureFolder(folder.Path("file\\below")));
  EXPECT_FALSE(EnsureFolder(""));
}

TEST(FileSystem, ResolvesNamesAgainstTheCurrentFolder) {
  const CScratchFolder folder;
  folder.Write("a\\x", "bytes\r\n\x1A\n");
  const CString before = CurrentFolder();
  ASSERT_TRUE(SetCurrentFolder(folder.Path("a")));
  EXPECT_EQ(CurrentFolder(), folder.Path("a\\"));
  EXPECT_EQ(FullPathOf("..\\b\\.\\y"), folder.Path("b\\y"));
  EXPECT_EQ(ReadWholeFile("x"), "bytes\r\n\x1A\n");
  EXPECT_FALSE(ReadWholeFile("y"));
  EXPECT_FALSE(ReadWholeFile("..\\a"));
  EXPECT_TRUE(SetCurrentFolder(before));
}
