// Paths as text, and the file-name macros by which settings and scripts derive one path from another. The only
// separator is the backslash. Nothing here looks at the disk.
#pragma once

#include <string_view>

#include "krel/core/string.h"

// "<Path>": up to and including the last backslash; empty when there is none.
CString PathOf(std::string_view path);

// "<FileName>": what follows the last backslash.
CString FileNameOf(std::string_view path);

// "<FileExt>": the last point and what follows it; empty when that point lies in a folder's name or begins the path.
CString FileExtensionOf(std::string_view path);

// "<NoFileExt>": the path without its FileExtensionOf.
CString WithoutFileExtension(std::string_view path);

// "<DefaultPath>": puts the current folder in front of a path that has no folder part.
CString WithDefaultPath(std::string_view path);

// Adds a backslash unless the folder is empty or ends in one.
CString WithTrailingBackslash(std::string_view folder);

// Drops a trailing backslash. A root ("C:\", "\") keeps it: without, it would name another folder.
CString WithoutTrailingBackslash(std::string_view folder);

// The length of the part that no folder can be made in place of: "C:\", "C:", "\" or "\\server\share\". 0 for a
// relative path.
int RootLength(std::string_view path);

// Rewrites the path by "<Path>", "<FileName>", "<NoFileExt>", "<FileExt>" or "<Clip>", in any case. Any other macro
// changes nothing.
void ApplyFileNameMacro(CString& path, std::string_view macro);

// The same for "<DefaultPath>".
void ApplyDefaultPathMacro(CString& path, std::string_view macro);
