// An unbuffered file with control over its sharing. To write a user's file, use CFileReplacement.
#pragma once

#include <string_view>

#include "krel/core/binary_file.h"
#include "krel/win32.h"

class CFile {
 public:
  enum class Mode { OpenExisting = 0, CreateAlways = 1 };
  enum class Access { Default = 0, Read = 1, Write = 2, ReadWrite = 3 };  // the default is both
  enum class Share { None = 0, Read = 1, Write = 2, ReadWrite = 3 };
  enum class Error { None = 0, Other = 1, NotFound = 2, SharingViolation = 3 };

  CFile(std::string_view path, Mode mode, Access access, Share share = Share::None);
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;
  ~CFile();

  bool is_open() const { return handle_ != INVALID_HANDLE_VALUE; }
  Error error() const { return error_; }                              // of the opening
  int transferred() const { return static_cast<int>(transferred_); }  // by the last read or write

  // True when at least one byte was read, so false at the end of the file.
  bool Read(void* buffer, int count);
  // True when every byte was written.
  [[nodiscard]] bool Write(const void* buffer, int count);
  [[nodiscard]] bool WriteString(std::string_view text) { return Write(text.data(), Length(text)); }
  // Returns the new position, or -1.
  int Seek(int distance, SeekOrigin origin);

 private:
  HANDLE handle_;
  Error error_ = Error::None;
  DWORD transferred_ = 0;
};
