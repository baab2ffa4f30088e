// Saves that cannot be finished: the editor is killed, or a file cannot be written.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>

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

FILETIME TimeOf(const CString& path) {
  FILETIME time{};
  HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_TRUE(GetFileTime(file, nullptr, nullptr, &time)) << path;
  CloseHandle(file);
  return time;
}

void SetTime(const CString& path, FILETIME time) {
  HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &time)) << path;
  CloseHandle(file);
}

// Another moment in the same step of two seconds, as a file gets that is written right after another.
FILETIME WithinStepOf(FILETIME time) {
  constexpr uint64_t kStep = 20000000;
  const uint64_t exact = uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
  const uint64_t moved = exact % kStep == 0 ? exact + 1 : exact - exact % kStep;
  return {static_cast<DWORD>(moved), static_cast<DWORD>(moved >> 32)};
}

// Has a program stand still before each of its writes to a file, for as long as a test looks at the files, and ends it
// there. The test becomes its debugger, with a breakpoint on the system's call that every write goes through: no moment
// between two writes passes unseen, however late a busy machine lets the test look.
class CWriteStops {
 public:
  explicit CWriteStops(HANDLE process)
      : process_(process),
        breakpoint_(reinterpret_cast<BYTE*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtWriteFile"))) {
    // The system's libraries lie at the same addresses in every program.
    std::array<BYTE, 16> theirs{};
    if (!ReadProcessMemory(process_, breakpoint_, theirs.data(), theirs.size(), nullptr) ||
        !std::equal(theirs.begin(), theirs.end(), breakpoint_)) {
      return;
    }
    attached_ = DebugActiveProcess(GetProcessId(process_)) && Arm(true);
  }
  CWriteStops(const CWriteStops&) = delete;
  CWriteStops& operator=(const CWriteStops&) = delete;
  ~CWriteStops() { Kill(); }

  bool attached() const { return attached_; }

  // Lets the program run until the condition holds, and returns with the program before its next write. Fails when
  // the condition does not come to hold within the patience of a test.
  bool RunUntil(const std::function<bool()>& condition) {
    constexpr DWORD kPatienceMs = 30000;
    constexpr DWORD kLookMs = 2;  // while the program writes nothing
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kPatienceMs) {
      DEBUG_EVENT event{};
      if (!WaitForDebugEvent(&event, kLookMs)) {
        if (condition()) return true;
        continue;
      }
      if (IsBreakpoint(event) && condition()) {
        standing_ = event;
        return true;
      }
      Continue(event);
    }
    return false;
  }

  // The write that it stands before is never made: a thread of a program that has ended runs no further.
  void Kill() {
    if (!attached_) return;
    attached_ = false;
    TerminateProcess(process_, 1);
    if (standing_) ContinueDebugEvent(standing_->dwProcessId, standing_->dwThreadId, DBG_CONTINUE);
    DebugActiveProcessStop(GetProcessId(process_));
  }

 private:
  static constexpr DWORD kTrapFlag = 0x100;

  bool Arm(bool on) {
    const BYTE byte = on ? 0xCC : *breakpoint_;  // int3, or the instruction's own first byte
    const bool done = WriteProcessMemory(process_, breakpoint_, &byte, 1, nullptr);
    FlushInstructionCache(process_, breakpoint_, 1);
    return done;
  }

  bool IsBreakpoint(const DEBUG_EVENT& event) const {
    return event.dwDebugEventCode == EXCEPTION_DEBUG_EVENT &&
           event.u.Exception.ExceptionRecord.ExceptionCode == EXCEPTION_BREAKPOINT &&
           event.u.Exception.ExceptionRecord.ExceptionAddress == breakpoint_;
  }

  // A write goes on with the instruction under the breakpoint taken alone, after which the breakpoint is set again.
  void Continue(const DEBUG_EVENT& event) {
    DWORD status = DBG_CONTINUE;
    if (event.dwDebugEventCode == CREATE_PROCESS_DEBUG_EVENT) CloseHandle(event.u.CreateProcessInfo.hFile);
    if (event.dwDebugEventCode == LOAD_DLL_DEBUG_EVENT) CloseHandle(event.u.LoadDll.hFile);
    if (event.dwDebugEventCode == EXCEPTION_DEBUG_EVENT) {
      const DWORD code = event.u.Exception.ExceptionRecord.ExceptionCode;
      if (IsBreakpoint(event)) {
        Arm(false);
        StepOver(event.dwThreadId);
      } else if (code == EXCEPTION_SINGLE_STEP) {
        Arm(true);
      } else if (code != EXCEPTION_BREAKPOINT) {  // the one that attaching sets off is not the program's
        status = DBG_EXCEPTION_NOT_HANDLED;
      }
    }
    ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
  }

  void StepOver(DWORD thread_id) const {
    HANDLE thread = OpenThread(THREAD_GET_CONTEXT | THREAD_SET_CONTEXT, FALSE, thread_id);
    if (!thread) return;
    CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL;
    if (GetThreadContext(thread, &context)) {
      context.Eip = reinterpret_cast<DWORD>(breakpoint_);
      context.EFlags |= kTrapFlag;
      SetThreadContext(thread, &context);
    }
    CloseHandle(thread);
  }

  HANDLE process_;
  BYTE* breakpoint_;
  bool attached_ = false;
  std::optional<DEBUG_EVENT> standing_;  // before a write
};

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
    for (int file = 0; file < kFileCount; ++file) {
      old_[file] = folder_.Read(kFiles[file]);
      old_times_[file] = TimeOf(folder_.Path(kFiles[file]));
    }
  }

  void EditEveryFile() {
    for (int file = 0; file < kContainer; ++file) {
      Press(VK_F7 + file);
      Press({VK_CONTROL, VK_HOME});
      Type(edit_);
    }
  }

  bool IsOld(int file) const { return folder_.Read(kFiles[file]) == old_[file]; }

  bool IsNew(int file) const {
    if (file != kContainer) return folder_.Read(kFiles[file]) == edit_ + old_[file];
    CDocumentFile document;
    if (document.Open(folder_.Path("p.qv")) != ContainerResult::Ok) return false;
    for (int root = 0; root < kContainer; ++root) {
      if (document.ReadText(root) != (edit_ + old_[root]).str()) return false;
    }
    return true;
  }

  int64_t SizeOf(std::string_view name) const {
    const std::optional<FileInfo> file = GetFileInfo(folder_.Path(name));
    return file ? file->size : -1;
  }

  // Answers No to saving, and so leaves the document as the last save did.
  void QuitWithoutSaving() { QuitAnswering("No"); }

  CString edit_ = kEdit;
  std::array<CString, kFileCount> old_;
  std::array<FILETIME, kFileCount> old_times_{};
};

