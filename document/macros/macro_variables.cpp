/*
 * Turns a macro variable into the text that a calling page stands for. One switch picks the
 * source: the clock, the document, the page whose file receives the text, or a counter file. A
 * variable that lacks its argument or file page leaves the switch and yields nothing. Only the
 * counter changes anything, as its file is rewritten before the number is handed out.
 */
#include "document/macros/macro_variables.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>

#include "document/document.h"
#include "document/files/paths.h"
#include "krel/core/file_replacement.h"
#include "krel/core/file_system.h"

namespace {

constexpr char kCreditCell[] =
    "<td align=\"right\"><font size=\"1\">This page was made with Quillvane</font> "
    "<a href=\"quillvane.htm\"><img src=\"quillvane.gif\" alt=\"Quillvane\" border=\"0\"></a></td>";

// A counter's number is looked for in this many bytes at the start of its file.
constexpr int kCounterWidth = 64;

CString CurrentDate() {
  const std::time_t now = std::time(nullptr);
  const std::string_view line = std::ctime(&now);
  // ctime ends its text with a line break, which must not get into the page.
  return line.substr(0, line.find('\n'));
}

CString LinkText(const CDocument& document, std::string_view argument, const CPage& file_page) {
  std::string name(argument);
  // The argument may be written with either slash. "/img/a.gif" becomes "img\a.gif", is looked up
  // under the document's folder, and comes out relative to the page's file, with forward slashes.
  std::ranges::replace(name, '/', '\\');
  if (name.starts_with('\\')) name.erase(0, 1);
  // A ".." in either path would be counted as a folder.
  const CString target = FullPathOf(document.folder() + name);
  return '"' + MakeRelativeFileName(target, FullPathOf(file_page.LinkedPath()), Separator::Slash) + '"';
}

std::optional<CString> NextCounterValue(const CString& path) {
  // A missing file counts as an empty one, so a new counter starts at 1. Only a failed read gives
  // up here.
  auto contents = FileExists(path) ? ReadWholeFile(path) : CString();
  if (!contents) return std::nullopt;
  const CString head = contents->view().substr(0, kCounterWidth);
  char* end = nullptr;
  // strtoll turns a number that is too large into LLONG_MAX, which is refused below, before adding
  // one could overflow.
  const long long value = std::strtoll(head.c_str(), &end, 0);
  const int old_width = static_cast<int>(end - head.c_str());
  // Such a file is not a counter, but something of the user's.
  if ((old_width == 0 && !head.empty()) || value == LLONG_MAX) return std::nullopt;

  const CString next = std::to_string(value + 1);
  contents->Delete(0, old_width);
  // The new number is padded to the width of the old one, so what follows stays in place: "  41
  // hits" becomes "42   hits".
  contents->Insert(0, CString::Format("%-*s", old_width, next.c_str()));
  if (!WriteWholeFile(path, *contents)) return std::nullopt;
  return next;
}

}  // namespace

std::optional<CString> ExpandMacroVariable(const CDocument& document, MacroVariable variable,
                                           std::string_view arguments, const CPage* file_page) {
  const std::string_view argument = NextArgument(arguments);
  switch (variable) {
    case MacroVariable::Date:
      return CurrentDate();
    case MacroVariable::DocFileName:
      return document.full_name();
    case MacroVariable::TextFileName:
      if (file_page) return file_page->linked_file;
      break;
    case MacroVariable::Link:
      if (file_page && !argument.empty()) return LinkText(document, argument, *file_page);
      break;
    case MacroVariable::EnglishHalberdine:
      return kCreditCell;
    case MacroVariable::FileCounter:
      if (!argument.empty()) return NextCounterValue(document.AbsolutePath(argument));
      break;
  }
  return std::nullopt;
}
