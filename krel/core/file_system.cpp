// The part of the file system that is the same on every platform.
#include "krel/core/file_system.h"

#include "krel/core/binary_file.h"
#include "krel/core/file_name.h"

bool FileExists(std::string_view path) {
  const std::optional<FileInfo> info = GetFileInfo(path);
  return info && !info->is_folder;
}

bool FolderExists(std::string_view path) {
  const std::optional<FileInfo> info = GetFileInfo(WithoutTrailingBackslash(path));
  return info && info->is_folder;
}

bool EnsureFolder(std::string_view folder) {
  const CString path = WithoutTrailingBackslash(folder);
  if (FolderExists(path)) return true;
  if (path.GetLength() <= RootLength(path)) return false;

  // A drive or a share is not ours to make, and may not even let itself be listed.
  const CString parent = PathOf(path);
  if (parent.GetLength() > RootLength(path) && !EnsureFolder(parent)) return false;
  return CreateFolder(path) || FolderExists(path);
}

std::optional<CString> ReadWholeFile(std::string_view path) {
  constexpr int kLargestFile = 1 << 30;  // half the address space of a 32-bit program
  CBinaryFile file;
  if (!file.OpenFile(path, FileMode::Read)) return std::nullopt;
  const int size = file.Size();
  if (size > kLargestFile) return std::nullopt;

  CString contents(size, '\0');
  if (file.ReadBytes(contents.data(), size) != StreamResult::Ok) return std::nullopt;
  return contents;
}
