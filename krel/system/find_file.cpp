/*
 * Steps through the files that match a pattern and translates attribute bits between Win32's
 * values and the class's own. First and Next fill a local record and copy it to found_ only on
 * success, so a failed call leaves the last match readable. A search ends when Next fails, when
 * another begins or with the object.
 */
#include "krel/system/find_file.h"

#include <utility>

#include "krel/win32_files.h"

namespace {

struct AttributePair {
  uint32_t ours;
  DWORD win32;
};

// The two sets number their bits differently: read-only and archive are 0x21 in Win32 and 0x42
// here. A bit without a row is dropped in either direction.
constexpr AttributePair kAttributes[] = {
    {CFindFile::kNormal, FILE_ATTRIBUTE_NORMAL},       {CFindFile::kReadOnly, FILE_ATTRIBUTE_READONLY},
    {CFindFile::kHidden, FILE_ATTRIBUTE_HIDDEN},       {CFindFile::kSystem, FILE_ATTRIBUTE_SYSTEM},
    {CFindFile::kDirectory, FILE_ATTRIBUTE_DIRECTORY}, {CFindFile::kArchive, FILE_ATTRIBUTE_ARCHIVE},
    {CFindFile::kTemporary, FILE_ATTRIBUTE_TEMPORARY}, {CFindFile::kCompressed, FILE_ATTRIBUTE_COMPRESSED},
};

}  // namespace

DWORD CFindFile::ToWin32Attributes(uint32_t attributes) {
  DWORD result = 0;
  for (const auto& [ours, win32] : kAttributes) {
    if (attributes & ours) result |= win32;
  }
  return result;
}

uint32_t CFindFile::FromWin32Attributes(DWORD attributes) {
  uint32_t result = 0;
  for (const auto& [ours, win32] : kAttributes) {
    if (attributes & win32) result |= ours;
  }
  return result;
}

bool CFindFile::First(std::string_view pattern) {
  Close();
  WIN32_FIND_DATAA found;
  search_ = FindFirstFileA(CString(pattern).c_str(), &found);
  if (search_ == INVALID_HANDLE_VALUE) return false;
  found_ = found;
  return true;
}

bool CFindFile::Next() {
  WIN32_FIND_DATAA found;
  if (search_ == INVALID_HANDLE_VALUE || !FindNextFileA(search_, &found)) {
    Close();
    return false;
  }
  found_ = found;
  return true;
}

uint32_t CFindFile::time() const { return ToTimeStamp(found_.ftLastWriteTime); }

void CFindFile::Close() {
  // Resetting the handle lets Close run again, as the destructor does after a finished search.
  if (search_ != INVALID_HANDLE_VALUE) FindClose(std::exchange(search_, INVALID_HANDLE_VALUE));
}
