#include "krel/core/file_replacement.h"

#include <gmock/gmock.h>

#include "tests/support/scratch_folder.h"

using testing::ElementsAre;

TEST(FileReplacement, KeepsTheOldFileUntilTheCommit) {
  const CScratchFolder folder;
  const CString text(3'000'000, 'n');
  CBinaryFile file;
  CFileReplacement replacement(file, folder.Write("a.c", "old"));
  file.WriteBytes(text);
  EXPECT_TRUE(file.Flush());
  EXPECT_EQ(folder.Read("a.c"), "old");

  EXPECT_TRUE(replacement.Commit());
  EXPECT_TRUE(folder.Read("a.c") == text);
  EXPECT_THAT(folder.Names(), ElementsAre("a.c"));
}

TEST(FileReplacement, LeavesNoTraceWhenAbandonedOrAfterAFailedTransfer) {
  const CScratchFolder folder;
  const CString path = folder.Write("a.c", "old");
  CBinaryFile file;
  {
    const CFileReplacement abandoned(file, path);
    file.WriteBytes("new");
  }
  CFileReplacement failing(file, path);
  file.WriteString(CString(70'000, 'x'));
  file.WriteBytes("new");
  EXPECT_FALSE(failing.Commit());
  EXPECT_EQ(folder.Read("a.c"), "old");
  EXPECT_THAT(folder.Names(), ElementsAre("a.c"));
}

TEST(FileReplacement, RefusesWhatMustNotBeReplaced) {
  const CScratchFolder folder;
  folder.Write("locked.c", "old");
  folder.SetReadOnly("locked.c", true);
  folder.Write("sub\\x", "");
  for (const char* name : {"locked.c", "sub", "missing\\a.c"}) {
    EXPECT_FALSE(WriteWholeFile(folder.Path(name), "new")) << name;
  }

  CBinaryFile file;
  CFileReplacement replacement(file, folder.Write("late.c", "old"));
  folder.SetReadOnly("late.c", true);
  EXPECT_FALSE(replacement.Commit());

  EXPECT_EQ(folder.Read("locked.c"), "old");
  EXPECT_EQ(folder.Read("late.c"), "old");
  EXPECT_THAT(folder.Names(), ElementsAre("late.c", "locked.c", "sub"));
}

TEST(FileReplacement, PassesOverTheTemporaryFilesOfOthers) {
  const CScratchFolder folder;
  folder.Write("~qv1.tmp", "left by a killed save");
  CBinaryFile file;
  CFileReplacement in_progress(file, folder.Path("a.c"));
  file.WriteBytes("a");
  EXPECT_TRUE(WriteWholeFile(folder.Path("b.c"), "b"));
  EXPECT_TRUE(in_progress.Commit());

  EXPECT_EQ(folder.Read("a.c") + folder.Read("b.c"), "ab");
  EXPECT_EQ(folder.Read("~qv1.tmp"), "left by a killed save");
}
