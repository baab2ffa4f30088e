/*
 * Wraps one Win32 file handle, opened by the constructor and closed by the destructor. A caller
 * checks is_open() first; reads, writes and seeks then share the handle's position, and each
 * transfer leaves its byte count in transferred_.
 */
#include "krel/system/file.h"

namespace {

// The enumerators reach the system through plain casts, so their values must agree with its own.
static_assert(static_cast<DWORD>(CFile::Share::Read) == FILE_SHARE_READ &&
              static_cast<DWORD>(CFile::Share::Write) == FILE_SHARE_WRITE);
static_assert(static_cast<DWORD>(SeekOrigin::Current) == FILE_CURRENT &&
              static_cast<DWORD>(SeekOrigin::End) == FILE_END);

DWORD AccessRights(CFile::Access access) {
  if (access == CFile::Access::Read) return GENERIC_READ;
  return access == CFile::Access::Write ? GENERIC_WRITE : GENERIC_READ | GENERIC_WRITE;
}

CFile::Error ToError(DWORD code) {
  if (code == ERROR_FILE_NOT_FOUND) return CFile::Error::NotFound;
  return code == ERROR_SHARING_VIOLATION ? CFile::Error::SharingViolation : CFile::Error::Other;
}

}  // namespace

CFile::CFile(std::string_view path, Mode mode, Access access, Share share) {
  const CString name = path;
  handle_ = CreateFileA(name.c_str(), AccessRights(access), static_cast<DWORD>(share), nullptr,
                        mode == Mode::CreateAlways ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // Fetched at once, before another system call can replace the code.
  if (!is_open()) error_ = ToError(GetLastError());
}

CFile::~CFile() {
  if (is_open()) CloseHandle(handle_);
}

bool CFile::Read(void* buffer, int count) {
  // ReadFile also succeeds at the end of the file, with 0 bytes. A short read counts as success:
  // with 40 bytes left, asking for 100 gives true and 40 transferred.
  return ReadFile(handle_, buffer, count, &transferred_, nullptr) && transferred_ > 0;
}

bool CFile::Write(const void* buffer, int count) {
  return WriteFile(handle_, buffer, count, &transferred_, nullptr) && transferred() == count;
}

int CFile::Seek(int distance, SeekOrigin origin) {
  // The system's failure value 0xFFFFFFFF turns into -1 here.
  return static_cast<int>(SetFilePointer(handle_, distance, nullptr, static_cast<DWORD>(origin)));
}
