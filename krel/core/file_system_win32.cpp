#include "krel/win32_files.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <vector>

#include "krel/core/file_name.h"
#include "krel/core/file_system.h"

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// For WIN32_FIND_DATAA, WIN32_FILE_ATTRIBUTE_DATA and BY_HANDLE_FILE_INFORMATION.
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

// Windows gives the number of an open file only. Under Wine, it is that of the Unix file, and the volume is the drive
// that Wine finds the file on, whichever drive the path named.
std::optional<FileNumber> GetFileNumber(std::string_view path) {
  // A folder opens only with backup semantics.
  HANDLE file =
      CreateFileA(CString(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION data;
  std::optional<FileNumber> number;
  if (GetFileInformationByHandle(file, &data)) {
    number = FileNumber{.volume = data.dwVolumeSerialNumber,
                        .file = uint64_t{data.nFileIndexHigh} << 32 | data.nFileIndexLow};
  }
  CloseHandle(file);
  return number;
}

bool CreateFolder(std::string_view folder) { return CreateDirectoryA(CString(folder).c_str(), nullptr); }

bool RemoveFile(std::string_view path) { return DeleteFileA(CString(path).c_str()); }

namespace {

// A new file is locked here by its creator, far beyond its bytes, for as long as it is open. Unlike a share mode, such
// a lock is seen by all Wine prefixes too.
constexpr DWORD kUseLockOffset = 0x7FFFFFFF;

bool LockAgainstOthers(HANDLE file) {
  OVERLAPPED at{};
  at.Offset = kUseLockOffset;
  return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at);
}

// Whether the path still names the open file, which someone else may have removed meanwhile.
bool IsStillNamedBy(HANDLE file, const CString& path) {
  BY_HANDLE_FILE_INFORMATION open;
  BY_HANDLE_FILE_INFORMATION named;
  bool same = false;
  WithFileHandle(path, 0, [&](HANDLE other) {
    same = GetFileInformationByHandle(file, &open) && GetFileInformationByHandle(other, &named) &&
           open.dwVolumeSerialNumber == named.dwVolumeSerialNumber && open.nFileIndexHigh == named.nFileIndexHigh &&
           open.nFileIndexLow == named.nFileIndexLow;
  });
  return same;
}

// Shared with all, so that the file can be renamed while it is open: the lock is what keeps it.
int CreateNewFile(const CString& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return -1;
  // Until the lock is taken, RemoveUnusedFile may take the new file for a forgotten one.
  const int descriptor = LockAgainstOthers(file) && IsStillNamedBy(file, path)
                             ? _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_BINARY)
                             : -1;
  if (descriptor >= 0) return descriptor;
  // A file system without locks would otherwise fill the folder with the files of every try. The file is the one that
  // was created here unless someone else has moved or removed it meanwhile.
  const bool is_own = IsStillNamedBy(file, path);
  CloseHandle(file);
  if (is_own) DeleteFileA(path.c_str());
  return -1;
}

std::string_view WithoutLongPathPrefix(std::string_view path) {
  constexpr std::string_view kPrefix = "\\\\?\\";
  if (path.starts_with(kPrefix)) path.remove_prefix(kPrefix.size());
  return path;
}

// Wine would delete what a link leads to. A name that is reached through a link counts as one too.
bool IsLink(const CString& path) {
  const CString full = FullPathOf(path);
  const CString final_path = FollowLinks(full);
  return !EqualsNoCase(WithoutLongPathPrefix(final_path), WithoutLongPathPrefix(full));
}

}  // namespace

// While the lock is held, nobody else removes or moves the file, so the name stays its own.
bool RemoveUnusedFile(std::string_view path) {
  const CString name = path;
  if (IsLink(name)) return false;
  HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // The file may have been removed, and the name taken by another, between the listing and the opening.
  const bool removed = LockAgainstOthers(file) && IsStillNamedBy(file, name) && DeleteFileA(name.c_str());
  CloseHandle(file);
  return removed;
}

FileStream OpenFileStream(std::string_view path, FileMode mode) {
  int flags = _O_BINARY | _O_NOINHERIT | (mode == FileMode::Read ? _O_RDONLY : _O_RDWR);
  if (mode == FileMode::Create) flags |= _O_CREAT | _O_TRUNC;
  const int descriptor = mode == FileMode::CreateNew ? CreateNewFile(CString(path))
                                                     : _open(CString(path).c_str(), flags, _S_IREAD | _S_IWRITE);
  if (descriptor < 0) return nullptr;

  FileStream stream(_fdopen(descriptor, mode == FileMode::Read ? "rb" : "r+b"));
  if (!stream) _close(descriptor);
  return stream;
}

std::optional<FileInfo> GetOpenFileInfo(std::FILE* stream) {
  BY_HANDLE_FILE_INFORMATION data;
  const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  if (file == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(file, &data)) return std::nullopt;
  return ToFileInfo({}, data);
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

bool MoveFileOver(std::string_view source, std::string_view target, const std::function<bool()>& last_look) {
  const CString from = source;
  const CString to = target;
  WIN32_FILE_ATTRIBUTE_DATA old;
  const bool exists = GetFileAttributesExA(to.c_str(), GetFileExInfoStandard, &old);
  if (exists) {
    if (old.dwFileAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) return false;
    HandOnAttributes(to, old, from);
  }
  // ReplaceFile would keep the attributes by itself, but between its two renames there is no file under the name.
  if (last_look && !last_look()) return false;
  const DWORD replace = exists ? MOVEFILE_REPLACE_EXISTING : 0;
  return MoveFileExA(from.c_str(), to.c_str(), replace | MOVEFILE_WRITE_THROUGH);
}

// A file that another program holds without leave to remove it would keep the new name until that program lets go.
bool LinkFile(std::string_view file, std::string_view new_name) {
  const CString existing = file;
  HANDLE removable = CreateFileA(existing.c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
  if (removable == INVALID_HANDLE_VALUE) return false;
  CloseHandle(removable);
  return CreateHardLinkA(CString(new_name).c_str(), existing.c_str(), nullptr);
}
