// File names relative to a folder, as a document stores them for its pages. Nothing here looks at the disk.
#pragma once

#include <string_view>

#include "krel/core/string.h"

enum class Separator : char { Slash = '/', Backslash = '\\' };

// Whether the path begins with a drive or with the two backslashes of a server.
bool IsAbsolutePath(std::string_view path);

// An empty or absolute path as it is; any other behind `base_folder`, less its leading blanks and backslashes.
CString MakeAbsolutePath(std::string_view path, std::string_view base_folder);

// The way from the folder of `base` to the folder of `target`, ending in a separator. Empty for the same folder, and
// the target's folder as it is when there is no way: on another drive or share, or for a target that is not absolute.
CString MakeRelativePath(std::string_view target, std::string_view base, Separator separator = Separator::Backslash);

// The same, followed by the file's name.
CString MakeRelativeFileName(std::string_view file, std::string_view base, Separator separator = Separator::Backslash);
