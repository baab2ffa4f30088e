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

TEST(FileReplacement, RemovesWhatKilledSavesLeftButNotWhatARunningOneUses) {
  const CScratchFolder folder;
  folder.Write("~qv1.tmp", "left by a killed save");
  folder.Write("~qv12.tmp", "left by another");
  const char* const others[] = {"a~qv1.tmp", "~qv.tmp", "~qv1.tmp.c", "~qv1a.tmp", "~qvx.tmp"};
  for (const char* name : others) folder.Write(name, "somebody's");
  CBinaryFile file;
  CFileReplacement running(file, folder.Path("a.c"));
  file.WriteBytes("a");
  EXPECT_TRUE(WriteWholeFile(folder.Path("b.c"), "b"));
  EXPECT_TRUE(running.Commit());

  EXPECT_EQ(folder.Read("a.c") + folder.Read("b.c"), "ab");
  EXPECT_THAT(folder.Names(), ElementsAre("a.c", "a~qv1.tmp", "b.c", "~qv.tmp", "~qv1.tmp.c", "~qv1a.tmp", "~qvx.tmp"));
}
