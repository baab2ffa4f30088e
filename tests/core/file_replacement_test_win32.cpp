#include <gmock/gmock.h>

#include "krel/core/file_replacement.h"
#include "krel/win32.h"
#include "tests/support/scratch_folder.h"

TEST(FileReplacement, KeepsTheHiddenAttribute) {
  const CScratchFolder folder;
  const CString path = folder.Write("a.c", "old");
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
  const DWORD attributes = GetFileAttributesA(path.c_str());

  EXPECT_TRUE(WriteWholeFile(path, "new"));
  EXPECT_EQ(folder.Read("a.c"), "new");
  EXPECT_EQ(GetFileAttributesA(path.c_str()), attributes | FILE_ATTRIBUTE_ARCHIVE);
}

TEST(FileReplacement, FailsWhileTheTargetIsOpen) {
  const CScratchFolder folder;
  const CString path = folder.Write("a.c", "old");
  const FileStream reader = OpenFileStream(path, FileMode::Read);

  EXPECT_FALSE(WriteWholeFile(path, "new"));
  EXPECT_EQ(folder.Read("a.c"), "old");
  EXPECT_THAT(folder.Names(), testing::ElementsAre("a.c"));
}
