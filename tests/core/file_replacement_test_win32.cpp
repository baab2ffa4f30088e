/*
 * Saves over existing files through the Win32 functions and checks attributes, text and leftover
 * names. The test with links needs Wine: it starts a shell of the host, which runs alongside the
 * test, so each command is followed by a wait for its effect.
 */
#include <gmock/gmock.h>

#include "krel/core/file_replacement.h"
#include "krel/win32.h"
#include "tests/support/desktop.h"
#include "tests/support/scratch_folder.h"

namespace {

// Wine gives no handle for such a process: wait for its effect.
void StartOnHost(const CScratchFolder& folder, std::string_view command) {
  // The command stands between double quotes, so it may use single quotes only. Its relative names
  // are looked up in the scratch folder, the working folder of the new process.
  CString line = "sh -c \"" + CString(command) + '"';
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  EXPECT_TRUE(CreateProcessA("Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.path().c_str(),
                             &startup, &process));
}

}  // namespace

TEST(FileReplacement, KeepsTheHiddenAttribute) {
  const CScratchFolder folder;
  const CString path = folder.Write("a.c", "old");
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
  const DWORD attributes = GetFileAttributesA(path.c_str());

  EXPECT_TRUE(WriteWholeFile(path, "new"));
  EXPECT_EQ(folder.Read("a.c"), "new");
  // Windows sets the archive attribute on a file that is written, whether or not it was set
  // before.
  EXPECT_EQ(GetFileAttributesA(path.c_str()), attributes | FILE_ATTRIBUTE_ARCHIVE);
}

TEST(FileReplacement, FailsWhileTheTargetIsOpen) {
  const CScratchFolder folder;
  const CString path = folder.Write("a.c", "old");
  // Stays open until the end of the test, and so during the save.
  const FileStream reader = OpenFileStream(path, FileMode::Read);

  EXPECT_FALSE(WriteWholeFile(path, "new"));
  EXPECT_EQ(folder.Read("a.c"), "old");
  EXPECT_THAT(folder.Names(), testing::ElementsAre("a.c"));
}

TEST(FileReplacement, WritesThroughALinkOfTheHost) {
  const CScratchFolder folder;
  const CString link = folder.Path("link.c");
  folder.Write("real.c", "old");
  // Wine can neither make nor delete a symbolic link. One with the name of a temporary file is no save's.
  StartOnHost(folder, "ln -s real.c '~qv1.tmp' && ln -s real.c link.c");
  // link.c is made last and only after the first ln has succeeded, so once it is there, both links
  // are.
  ASSERT_TRUE(WaitUntil([&] { return FileExists(link); }));

  EXPECT_TRUE(WriteWholeFile(link, "new"));
  EXPECT_EQ(folder.Read("real.c"), "new");

  StartOnHost(folder, "rm -f link.c '~qv1.tmp'");
  EXPECT_TRUE(WaitUntil([&] { return !FileExists(link); }));
}
