// The one way to write a user's file. The new contents go into a temporary file beside the target, which takes the
// target's place in one step once every byte is on the disk. Whatever fails, and whenever the program is killed, the
// target is either the whole old file or the whole new one. A killed save leaves its temporary file behind; the next
// save in that folder removes it.
//
//   CBinaryFile file;
//   CFileReplacement replacement(file, path);
//   file.WriteBytes(text);
//   if (!replacement.Commit()) ...
#pragma once

#include <optional>
#include <string_view>

#include "krel/core/binary_file.h"
#include "krel/core/file_system.h"
#include "krel/core/string.h"

// Why a replacement failed.
enum class ReplacementFailure {
  None,
  Protected,        // the target is write-protected or a folder
  NoTemporaryFile,  // none could be made beside the target, or none held as a save needs, as without locks
  Write,            // the temporary file could not be made, as without its folder, or written, as on a full disk
  Replace,          // the temporary file could not take the target's place, which may be open elsewhere
  TargetChanged,    // the target no longer stands as the caller saw it
  Close,            // the target holds every new byte, which was on the disk before it took the name
};

class CFileReplacement {
 public:
  // Opens `file`, which must outlive this object, on a new temporary file. The target need not exist; its folder must.
  CFileReplacement(CBinaryFile& file, std::string_view target);
  CFileReplacement(const CFileReplacement&) = delete;
  CFileReplacement& operator=(const CFileReplacement&) = delete;
  // Without a Commit, closes the stream and removes the temporary file.
  ~CFileReplacement();

  // False when the target is write-protected or a folder, or nothing can be created beside it; and after Commit.
  // Writing to the stream is harmless then, and Commit fails.
  bool is_open() const { return !temporary_.empty(); }

  // Flushes the stream, takes the time and size of the file that it wrote, lets that file take the target's place
  // while the stream still holds it (the target keeps its attributes, and must not be open), and then closes the
  // stream. False when any step or earlier transfer failed: but for a failed closing, the old file is then untouched
  // and the temporary one gone.
  [[nodiscard]] bool Commit();

  // Has Commit replace the target only while it still has the time and size that the caller saw, or is still missing
  // when the caller saw none: so another program's write, up to the moment of the replacement, is not lost unasked.
  void ReplaceOnlyIfUnchanged(const std::optional<FileInfo>& seen) { seen_ = seen; }

  // After a failure: what went wrong.
  ReplacementFailure failure() const { return failure_; }
  // After a Commit: the target as this wrote it, before any other program could touch it.
  const std::optional<FileInfo>& written() const { return written_; }

 private:
  CString KeepOldFile() const;
  bool IsWrittenSinceSeen(const CString& old_file) const;
  void PutBack(const CString& old_file) const;
  bool Fail(ReplacementFailure failure);
  void Discard();

  CBinaryFile& file_;
  CString target_;
  CString temporary_;  // empty while there is no temporary file
  ReplacementFailure failure_ = ReplacementFailure::None;
  std::optional<FileInfo> written_;
  std::optional<std::optional<FileInfo>> seen_;  // unset: replace whatever is there
};

// Replaces or creates a file whose contents are at hand in one piece.
[[nodiscard]] bool WriteWholeFile(std::string_view path, std::string_view contents);
