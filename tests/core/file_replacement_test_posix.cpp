/*
 * Saves over existing files on a POSIX system and checks the scratch folder afterwards: a failed
 * save leaves the old text, and a save through a link reaches the file behind it. The first test
 * changes settings of the whole process and puts them back before it checks anything.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "krel/core/file_replacement.h"
#include "tests/support/scratch_folder.h"

TEST(FileReplacement, NoticesAFullDisk) {
  const CScratchFolder folder;
  const CString path = folder.Write("a.c", "old");
  rlimit unlimited{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
  // The hard limit stays as it was, so that the soft one may be raised again.
  const rlimit small = {100, unlimited.rlim_max};
  // Writing past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
  // write fail with an error.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);

  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved_despite_the_flush = WriteWholeFile(path, CString(101, 'x'));
  const bool saved_despite_the_write = WriteWholeFile(path, CString(1'000'000, 'x'));
  setrlimit(RLIMIT_FSIZE, &unlimited);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(saved_despite_the_flush);
  EXPECT_FALSE(saved_despite_the_write);
  EXPECT_EQ(folder.Read("a.c"), "old");
  EXPECT_THAT(folder.Names(), testing::ElementsAre("a.c"));
}

TEST(FileReplacement, WritesThroughALinkAndKeepsPermissions) {
  const CScratchFolder folder;
  folder.Write("real.sh", "old");
  std::filesystem::permissions(folder.NativePath("real.sh"), std::filesystem::perms::owner_all);
  std::filesystem::create_symlink("real.sh", folder.NativePath("link.sh"));

  EXPECT_TRUE(WriteWholeFile(folder.Path("link.sh"), "new"));
  EXPECT_EQ(folder.Read("real.sh"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(folder.NativePath("link.sh")));
  EXPECT_EQ(std::filesystem::status(folder.NativePath("real.sh")).permissions(), std::filesystem::perms::owner_all);
}

TEST(FileReplacement, LeavesWhatALinkOfATemporaryNameLeadsTo) {
  const CScratchFolder folder;
  folder.Write("real.c", "somebody's");
  // Opening this name for writing would follow the link and overwrite real.c.
  std::filesystem::create_symlink("real.c", folder.NativePath("~qv1.tmp"));

  EXPECT_TRUE(WriteWholeFile(folder.Path("a.c"), "a"));
  EXPECT_EQ(folder.Read("real.c"), "somebody's");
}
