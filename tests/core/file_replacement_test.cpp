#include "krel/core/file_replacement.h"

#include <gmock/gmock.h>

#include <vector>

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

TEST(FileReplacement, TellsHowTheFileThatItWroteStands) {
  const CScratchFolder folder;
  const CString path = folder.Write("a.c", "old");
  CBinaryFile file;
  CFileReplacement replacement(file, path);
  file.WriteBytes("new");
  ASSERT_TRUE(replacement.Commit());
  const std::optional<FileInfo> written = replacement.written();
  const std::optional<FileInfo> found = GetFileInfo(path);
  ASSERT_TRUE(written && found);
  EXPECT_EQ(written->name, "a.c");
  EXPECT_EQ(written->size, 3);
  EXPECT_EQ(written->exact_time, found->exact_time);
  EXPECT_EQ(written->time, found->time);

  // Another program's write that follows at once is its own, whatever the path says now.
  folder.Write("a.c", "theirs");
  EXPECT_EQ(replacement.written()->size, 3);
}

TEST(FileReplacement, GivesUpAndSaysWhyWhenNoTemporaryFileCanBeHeld) {
  const CScratchFolder folder;
  const CString path = folder.Write("a.c", "old");
  // As if that many saves were running in the folder.
  std::vector<FileStream> running;
  for (int number = 1; number <= 100; ++number) {
    running.push_back(OpenFileStream(folder.Path(CString::Format("~qv%i.tmp", number)), FileMode::CreateNew));
    ASSERT_TRUE(running.back()) << number;
  }
  {
    CBinaryFile file;
    CFileReplacement replacement(file, path);
    EXPECT_FALSE(replacement.is_open());
    file.WriteBytes("new");
    EXPECT_FALSE(replacement.Commit());
    EXPECT_EQ(replacement.failure(), ReplacementFailure::NoTemporaryFile);
  }
  EXPECT_EQ(folder.Read("a.c"), "old");
  EXPECT_EQ(folder.Names().size(), 101u);

  running.clear();
  EXPECT_TRUE(WriteWholeFile(path, "new"));
  EXPECT_THAT(folder.Names(), ElementsAre("a.c"));
}

TEST(FileReplacement, ReplacesOnlyWhatItWasToldOfWhenAsked) {
  const CScratchFolder folder;
  const struct {
    const char* before;  // null for no file
    const char* meanwhile;
    bool replaced;
  } cases[] = {{"old", nullptr, true}, {nullptr, nullptr, true}, {"old", "theirs", false}, {nullptr, "theirs", false}};
  for (const auto& [before, meanwhile, replaced] : cases) {
    SCOPED_TRACE(std::string(before ? before : "none") + " " + (meanwhile ? meanwhile : "none"));
    const CString path = folder.Path("a.c");
    RemoveFile(path);
    if (before) folder.Write("a.c", before);
    CBinaryFile file;
    CFileReplacement replacement(file, path);
    replacement.ReplaceOnlyIfUnchanged(GetFileInfo(path));
    file.WriteBytes("new");
    if (meanwhile) folder.Write("a.c", meanwhile);
    EXPECT_EQ(replacement.Commit(), replaced);
    EXPECT_EQ(replacement.failure(), replaced ? ReplacementFailure::None : ReplacementFailure::TargetChanged);
    EXPECT_EQ(folder.Read("a.c"), replaced ? "new" : meanwhile);
    EXPECT_THAT(folder.Names(), ElementsAre("a.c"));
  }
}

// Whatever another program writes up to the renaming stays: a file that comes under a free name is not replaced.
TEST(FileReplacement, AFileThatComesAtTheLastLookIsNotReplaced) {
  const CScratchFolder folder;
  const CString source = folder.Write("new.c", "new");
  const CString target = folder.Path("a.c");
  EXPECT_FALSE(MoveFileOver(source, target, [&] { return !folder.Write("a.c", "theirs").empty(); }));
  EXPECT_EQ(folder.Read("a.c"), "theirs");
  EXPECT_EQ(folder.Read("new.c"), "new");
}
