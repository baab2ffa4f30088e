// Saves that cannot be finished: the editor is killed, or a file cannot be written.
#include <algorithm>
#include <array>
#include <map>

#include "krel/core/file_system.h"
#include "tests/e2e/editor.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// In the order in which they are saved. The container is the largest, since it holds the text of the others.
constexpr std::array kFiles = {"a.txt", "b.txt", "c.txt", "p.qv"};
constexpr int kFileCount = kFiles.size();
constexpr int kContainer = kFileCount - 1;
constexpr char kTemporary[] = "~qv1.tmp";
constexpr std::string_view kEdit = "edited ";

class InterruptedSaves : public CEditorTest {
 protected:
  // A saved document whose roots are the text files, each with the key F7, F8 or F9.
  void MakeDocument(int lines) {
    std::string source = "@foldmarks\n";
    for (int file = 0; file < kContainer; ++file) {
      source += CString::Format("@root %s [file=%s, F%d]\n", kFiles[file], kFiles[file], 7 + file).view();
      for (int line = 0; line < lines; ++line) source += std::string(60, 'a' + file) + std::to_string(line) + '\n';
    }
    Start(WriteDocument("p.qv", source));
    Save();
    for (int file = 0; file < kFileCount; ++file) old_[file] = folder_.Read(kFiles[file]);
  }

  void EditEveryFile() {
    for (int file = 0; file < kContainer; ++file) {
      Press(VK_F7 + file);
      Press({VK_CONTROL, VK_HOME});
      Type(kEdit);
    }
  }

  bool IsOld(int file) const { return folder_.Read(kFiles[file]) == old_[file]; }

  bool IsNew(int file) const {
    if (file != kContainer) return folder_.Read(kFiles[file]) == kEdit + old_[file];
    CDocumentFile document;
    if (document.Open(folder_.Path("p.qv")) != ContainerResult::Ok) return false;
    for (int root = 0; root < kContainer; ++root) {
      if (document.ReadText(root) != (kEdit + old_[root]).str()) return false;
    }
    return true;
  }

  int64_t SizeOf(std::string_view name) const {
    const std::optional<FileInfo> file = GetFileInfo(folder_.Path(name));
    return file ? file->size : -1;
  }

  std::array<CString, kFileCount> old_;
};

class KilledSaves : public InterruptedSaves {
 protected:
  void PutOldFilesBack() {
    RemoveFile(folder_.Path(kTemporary));
    for (int file = 0; file < kFileCount; ++file) {
      folder_.Write(kFiles[file], old_[file]);
      folder_.ShiftTime(kFiles[file], -3600);  // or they would count as changed by another program
    }
  }

  // As soon as so much of that file is written; on a busy machine, somewhat later.
  void SaveAndKill(int file, int percent) {
    const auto has_changed = [this](int each) { return SizeOf(kFiles[each]) != old_[each].GetLength(); };
    const auto is_due = [&] {
      if (file > 0 && !has_changed(file - 1)) return false;
      return has_changed(file) || SizeOf(kTemporary) >= int64_t{old_[file].GetLength()} * percent / 100;
    };
    Press({VK_CONTROL, 'S'});
    ASSERT_TRUE(Dialog("Note").IsOpen());
    ::Press(VK_RETURN);
    // Without a pause between two looks, since a file is written in a few milliseconds.
    constexpr int kLooksAtOnce = 1000;
    Await([&] {
      for (int look = 0; look < kLooksAtOnce; ++look) {
        if (is_due()) return true;
      }
      return false;
    });
    Kill();
  }

  // Every file must be whole. Returns the one that was being written, if one was.
  std::optional<int> CheckWhatIsLeft() const {
    int saved = 0;
    while (saved < kFileCount && IsNew(saved)) ++saved;
    for (int file = saved; file < kFileCount; ++file) EXPECT_TRUE(IsOld(file)) << kFiles[file] << " is damaged";
    return SizeOf(kTemporary) >= 0 ? std::optional(saved) : std::nullopt;
  }

  bool KillsWithin(int file, int percent) {
    SCOPED_TRACE(testing::Message() << percent << "% of " << kFiles[file]);
    PutOldFilesBack();
    Start(folder_.Path("p.qv"));
    EditEveryFile();
    SaveAndKill(file, percent);
    return CheckWhatIsLeft() == file;
  }
};

