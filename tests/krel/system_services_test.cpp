#include "krel/system/system_services.h"

#include <gmock/gmock.h>

#include "krel/core/file_system.h"
#include "tests/support/desktop.h"
#include "tests/support/scratch_folder.h"

namespace {

class SystemServices : public testing::Test, protected CSystemServices {
 protected:
  ~SystemServices() override { SetCurrentDirectory(first_folder_); }

  const CString first_folder_ = GetCurrentDirectory();
  const CScratchFolder folder_;
  // The build has run mscompress on the sample.
  const CString sample_ = ReadWholeFile(BUILD_DIR "/tests/sample.txt").value_or("");
  const CString compressed_ = ReadWholeFile(BUILD_DIR "/tests/sample.txt_").value_or("");
};

}  // namespace

TEST_F(SystemServices, TakesFoldersWithBlanksAndABackslash) {
  const CString inner = folder_.Path("x\\y\\z\\");
  EXPECT_FALSE(CreateDirectory(inner, FolderLevels::Last));
  EXPECT_TRUE(CreateDirectory(" " + inner + "\t", FolderLevels::All));
  EXPECT_FALSE(CreateDirectory(inner, FolderLevels::All)) << "it exists";
  EXPECT_TRUE(DirectoryExists(inner + " "));
  EXPECT_TRUE(RemoveDirectory(inner + " "));
  EXPECT_FALSE(DirectoryExists(inner));

  EXPECT_TRUE(SetCurrentDirectory(folder_.Path("x\\  ")));
  EXPECT_EQ(GetCurrentDirectory(), folder_.Path("x\\"));
  EXPECT_FALSE(CreateDirectory("bare", FolderLevels::All));
}

TEST_F(SystemServices, ReachesTheRootOfTheCurrentDrive) {
  const CString root = GetWindowsDirectory().view().substr(0, 3);
  ASSERT_TRUE(SetCurrentDirectory(GetSystemDirectory()));
  EXPECT_TRUE(DirectoryExists(root));
  EXPECT_TRUE(SetCurrentDirectory(root));
  EXPECT_EQ(GetCurrentDirectory(), root);
}

TEST_F(SystemServices, CopiesToAFileAFolderOrTheCurrentFolder) {
  const CString source = folder_.Write("from\\a.txt", "text");
  folder_.Write("to\\a.txt", "overwritten");
  ASSERT_TRUE(SetCurrentDirectory(folder_.path()));
  for (const CString& destination : {folder_.Path("b.txt"), folder_.Path("to\\"), CString()}) {
    EXPECT_TRUE(CopyFile(source, destination, CopyMode::Plain)) << destination;
  }
  for (const char* copy : {"b.txt", "to\\a.txt", "a.txt"}) EXPECT_EQ(folder_.Read(copy), "text") << copy;
}

TEST_F(SystemServices, ExpandsACompressedFileAtAnyDepth) {
  ASSERT_LT(compressed_.GetLength(), sample_.GetLength());
  const CString deep = CString(140, 'd') + "\\";
  const CString source = folder_.Write(deep + "sample.tx_", compressed_);
  EXPECT_TRUE(CopyFile(source, folder_.Path(deep + "by_name"), CopyMode::Expand));
  EXPECT_EQ(folder_.Read(deep + "by_name"), sample_);

  EXPECT_TRUE(CopyFile(folder_.Path(deep + "sample.txt"), folder_.path(), CopyMode::Expand));
  EXPECT_EQ(folder_.Read("sample.txt"), sample_);
}

TEST_F(SystemServices, NamesAnExpandedCopyInAFolder) {
  const struct {
    const char* source;
    char stored_character;
    const char* copy;
  } cases[] = {{"DATA.TX_", 'T', "DATA.TXt"}, {"base.qv_", 0, "base.qv"}, {"notes._", 0, "notes"}, {"a._", '\\', "a"}};
  for (const auto& [source, stored_character, copy] : cases) {
    const CScratchFolder target;
    CString bytes = compressed_;
    bytes[9] = stored_character;
    EXPECT_TRUE(CopyFile(folder_.Write(source, bytes), target.path(), CopyMode::Expand));
    EXPECT_THAT(target.Names(), testing::ElementsAre(copy));
  }
}

TEST_F(SystemServices, ExpandingCopiesAPlainFileAsItIs) {
  for (const char* text : {"", "S", "a plain text of some length"}) {
    EXPECT_TRUE(CopyFile(folder_.Write("plain.txt", text), folder_.Path("copy"), CopyMode::Expand));
    EXPECT_EQ(folder_.Read("copy"), text);
  }
}

TEST_F(SystemServices, AFailedExpansionLeavesTheTargetAlone) {
  const CString target = folder_.Write("a.txt", "old");
  for (const int length : {0, 4, 12, 14, compressed_.GetLength() / 2, compressed_.GetLength() - 2}) {
    const CString cut = folder_.Write("cut.tx_", compressed_.view().substr(0, length));
    EXPECT_FALSE(CopyFile(cut, target, CopyMode::Expand)) << length;
  }
  EXPECT_FALSE(CopyFile(folder_.Path("missing.txt"), target, CopyMode::Expand));
  folder_.SetReadOnly("a.txt", true);
  EXPECT_FALSE(CopyFile(folder_.Write("whole.tx_", compressed_), target, CopyMode::Expand));

  EXPECT_EQ(folder_.Read("a.txt"), "old");
  EXPECT_THAT(folder_.Names(), testing::ElementsAre("a.txt", "cut.tx_", "whole.tx_"));
}

TEST_F(SystemServices, BringsAnotherProgramsWindowForward) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION notepad{};
  CString command = "notepad.exe " + folder_.Write("wanted.txt", "");
  ASSERT_TRUE(
      CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &notepad));
  WaitForInputIdle(notepad.hProcess, INFINITE);
  HWND other = nullptr;
  EXPECT_TRUE(WaitUntil([&] {
    other = FindWindowA("Notepad", nullptr);
    return other && IsWindowVisible(other) && StartsWithNoCase(TextOf(other), "wanted");
  }));

  HWND ours = CreateWindowExA(0, "STATIC", "Ours", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                              nullptr, nullptr);
  EXPECT_TRUE(BringToFront(ours));
  EXPECT_FALSE(ActivateWindowByTitle("wanted"));
  EXPECT_TRUE(ActivateWindowByTitle(ToUpper(TextOf(other))));
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == other; }));

  DestroyWindow(ours);
  TerminateProcess(notepad.hProcess, 0);
  WaitForSingleObject(notepad.hProcess, INFINITE);
  CloseHandle(notepad.hThread);
  CloseHandle(notepad.hProcess);
}
