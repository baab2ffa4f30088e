#include "krel/core/file_replacement.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "krel/core/file_name.h"
#include "krel/core/file_system.h"

namespace {

constexpr std::string_view kTemporaryPrefix = "~qv";
constexpr std::string_view kTemporarySuffix = ".tmp";

// "~qv" and a number, and ".tmp": the name of no user's file.
bool IsTemporaryName(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return false;
  const std::string_view number =
      name.substr(kTemporaryPrefix.size(), name.size() - kTemporaryPrefix.size() - kTemporarySuffix.size());
  return !number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

// What killed saves have left is removed. A save that still runs is using its file, which is passed over.
void RemoveLeftTemporaryFiles(const CString& folder) {
  for (const FileInfo& file : FindFiles(folder + kTemporaryPrefix + "*" + kTemporarySuffix)) {
    if (IsTemporaryName(file.name)) RemoveUnusedFile(folder + file.name);
  }
}

bool StandsAsSeen(const std::optional<FileInfo>& now, const std::optional<FileInfo>& seen) {
  if (!now || !seen) return !now && !seen;
  return now->exact_time == seen->exact_time && now->size == seen->size && now->is_folder == seen->is_folder;
}

// A name that is taken belongs to a save in progress, or to a file that is in use: it is passed over, never reused.
// The names are short so that they fit wherever the target's does. `take` makes a file under a name, and fails when
// the name is taken. Empty when it fails under a free name.
CString TakeTemporaryName(const CString& folder, const std::function<bool(const CString&)>& take) {
  constexpr int kMostTries = 100;
  for (int number = 1, misses = 0; number <= kMostTries;) {
    const CString path = folder + kTemporaryPrefix + CString::Format("%i", number) + kTemporarySuffix;
    if (take(path)) return path;
    // A file that was being removed may have taken the name for a moment.
    if (GetFileInfo(path)) {
      ++number;
    } else if (++misses == 2) {
      return {};
    }
  }
  return {};
}

// Empty when no file can be made, or none that can be held as a save needs it, as on a file system without locks.
CString OpenTemporaryFile(CBinaryFile& file, const CString& folder) {
  RemoveLeftTemporaryFiles(folder);
  return TakeTemporaryName(folder, [&file](const CString& path) { return file.OpenFile(path, FileMode::CreateNew); });
}

}  // namespace

CFileReplacement::CFileReplacement(CBinaryFile& file, std::string_view target)
    : file_(file), target_(FollowLinks(FullPathOf(target))) {
  const std::optional<FileInfo> old = GetFileInfo(target_);
  if (old && (old->read_only || old->is_folder)) {
    Fail(ReplacementFailure::Protected);
    return;
  }
  temporary_ = OpenTemporaryFile(file_, PathOf(target_));
  // Without its folder there was no name to try.
  if (temporary_.empty())
    Fail(FolderExists(PathOf(target_)) ? ReplacementFailure::NoTemporaryFile : ReplacementFailure::Write);
}

CFileReplacement::~CFileReplacement() { Discard(); }

// The temporary file is moved while still open, so that no other save can take it for a forgotten one. Its state is
// taken before, from the file itself: once it has the target's name, another program may write to it at any moment.
bool CFileReplacement::Commit() {
  if (!is_open()) return false;
  std::optional<FileInfo> written = file_.Flush() ? file_.OpenFileInfo() : std::nullopt;
  if (!written) return Fail(ReplacementFailure::Write);
  const CString old_file = seen_ && *seen_ ? KeepOldFile() : CString();
  bool target_changed = false;
  const auto target_as_seen = [&] {
    target_changed = seen_ && !StandsAsSeen(GetFileInfo(target_), *seen_);
    return !target_changed;
  };
  if (!MoveFileOver(temporary_, target_, target_as_seen)) {
    if (!old_file.empty()) RemoveUnusedFile(old_file);
    Discard();
    return Fail(target_changed ? ReplacementFailure::TargetChanged : ReplacementFailure::Replace);
  }
  temporary_.Clear();
  const bool closed = file_.CloseFile();
  if (!old_file.empty()) {
    if (IsWrittenSinceSeen(old_file)) {
      PutBack(old_file);
      return Fail(ReplacementFailure::TargetChanged);
    }
    RemoveUnusedFile(old_file);
  }
  if (!closed) return Fail(ReplacementFailure::Close);
  written->name = FileNameOf(target_);
  written_ = std::move(written);
  return true;
}

// Another program that writes the target in place may still do so between the last look and the renaming. A second
// name keeps the old file past the renaming, so that such a write can be seen there. Empty where the file system gives
// a file no second name.
CString CFileReplacement::KeepOldFile() const {
  return TakeTemporaryName(PathOf(target_), [this](const CString& path) { return LinkFile(target_, path); });
}

// False when the old file has gone with a save elsewhere that took it for a forgotten one.
bool CFileReplacement::IsWrittenSinceSeen(const CString& old_file) const {
  const std::optional<FileInfo> old = GetFileInfo(old_file);
  return old && !StandsAsSeen(old, *seen_);
}

// The new file is closed, and can be replaced unless another program has opened it meanwhile, which is waited for a
// little. Should that last, the other program's write stays only under the old file's name, until the next save in the
// folder.
void CFileReplacement::PutBack(const CString& old_file) const {
  constexpr int kMostTries = 50;
  for (int tries = 1; tries < kMostTries && !MoveFileOver(old_file, target_); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

bool CFileReplacement::Fail(ReplacementFailure failure) {
  Discard();
  file_.CloseFile();
  file_.MarkFailed();
  failure_ = failure;
  return false;
}

void CFileReplacement::Discard() {
  if (!is_open()) return;
  file_.CloseFile();
  RemoveFile(temporary_);
  temporary_.Clear();
}

bool WriteWholeFile(std::string_view path, std::string_view contents) {
  CBinaryFile file;
  CFileReplacement replacement(file, path);
  file.WriteBytes(contents);
  return replacement.Commit();
}
