// Turns a readable text into a document or object file. README.md describes the text.
#pragma once

#include <optional>
#include <string_view>

#include "krel/core/string.h"

struct SourceError {
  int line = 0;  // counted from 1; 0 when the file could not be written
  CString message;
};

// Writes the file, the same bytes every time, or returns the first mistake and writes nothing. Included files
// are looked for in `folder`, which ends in its separator.
[[nodiscard]] std::optional<SourceError> MakeDocument(std::string_view source, std::string_view path,
                                                      std::string_view folder = {});
