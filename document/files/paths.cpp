/*
 * Turns stored names into full paths and back by comparing characters alone. MakeRelativePath
 * finds the folders that both paths share, climbs out of the rest of the base and descends into
 * the rest of the target; MakeRelativeFileName adds the file's name to that.
 */
#include "document/files/paths.h"

#include <algorithm>

#include "krel/core/file_name.h"

namespace {

// A common part that is no longer than "C:" or "\\" leads nowhere.
constexpr int kLongestUselessPrefix = 2;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The length of the folders that both paths begin with.
int CommonFolderLength(std::string_view a, std::string_view b) {
  int common = 0;
  for (int i = 0; i < std::min(Length(a), Length(b)) && ToLower(a[i]) == ToLower(b[i]); ++i) {
    // Counts whole folders only: "C:\Work\" and "C:\Word\" share six letters and signs, but the
    // result is 3.
    if (IsSeparator(a[i])) common = i + 1;
  }
  return common;
}

}  // namespace

bool IsAbsolutePath(std::string_view path) {
  return path.starts_with("\\\\") || (path.size() >= 2 && IsLetter(path[0]) && path[1] == ':');
}

CString MakeAbsolutePath(std::string_view path, std::string_view base_folder) {
  if (path.empty() || IsAbsolutePath(path)) return path;
  return CString::Concat(base_folder, WithoutLeading(path, " \\"));
}

CString MakeRelativePath(std::string_view target, std::string_view base, Separator separator) {
  CString target_folder = PathOf(target);
  const CString base_folder = PathOf(base);
  if (EqualsNoCase(target_folder, base_folder)) return {};

  const int common = CommonFolderLength(target_folder, base_folder);
  if (common <= kLongestUselessPrefix || common < RootLength(target_folder)) return target_folder;

  const char mark = static_cast<char>(separator);
  CString way;
  // From base folder "C:\a\c\d\" to target folder "C:\a\b\", 5 characters are common; "c\d\" gives
  // "..\..\", and "b\" follows.
  for (const char c : base_folder.view().substr(common)) {
    if (IsSeparator(c)) way += CString("..") + mark;
  }
  for (const char c : target_folder.view().substr(common)) way += IsSeparator(c) ? mark : c;
  return way;
}

CString MakeRelativeFileName(std::string_view file, std::string_view base, Separator separator) {
  return MakeRelativePath(file, base, separator) + FileNameOf(file);
}
