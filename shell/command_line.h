// What the editor's command line asks for: `path`, or `/s path [line]` for a source file that a document may bind.
// Other arguments that begin with "/" or "-" are ignored.
#pragma once

#include <optional>
#include <string_view>

#include "krel/core/string.h"

struct OpenRequest {
  CString path;
  bool source_file = false;  // "/s"
  std::optional<int> line;

  // A command line that reads back as this request.
  CString ToCommandLine() const;

  bool operator==(const OpenRequest&) const = default;
};

// Nothing when the line names no file. A path with blanks may be given with or without quotes; only quotes keep runs of
// blanks, and words that look like options.
std::optional<OpenRequest> ParseOpenRequest(std::string_view command_line);