TEST_F(KilledSaves, LeaveEveryFileWhollyOldOrWhollyNew) {
  constexpr int kAttempts = 15;
  MakeDocument(60000);
  Quit();
  for (int file = 0; file < kFileCount; ++file) {
    for (const int percent : {0, 100}) KillsWithin(file, percent);
    // The part of the file that is left under its temporary name proves that the save was cut short.
    const auto cuts_it_short = [&] { return KillsWithin(file, 20) && SizeOf(kTemporary) < old_[file].GetLength(); };
    int attempt = 0;
    while (!HasFailure() && !cuts_it_short()) ASSERT_LT(++attempt, kAttempts) << "never caught in " << kFiles[file];
  }

  // The last kill has left the new text files, the old container and a temporary file. The edits can be had back.
  for (int file = 0; file < kContainer; ++file) folder_.ShiftTime(kFiles[file], 10);
  Start(folder_.Path("p.qv"));
  Dialog("Confirmation").Click("All");
  Save();
  for (int file = 0; file < kFileCount; ++file) EXPECT_TRUE(IsNew(file)) << kFiles[file];
  EXPECT_THAT(folder_.Names(), ElementsAreArray(kFiles));
}

// Another editor is saving into the folder, and holds its temporary file. A killed save has left one.
TEST_F(InterruptedSaves, LeaveNothingThatTheNextSaveDoesNotRemove) {
  MakeDocument(10);
  folder_.Write("~qv2.tmp", "left by a killed save");
  const FileStream running = OpenFileStream(folder_.Path(kTemporary), FileMode::CreateNew);
  ASSERT_TRUE(running);
  EditEveryFile();
  Save();
  for (int file = 0; file < kFileCount; ++file) EXPECT_TRUE(IsNew(file)) << kFiles[file];
  EXPECT_THAT(folder_.Names(), ElementsAre("a.txt", "b.txt", "c.txt", "p.qv", kTemporary));
}

class FailedSaves : public InterruptedSaves, public testing::WithParamInterface<int> {
 protected:
  FailedSaves() {
    MakeDocument(500);
    EditEveryFile();
  }

  // The save must fail for the files in [first, end), and for no others.
  void ExpectSaveToFail(int first, int end) {
    Save();
    for (int file = first; file < end; ++file) {
      CDialogBox box = Dialog("Error");
      EXPECT_THAT(box.AllText().str(), HasSubstr(("Unable to save " + folder_.Path(kFiles[file])).str()));
      box.Click(file == kContainer ? "OK" : "Cancel");
    }
    EXPECT_FALSE(HasDialog());
    for (int file = 0; file < kFileCount; ++file) {
      EXPECT_TRUE(file >= first && file < end ? IsOld(file) : IsNew(file)) << kFiles[file];
    }
    EXPECT_THAT(folder_.Names(), ElementsAreArray(kFiles));

    Press({VK_CONTROL, 'W'});
    CDialogBox question = Dialog("Confirmation");
    EXPECT_THAT(question.AllText().str(), HasSubstr("p.qv has been modified"));
    question.Click("Cancel");
  }

  void ExpectSaveToSucceed() {
    Save();
    for (int file = 0; file < kFileCount; ++file) EXPECT_TRUE(IsNew(file)) << kFiles[file];
    Quit();
    EXPECT_THAT(folder_.Names(), ElementsAreArray(kFiles));
  }

  // The test is a Windows program, so it takes a script of the host to set the limit.
  void LimitFileSize(const std::string& bytes) {
    const CString done = app_.Path("limited");
    RemoveFile(done);
    const std::string folder_name = app_.NativePath("").parent_path().filename().string();
    std::string line = "/bin/sh \"" SOURCE_DIR "/tests/e2e/limit_file_size.sh\" " + folder_name + ' ' + bytes;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION script{};
    CreateProcessA("Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, app_.path().c_str(), &startup,
                   &script);
    Await([&] { return FileExists(done); });
  }
};

TEST_P(FailedSaves, OnAFullDisk) {
  const int file = GetParam();
  LimitFileSize(std::to_string(old_[file].GetLength() / 2));
  ExpectSaveToFail(file == kContainer ? kContainer : 0, kFileCount);
  LimitFileSize("unlimited");
  ExpectSaveToSucceed();
}

TEST_P(FailedSaves, OfAWriteProtectedFile) {
  const int file = GetParam();
  folder_.SetReadOnly(kFiles[file], true);
  ExpectSaveToFail(file, file + 1);
  folder_.SetReadOnly(kFiles[file], false);
  ExpectSaveToSucceed();
}

TEST_P(FailedSaves, OfAFileThatAnotherProgramHolds) {
  const int file = GetParam();
  FileStream held = OpenFileStream(folder_.Path(kFiles[file]), FileMode::Read);
  ExpectSaveToFail(file, file + 1);
  held.reset();
  ExpectSaveToSucceed();
}

INSTANTIATE_TEST_SUITE_P(, FailedSaves, testing::Values(1, kContainer),
                         [](const auto& file) { return file.param == kContainer ? "Container" : "TextFile"; });

}  // namespace
