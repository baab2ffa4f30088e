/*
 * Cuts a path at its last backslash or its last point, and maps macro names to the results. The
 * functions on either side of a cut complement each other: PathOf followed by FileNameOf, or
 * WithoutFileExtension followed by FileExtensionOf, gives back the whole path.
 */
#include "krel/core/file_name.h"

#include "krel/core/file_system.h"

namespace {

constexpr size_t kNowhere = std::string_view::npos;

struct FileNameMacro {
  std::string_view name;
  CString (*apply)(std::string_view path);
};

constexpr FileNameMacro kFileNameMacros[] = {
    {"<Path>", PathOf},
    {"<FileName>", FileNameOf},
    {"<NoFileExt>", WithoutFileExtension},
    {"<FileExt>", FileExtensionOf},
    {"<Clip>", Clip},
};

size_t FileNameStart(std::string_view path) {
  const size_t backslash = path.rfind('\\');
  return backslash == kNowhere ? 0 : backslash + 1;
}

size_t ExtensionStart(std::string_view path) {
  const size_t point = path.rfind('.');
  // Without an extension the cut lies at the end, which leaves the path whole. "a.b\c" has none,
  // since its point at 1 comes before the name at 4; "dir\.txt" has ".txt", but ".txt" alone has
  // none.
  return point == kNowhere || point == 0 || point < FileNameStart(path) ? path.size() : point;
}

}  // namespace

CString PathOf(std::string_view path) { return path.substr(0, FileNameStart(path)); }

CString FileNameOf(std::string_view path) { return path.substr(FileNameStart(path)); }

CString FileExtensionOf(std::string_view path) { return path.substr(ExtensionStart(path)); }

CString WithoutFileExtension(std::string_view path) { return path.substr(0, ExtensionStart(path)); }

CString WithDefaultPath(std::string_view path) {
  return FileNameStart(path) == 0 ? CurrentFolder() + path : CString(path);
}

CString WithTrailingBackslash(std::string_view folder) {
  return folder.empty() || folder.ends_with('\\') ? CString(folder) : CString::Concat(folder, "\\");
}

CString WithoutTrailingBackslash(std::string_view folder) {
  // "C:\dir\" is longer than its root of 3 and loses the backslash; "C:\" is not.
  if (folder.ends_with('\\') && Length(folder) > RootLength(folder)) folder.remove_suffix(1);
  return folder;
}

int RootLength(std::string_view path) {
  // "\\server\share\dir" gives 15, up to and including the backslash after the share. If that
  // backslash is missing, the whole path is root.
  if (path.starts_with("\\\\")) {
    const size_t server_end = path.find('\\', 2);
    const size_t share_end = server_end == kNowhere ? kNowhere : path.find('\\', server_end + 1);
    return share_end == kNowhere ? Length(path) : static_cast<int>(share_end) + 1;
  }
  // "C:\dir" gives 3, "C:dir" 2, "\dir" 1 and "dir" 0.
  const int drive = path.size() >= 2 && path[1] == ':' ? 2 : 0;
  return path.substr(drive).starts_with('\\') ? drive + 1 : drive;
}

void ApplyFileNameMacro(CString& path, std::string_view macro) {
  for (const auto& [name, apply] : kFileNameMacros) {
    if (EqualsNoCase(macro, name)) {
      path = apply(path);
      return;
    }
  }
}

void ApplyDefaultPathMacro(CString& path, std::string_view macro) {
  if (EqualsNoCase(macro, "<DefaultPath>")) path = WithDefaultPath(path);
}
