/*
 * Turns a command line into an OpenRequest and back. SplitArguments cuts the line into words and
 * remembers which were quoted; ParseOpenRequest then looks for "/s" with its path, or joins the
 * plain words into one path.
 */
#include "shell/command_line.h"

#include <algorithm>
#include <vector>

namespace {

struct Argument {
  CString text;  // without its quotes; never empty
  bool quoted = false;

  bool IsOption() const { return !quoted && (text[0] == '/' || text[0] == '-'); }
  bool IsSourceOption() const { return IsOption() && EqualsNoCase(text.view().substr(1), "s"); }
};

std::vector<Argument> SplitArguments(std::string_view line) {
  // A lone quote ends the program's own quoted path, whose tail some systems leave in the line.
  if (std::ranges::count(line, '"') % 2 == 1) line.remove_prefix(line.find('"') + 1);

  // Starts with one empty argument, so that back() is valid from the first character.
  std::vector<Argument> arguments(1);
  bool in_quotes = false;
  for (const char c : line) {
    if (c == '"') {
      in_quotes = !in_quotes;
      // Only a quote at the start marks the argument, so "/s" in quotes is a path and not an
      // option.
      if (arguments.back().text.empty()) arguments.back().quoted = true;
    } else if (IsBlank(c) && !in_quotes) {
      arguments.emplace_back();
    } else {
      arguments.back().text += c;
    }
  }
  // Runs of blanks leave empty entries. Without this, text[0] would be read from an empty text.
  std::erase_if(arguments, [](const Argument& argument) { return argument.text.empty(); });
  return arguments;
}

}  // namespace

CString OpenRequest::ToCommandLine() const {
  CString text = CString::Format("%s\"%s\"", source_file ? "/s " : "", path.c_str());
  if (line) text += CString::Format(" %d", *line);
  return text;
}

std::optional<OpenRequest> ParseOpenRequest(std::string_view command_line) {
  const std::vector<Argument> arguments = SplitArguments(command_line);
  CString gathered;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i].IsSourceOption() && i + 1 < arguments.size()) {
      OpenRequest request{arguments[i + 1].text, true, std::nullopt};
      // In `/s a.c 12` the line is 12; a word that does not begin with a digit is ignored.
      if (i + 2 < arguments.size() && IsDigit(arguments[i + 2].text[0])) {
        request.line = ParseInteger(arguments[i + 2].text);
      }
      return request;
    }
    // Unquoted, `my notes.qv` arrives as two words and is joined again with one blank. A "/s" with
    // nothing after it is skipped here as an option.
    if (!arguments[i].IsOption()) gathered += arguments[i].text + " ";
  }
  gathered = Clip(gathered);
  if (gathered.empty()) return std::nullopt;
  return OpenRequest{gathered, false, std::nullopt};
}
