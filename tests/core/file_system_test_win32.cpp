/*
 * Checks that a short name made by Windows and the long one lead to the same file.
 */
#include <gmock/gmock.h>

#include "krel/core/file_system.h"
#include "krel/win32_files.h"
#include "tests/support/scratch_folder.h"

namespace {

CString ShortNameOf(const CString& path) {
  return QueryPathText([&](char* text, DWORD size) { return GetShortPathNameA(path.c_str(), text, size); });
}

}  // namespace

TEST(FileSystem, KnowsAFileByItsShortName) {
  const CScratchFolder folder;
  const CString file = folder.Write("A long folder name\\a long file name.c", "");
  const CString short_folder = ShortNameOf(folder.Path("A long folder name"));
  // A volume may have short names turned off; the long name would then come back, and the rest
  // would prove nothing.
  ASSERT_NE(short_folder, folder.Path("A long folder name"));
  EXPECT_TRUE(IsSameFile(ShortNameOf(file), file));
  // new.c does not exist, so the folder has to be recognised.
  EXPECT_TRUE(IsSameFile(short_folder + "\\new.c", folder.Path("a long folder name\\NEW.C")));
  EXPECT_FALSE(IsSameFile(short_folder + "\\new.c", file));
}
