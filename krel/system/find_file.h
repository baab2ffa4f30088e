// A search through one folder. It finds folders too, "." and ".." among them.
#pragma once

#include <cstdint>
#include <string_view>

#include "krel/core/string.h"
#include "krel/win32.h"

class CFindFile {
 public:
  // The bits of attributes().
  static constexpr uint32_t kNormal = 0x01;
  static constexpr uint32_t kReadOnly = 0x02;
  static constexpr uint32_t kHidden = 0x04;
  static constexpr uint32_t kSystem = 0x08;
  static constexpr uint32_t kDirectory = 0x20;
  static constexpr uint32_t kArchive = 0x40;
  static constexpr uint32_t kTemporary = 0x80;
  static constexpr uint32_t kCompressed = 0x100;

  static DWORD ToWin32Attributes(uint32_t attributes);
  static uint32_t FromWin32Attributes(DWORD attributes);

  CFindFile() = default;
  CFindFile(const CFindFile&) = delete;
  CFindFile& operator=(const CFindFile&) = delete;
  ~CFindFile() { Close(); }

  // Both return false when there is no further match; the last one found stays readable.
  bool First(std::string_view pattern);
  bool Next();

  CString name() const { return found_.cFileName; }
  CString short_name() const { return found_.cAlternateFileName; }  // may be empty
  uint32_t size() const { return found_.nFileSizeLow; }
  uint32_t time() const;  // in the form of FileInfo::time
  uint32_t attributes() const { return FromWin32Attributes(found_.dwFileAttributes); }
  bool is_folder() const { return (attributes() & kDirectory) != 0; }

 private:
  void Close();

  HANDLE search_ = INVALID_HANDLE_VALUE;
  WIN32_FIND_DATAA found_{};
};
