// Files of a distribution medium, which may be LZ-compressed. Their names then end in "_".
#pragma once

#include <optional>
#include <string_view>

#include "krel/core/string.h"

struct ExpandedFile {
  CString name;  // before compression, without a folder
  CString contents;
};

// "a.ex_" for "a.exe", and "a.qv_" for "a.qv".
CString CompressedName(CString path);

// A file that is not compressed comes as it is. When there is no file of that name, its compressed form is read.
// Nothing when the file is missing, damaged or cut short.
std::optional<ExpandedFile> ReadExpandedFile(std::string_view path);
