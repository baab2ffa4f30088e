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

#include <string_view>

#include "krel/core/binary_file.h"
#include "krel/core/string.h"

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

  // Flushes and closes the stream, and replaces the target, which keeps its attributes and must not be open. False
  // when this or any earlier transfer failed: the old file is then untouched and the temporary one gone.
  [[nodiscard]] bool Commit();

 private:
  void Discard();

  CBinaryFile& file_;
  CString target_;
  CString temporary_;  // empty while there is no temporary file
};

// Replaces or creates a file whose contents are at hand in one piece.
[[nodiscard]] bool WriteWholeFile(std::string_view path, std::string_view contents);
