#include "krel/win32_files.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <vector>

#include "krel/core/file_name.h"
#include "krel/core/file_system.h"

namespace {

// For WIN32_FIND_DATAA and WIN32_FILE_ATTRIBUTE_DATA.
template <typename Data>
FileInfo ToFileInfo(std::string_view name, const Data& data) {
  return {.name = name,
          .size = int64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow,
          .time = ToTimeStamp(data.ftLastWriteTime),
          .exact_time = int64_t{data.ftLastWriteTime.dwHighDateTime} << 32 | data.ftLastWriteTime.dwLowDateTime,
          .is_folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
          .read_only = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0};
}

// Runs `use` on a handle that serves only to ask or set facts about the file.
template <typename Use>
void WithFileHandle(const CString& path, DWORD access, Use use) {
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  HANDLE file = CreateFileA(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  use(file);
  CloseHandle(file);
}

// Empty where the file system keeps none.
std::vector<BYTE> PermissionsOf(const CString& path) {
  DWORD size = 0;
  GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
  std::vector<BYTE> descriptor(size);
  if (!GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size, &size)) return {};
  return descriptor;
}

// The usual permissions of the folder are not set again: under Wine, that would make every saved file executable.
void CopyPermissions(const CString& from, const CString& to) {
  std::vector<BYTE> permissions = PermissionsOf(from);
  if (permissions.empty() || permissions == PermissionsOf(to)) return;
  SetFileSecurityA(to.c_str(), DACL_SECURITY_INFORMATION, permissions.data());
}

// Not every file system stores all of this, so a failure here does not fail a save.
void HandOnAttributes(const CString& from, const WIN32_FILE_ATTRIBUTE_DATA& data, const CString& to) {
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  WithFileHandle(to, FILE_WRITE_ATTRIBUTES,
                 [&](HANDLE file) { SetFileTime(file, &data.ftCreationTime, nullptr, nullptr); });
  SetFileAttributesA(to.c_str(), (data.dwFileAttributes & kKept) | FILE_ATTRIBUTE_ARCHIVE);
  CopyPermissions(from, to);
}

}  // namespace

uint32_t ToTimeStamp(const FILETIME& time) {
  constexpr int kFirstYear = 1980;
  constexpr int kLastYear = 2107;
  FILETIME local;
  SYSTEMTIME fields;
  if (!FileTimeToLocalFileTime(&time, &local) || !FileTimeToSystemTime(&local, &fields)) return 0;
  if (fields.wYear < kFirstYear || fields.wYear > kLastYear) return 0;

  WORD dos_date = 0;
  WORD dos_time = 0;
  return FileTimeToDosDateTime(&local, &dos_date, &dos_time) ? uint32_t{dos_date} << 16 | dos_time : 0;
}

std::optional<FileInfo> GetFileInfo(std::string_view path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  const auto ask = [&data](const CString& name) {
    return GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &data);
  };
  if (!ask(path)) return std::nullopt;
  if ((data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && !ask(FollowLinks(path))) return std::nullopt;
  return ToFileInfo(FileNameOf(path), data);
}

std::vector<FileInfo> FindFiles(std::string_view pattern) {
  WIN32_FIND_DATAA data;
  HANDLE search = FindFirstFileA(CString(pattern).c_str(), &data);
  if (search == INVALID_HANDLE_VALUE) return {};

  std::vector<FileInfo> files;
  do {
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) files.push_back(ToFileInfo(data.cFileName, data));
  } while (FindNextFileA(search, &data));
  FindClose(search);
  return files;
}

CString CurrentFolder() {
  return WithTrailingBackslash(QueryPathText([](char* text, DWORD size) { return GetCurrentDirectoryA(size, text); }));
}

bool SetCurrentFolder(std::string_view folder) { return SetCurrentDirectoryA(CString(folder).c_str()); }

CString FullPathOf(std::string_view path) {
  const CString name = path;
  return QueryPathText([&](char* text, DWORD size) { return GetFullPathNameA(name.c_str(), size, text, nullptr); });
}

bool CreateFolder(std::string_view folder) { return CreateDirectoryA(CString(folder).c_str(), nullptr); }

bool RemoveFile(std::string_view path) { return DeleteFileA(CString(path).c_str()); }

FileStream OpenFileStream(std::string_view path, FileMode mode) {
  int flags = _O_BINARY | _O_NOINHERIT | (mode == FileMode::Read ? _O_RDONLY : _O_RDWR);
  if (mode == FileMode::Create) flags |= _O_CREAT | _O_TRUNC;
  if (mode == FileMode::CreateNew) flags |= _O_CREAT | _O_EXCL;
  const int descriptor = _open(CString(path).c_str(), flags, _S_IREAD | _S_IWRITE);
  if (descriptor < 0) return nullptr;

  FileStream stream(_fdopen(descriptor, mode == FileMode::Read ? "rb" : "r+b"));
  if (!stream) _close(descriptor);
  return stream;
}

bool FlushToDisk(std::FILE* stream) {
  return std::fflush(stream) == 0 && !std::ferror(stream) && _commit(_fileno(stream)) == 0;
}

// Every file is asked: under Wine, no attribute tells a link from the file that it leads to.
CString FollowLinks(std::string_view path) {
  CString target;
  WithFileHandle(path, 0, [&target](HANDLE file) {
    target = QueryPathText([file](char* text, DWORD size) { return GetFinalPathNameByHandleA(file, text, size, 0); });
  });
  // Not every file system answers, and not every answer can be spelled in the code page.
  return GetFileAttributesA(target.c_str()) == INVALID_FILE_ATTRIBUTES ? CString(path) : target;
}

bool MoveFileOver(std::string_view source, std::string_view target) {
  const CString from = source;
  const CString to = target;
  WIN32_FILE_ATTRIBUTE_DATA old;
  if (GetFileAttributesExA(to.c_str(), GetFileExInfoStandard, &old)) {
    if (old.dwFileAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) return false;
    HandOnAttributes(to, old, from);
  }
  // ReplaceFile would keep the attributes by itself, but between its two renames there is no file under the name.
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}
