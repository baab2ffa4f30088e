// The file system as a Windows program sees it under Wine: drive Z is the root, and case does not count.
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>

#include "krel/core/file_name.h"
#include "krel/core/file_system.h"

namespace {

using NativePath = std::filesystem::path;

std::vector<std::string> NamesIn(const NativePath& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
    names.push_back(entry.path().filename());
  }
  std::ranges::sort(names, [](std::string_view a, std::string_view b) { return CompareNoCase(a, b) < 0; });
  return names;
}

// The entry of the folder that has this name in any case, or else the name as it is.
NativePath EntryOf(const NativePath& folder, const std::string& name) {
  if (access((folder / name).c_str(), F_OK) != 0) {
    for (const std::string& other : NamesIn(folder)) {
      if (EqualsNoCase(other, name)) return folder / other;
    }
  }
  return folder / name;
}

NativePath WithSlashes(std::string_view path) {
  constexpr std::string_view kLongName = "\\\\?\\";
  if (path.starts_with(kLongName)) path.remove_prefix(kLongName.size());
  if (path.size() >= 2 && path[1] == ':') path.remove_prefix(2);
  std::string text(path);
  std::ranges::replace(text, '\\', '/');
  return NativePath(text).lexically_normal();
}

NativePath ToNative(std::string_view path) {
  NativePath native;
  for (const NativePath& part : WithSlashes(path)) native = EntryOf(native, part);
  return native;
}

CString FromNative(const NativePath& absolute) {
  std::string text = absolute;
  std::ranges::replace(text, '/', '\\');
  return "Z:" + text;
}

uint32_t ToTimeStamp(std::time_t time) {
  std::tm local{};
  if (!localtime_r(&time, &local)) return 0;
  const int year = local.tm_year - 80;
  if (year < 0 || year > 127) return 0;
  return static_cast<uint32_t>(year) << 25 | (local.tm_mon + 1) << 21 | local.tm_mday << 16 | local.tm_hour << 11 |
         local.tm_min << 5 | local.tm_sec / 2;
}

// In the steps of Windows' file times.
int64_t ToExactTime(const timespec& time) {
  constexpr int64_t kSecondsFrom1601To1970 = 11644473600;
  return (time.tv_sec + kSecondsFrom1601To1970) * 10000000 + time.tv_nsec / 100;
}

// Whether the path still names the open file.
bool IsStillNamedBy(int descriptor, const NativePath& path) {
  struct stat open {};
  struct stat named {};
  return fstat(descriptor, &open) == 0 && stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

FileInfo ToFileInfo(std::string_view name, const struct stat& status) {
  const bool is_folder = S_ISDIR(status.st_mode);
  return FileInfo{.name = name,
                  .size = is_folder ? 0 : status.st_size,
                  .time = ToTimeStamp(status.st_mtime),
                  .exact_time = ToExactTime(status.st_mtim),
                  .is_folder = is_folder,
                  .read_only = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0};
}

}  // namespace

std::optional<FileInfo> GetFileInfo(std::string_view path) {
  struct stat status {};
  if (stat(ToNative(path).c_str(), &status) != 0) return std::nullopt;
  return ToFileInfo(FileNameOf(path), status);
}

std::optional<FileInfo> GetOpenFileInfo(std::FILE* stream) {
  struct stat status {};
  if (fstat(fileno(stream), &status) != 0) return std::nullopt;
  return ToFileInfo({}, status);
}

std::vector<FileInfo> FindFiles(std::string_view pattern) {
  const CString folder = PathOf(pattern);
  // To Windows, "*.*" also matches a name without a point.
  const CString mask = FileNameOf(pattern) == "*.*" ? "*" : FileNameOf(pattern);
  std::vector<FileInfo> files;
  for (const std::string& name : NamesIn(ToNative(folder))) {
    if (fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
    const std::optional<FileInfo> info = GetFileInfo(folder + name);
    if (info && !info->is_folder) files.push_back(*info);
  }
  return files;
}

CString CurrentFolder() {
  std::error_code error;
  const NativePath folder = std::filesystem::current_path(error);
  return error ? CString() : WithTrailingBackslash(FromNative(folder));
}

bool SetCurrentFolder(std::string_view folder) { return chdir(ToNative(folder).c_str()) == 0; }

CString FullPathOf(std::string_view path) {
  std::error_code error;
  const NativePath absolute = std::filesystem::absolute(WithSlashes(path), error);
  return error ? CString() : FromNative(absolute.lexically_normal());
}

std::optional<FileNumber> GetFileNumber(std::string_view path) {
  struct stat status {};
  if (stat(ToNative(path).c_str(), &status) != 0) return std::nullopt;
  return FileNumber{.volume = status.st_dev, .file = status.st_ino};
}

bool CreateFolder(std::string_view folder) { return mkdir(ToNative(folder).c_str(), 0777) == 0; }

bool RemoveFile(std::string_view path) { return unlink(ToNative(path).c_str()) == 0; }

// A file in use is one that its creator holds a lock on. A link is not followed, and stays.
bool RemoveUnusedFile(std::string_view path) {
  const NativePath native = ToNative(path);
  const int descriptor = open(native.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool removed =
      flock(descriptor, LOCK_EX | LOCK_NB) == 0 && IsStillNamedBy(descriptor, native) && unlink(native.c_str()) == 0;
  close(descriptor);
  return removed;
}

FileStream OpenFileStream(std::string_view path, FileMode mode) {
  // The system would open a folder for reading, and let the superuser write to any file.
  const std::optional<FileInfo> info = GetFileInfo(path);
  if (info && (info->is_folder || (info->read_only && mode != FileMode::Read))) return nullptr;

  constexpr const char* kModes[] = {"rbe", "r+be", "w+be", "w+bxe"};  // in the order of FileMode
  const NativePath native = ToNative(path);
  FileStream stream(std::fopen(native.c_str(), kModes[static_cast<int>(mode)]));
  if (!stream || mode != FileMode::CreateNew) return stream;
  // Until the lock is taken, RemoveUnusedFile may take the new file for a forgotten one.
  const int descriptor = fileno(stream.get());
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 && IsStillNamedBy(descriptor, native)) return stream;
  // A file system without locks would otherwise fill the folder with the files of every try.
  if (IsStillNamedBy(descriptor, native)) unlink(native.c_str());
  return nullptr;
}

bool FlushToDisk(std::FILE* stream) {
  return std::fflush(stream) == 0 && !std::ferror(stream) && fsync(fileno(stream)) == 0;
}

CString FollowLinks(std::string_view path) {
  const NativePath native = ToNative(path);
  std::error_code error;
  if (!std::filesystem::is_symlink(native, error)) return path;
  const NativePath target = std::filesystem::canonical(native, error);
  return error ? CString(path) : FromNative(target);
}

bool MoveFileOver(std::string_view source, std::string_view target, const std::function<bool()>& last_look) {
  const std::optional<FileInfo> old = GetFileInfo(target);
  if (old && (old->read_only || old->is_folder)) return false;

  const NativePath from = ToNative(source);
  const NativePath to = ToNative(target);
  struct stat status {};
  if (stat(to.c_str(), &status) == 0) chmod(from.c_str(), status.st_mode & 07777);
  if (last_look && !last_look()) return false;
  // A name that was free is taken only while it still is.
  if (!old) {
    if (link(from.c_str(), to.c_str()) != 0) return false;
    unlink(from.c_str());
    return true;
  }
  return rename(from.c_str(), to.c_str()) == 0;
}

bool LinkFile(std::string_view file, std::string_view new_name) {
  return link(ToNative(file).c_str(), ToNative(new_name).c_str()) == 0;
}
