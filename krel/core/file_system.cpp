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
  // A root that does not answer, or an empty path, ends the recursion here.
  if (path.GetLength() <= RootLength(path)) return false;

  // A drive or a share is not ours to make, and may not even let itself be listed.
  const CString parent = PathOf(path);
  if (parent.GetLength() > RootLength(path) && !EnsureFolder(parent)) return false;
  // CreateFolder also returns false for a folder that exists, so the second look accepts one that
  // somebody else made meanwhile.
  return CreateFolder(path) || FolderExists(path);
}

CString WholePathOf(std::string_view path) {
  constexpr std::string_view kLongName = "\\\\?\\";
  constexpr std::string_view kLongServerName = "\\\\?\\UNC\\";
  CString name;
  // The server form is tested first because it begins with the shorter prefix too:
  // "\\?\UNC\srv\pub" must become "\\srv\pub", not the relative "UNC\srv\pub".
  if (StartsWithNoCase(path, kLongServerName)) {
    name = CString::Concat("\\\\", path.substr(kLongServerName.size()));
  } else if (path.starts_with(kLongName)) {
    name = path.substr(kLongName.size());
  } else {
    name = path;
  }
  CString whole = FullPathOf(name);
  // As Windows reads a name: "lib.c." and "lib.c " are lib.c.
  int length = whole.GetLength();
  while (length > RootLength(whole) && (whole[length - 1] == '.' || whole[length - 1] == ' ')) --length;
  whole.Resize(length);
  return WithoutTrailingBackslash(whole);
}

bool FileIdentity::IsSameFileAs(const FileIdentity& other) const {
  // When just one side has a number, the line below finds them different, since an empty optional
  // equals no number.
  if (!number && !other.number) return whole_name == other.whole_name;
  return number == other.number && below == other.below;
}

// Volume 0x1a, file 0x2b and the rest "x\y" give "#1a:2b:x\y".
std::string FileIdentity::Key() const {
  if (!number) return whole_name.str();
  // No path begins with "#".
  return CString::Format("#%llx:%llx:", static_cast<unsigned long long>(number->volume),
                         static_cast<unsigned long long>(number->file))
             .str() +
         below.str();
}

FileIdentity IdentityOf(std::string_view path) {
  const CString whole = WholePathOf(path);
  FileIdentity identity{.whole_name = ToLower(whole), .number = std::nullopt, .below = {}};
  // Climbs from the whole path towards the root until something has a number. With only C:\A
  // there, "C:\A\New\F.txt" fails twice, then C:\A answers and `below` becomes "new\f.txt".
  for (CString folder = whole; !folder.empty(); folder = WithoutTrailingBackslash(PathOf(folder))) {
    identity.number = GetFileNumber(folder);
    if (identity.number) {
      // The folder is counted with its backslash, 5 characters for "C:\A\", so that `below` starts
      // with a name. An offset measured in `whole` fits `whole_name` because ToLower keeps the
      // length.
      const int known = folder == whole ? whole.GetLength() : WithTrailingBackslash(folder).GetLength();
      identity.below = identity.whole_name.view().substr(known);
      return identity;
    }
    if (folder.GetLength() <= RootLength(folder)) break;
  }
  return identity;
}

bool IsSameFile(std::string_view a, std::string_view b) {
  return !a.empty() && !b.empty() && IdentityOf(a).IsSameFileAs(IdentityOf(b));
}

std::optional<CString> ReadWholeFile(std::string_view path) {
  constexpr int kLargestFile = 1 << 30;  // half the address space of a 32-bit program
  CBinaryFile file;
  if (!file.OpenFile(path, FileMode::Read)) return std::nullopt;
  const int size = file.Size();
  if (size > kLargestFile) return std::nullopt;

  CString contents(size, '\0');
  // Any result but Ok drops the buffer, so a partly read file does not pass for a shorter one.
  if (file.ReadBytes(contents.data(), size) != StreamResult::Ok) return std::nullopt;
  return contents;
}