class KilledSaves : public InterruptedSaves {
 protected:
  void PutOldFilesBack() {
    RemoveFile(folder_.Path(kTemporary));
    for (int file = 0; file < kFileCount; ++file) {
      folder_.Write(kFiles[file], old_[file]);
      SetTime(folder_.Path(kFiles[file]), old_times_[file]);  // or they would count as changed by another program
    }
  }

  // Before the first write after so much of that file is written.
  void SaveAndKill(int file, int percent) {
    const auto has_changed = [this](int each) { return SizeOf(kFiles[each]) != old_[each].GetLength(); };
    const auto is_due = [&] {
      if (file > 0 && !has_changed(file - 1)) return false;
      return has_changed(file) || SizeOf(kTemporary) >= int64_t{old_[file].GetLength()} * percent / 100;
    };
    Press({VK_CONTROL, 'S'});
    ASSERT_TRUE(Dialog("Note").IsOpen());
    // A file is written in a millisecond or two, a buffer at a time, and a busy machine can keep the test from looking
    // for longer; so the editor waits before each write until the test has looked. The test talks to no window then.
    CWriteStops writes(process());
    ASSERT_TRUE(writes.attached());
    ::Press(VK_RETURN);
    EXPECT_TRUE(writes.RunUntil(is_due)) << "the save never came so far";
    writes.Kill();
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
  MakeDocument(60000);
  Quit();
  for (int file = 0; file < kFileCount; ++file) {
    for (const int percent : {0, 100}) KillsWithin(file, percent);
    // The part of the file that is left under its temporary name proves that the save was cut short.
    EXPECT_TRUE(KillsWithin(file, 20)) << kFiles[file];
    EXPECT_LT(SizeOf(kTemporary), old_[file].GetLength()) << kFiles[file] << " was written whole before the kill";
  }

  // The last kill has left the new text files, the old container and a temporary file. The edits can be had back.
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

int NumberFromEnvironment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : otherwise;
}

// Each round kills a save at a random moment, opens the document again, takes back what is newer on the disk, edits
// and saves. The variables QUILLVANE_SEED and QUILLVANE_ROUNDS make other and longer runs.
TEST_F(KilledSaves, LoseNoEditThatReachedADisk) {
  const int rounds = NumberFromEnvironment("QUILLVANE_ROUNDS", 3);
  std::mt19937 random(NumberFromEnvironment("QUILLVANE_SEED", 1));
  std::array<int, kFileCount + 1> outcomes{};  // by the number of files that the kill left new
  MakeDocument(20000);
  Quit();
  for (int round = 0; round < rounds && !HasFailure(); ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    Start(folder_.Path("p.qv"));
    ASSERT_FALSE(HasDialog());
    edit_ = CString::Format("killed %d ", round);
    EditEveryFile();
    SaveAndKill(std::uniform_int_distribution(0, kContainer)(random), std::uniform_int_distribution(0, 100)(random));
    CheckWhatIsLeft();
    std::array<bool, kFileCount> reached{};
    for (int file = 0; file < kFileCount; ++file) reached[file] = IsNew(file);
    ++outcomes[std::ranges::count(reached, true)];
    for (const FileInfo& file : FindFiles(folder_.Path("~qv*.tmp"))) RemoveFile(folder_.Path(file.name));

    Start(folder_.Path("p.qv"));
    if (reached[0] && !reached[kContainer]) {
      CDialogBox question = Dialog("Confirmation");
      EXPECT_THAT(question.AllText().str(), HasSubstr("modified by another application"));
      question.Click("All");
    }
    ASSERT_FALSE(HasDialog());
    for (int file = 0; file < kContainer; ++file) {
      if (reached[file] || reached[kContainer]) old_[file] = edit_ + old_[file];
    }
    edit_ = CString::Format("saved %d ", round);
    EditEveryFile();
    Save();
    for (int file = 0; file < kFileCount; ++file) EXPECT_TRUE(IsNew(file)) << kFiles[file];
    Quit();
    for (int file = 0; file < kFileCount; ++file) old_[file] = folder_.Read(kFiles[file]);
  }
  std::cout << "Files left new by the kills:";
  for (int count = 0; count <= kFileCount; ++count) std::cout << ' ' << count << ": " << outcomes[count];
  std::cout << '\n';
}

class UnfinishedSaves : public InterruptedSaves {
 protected:
  UnfinishedSaves() {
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

  // The last save has written all but one file. The next session knows what that one lacks, and asks nothing.
  void ExpectNextSessionToWrite(int file) {
    for (int each = 0; each < kFileCount; ++each) EXPECT_TRUE(each == file ? IsOld(each) : IsNew(each)) << kFiles[each];
    QuitWithoutSaving();
    Start(folder_.Path("p.qv"));
    EXPECT_FALSE(HasDialog());
    Save();
    for (int each = 0; each < kFileCount; ++each) EXPECT_TRUE(IsNew(each)) << kFiles[each];
  }
};

TEST_F(UnfinishedSaves, AWriteProtectedFileIsWrittenByTheNextSession) {
  folder_.SetReadOnly(kFiles[1], true);
  Save();
  Dialog("Error").Click("Cancel");
  folder_.SetReadOnly(kFiles[1], false);
  ExpectNextSessionToWrite(1);
}

// The disk of the text files is full; the container's is another, with room.
TEST_F(UnfinishedSaves, AFileOnAFullDiskIsWrittenByTheNextSession) {
  LimitFileSize(std::to_string(old_[0].GetLength() / 2));
  Save();
  CDialogBox box = Dialog("Error");
  LimitFileSize("unlimited");
  box.Click("Cancel");
  ExpectNextSessionToWrite(0);
}

// The first save and the one that fails are within two seconds, so the files' times in steps of two seconds stay.
TEST_F(UnfinishedSaves, TheNewerTextsOfAFailedSaveAreOfferedBack) {
  LimitFileSize(std::to_string(old_[kContainer].GetLength() / 2));
  Save();
  Dialog("Error").Click("OK");
  LimitFileSize("unlimited");
  for (int file = 0; file < kFileCount; ++file) EXPECT_TRUE(file == kContainer ? IsOld(file) : IsNew(file));
  QuitWithoutSaving();
  for (int file = 0; file < kContainer; ++file) {
    SetTime(folder_.Path(kFiles[file]), WithinStepOf(old_times_[file]));
  }

  Start(folder_.Path("p.qv"));
  CDialogBox question = Dialog("Confirmation");
  EXPECT_THAT(question.AllText().str(), HasSubstr("modified by another application"));
  question.Click("All");
  Save();
  for (int file = 0; file < kFileCount; ++file) EXPECT_TRUE(IsNew(file)) << kFiles[file];
}

class FailedSaves : public UnfinishedSaves, public testing::WithParamInterface<int> {};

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
