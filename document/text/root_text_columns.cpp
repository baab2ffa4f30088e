// Columns and tabs, and the edits that shape lines: trimming and indenting.

#include <ranges>
#include <string>

#include "document/text/root_text.h"

namespace {

constexpr int kTagBrackets = 2;

// Blanks and tabs that reach from column 0 to the column `width`.
std::string Indentation(int width, const IndentStyle& style) {
  std::string indentation;
  for (int column = 0; column < width;) {
    const int tab = TabWidth(column, style.tab_size);
    const bool whole_tab = style.real_tabs && column + tab <= width;
    indentation += whole_tab ? '\t' : ' ';
    column += whole_tab ? tab : 1;
  }
  return indentation;
}

// A page that is written into the file of a page around it is followed there on the same line by its end fold line, or
// without fold lines by the rest of its parent's line. So the blanks that end its text indent that fold line, or stand
// inside a line: they are no trailing blanks of the file.
bool EndsInsideAFileLine(const CRootRecord& root, int page) { return page != 0 && root.page(page).linked_file.empty(); }

}  // namespace

int CRootText::ColumnAfter(int page, TextRange range, int column, int tab_size) const {
  for (std::optional piece = OwnTextFrom(page, range.start); piece; piece = NextOwnText(page, *piece)) {
    const int end = std::min({piece->end(), range.end(), length()});
    for (int offset = piece->start; offset < end;) {
      for (const char byte : buffer_.ByteAt(offset).substr(0, end - offset)) {
        column = IsLineEndByte(byte) ? 0 : column + (byte == '\t' ? TabWidth(column, tab_size) : 1);
        ++offset;
      }
    }
    const int child = NextChildPage(page, piece->end());
    if (piece->end() >= range.end() || child == kNoPage) break;
    column += root_.page(child).title.GetLength() + kTagBrackets;
  }
  return column;
}

int CRootText::TrimTrailingBlanks(int page, int offset) {
  const int end = LineEnd(page, offset);
  if (end == root_.page(page).end() && EndsInsideAFileLine(root_, page)) return offset;
  const int limit = OwnTextAround(page, end).start;
  int start = end;
  while (start > limit && IsBlank(GetByte(start - 1))) --start;
  DeleteText(page, start, end - start);
  return std::min(offset, start);
}

// The lines that are not empty, without their line ends, from the one holding the range's start to the one holding its
// end.
std::vector<TextRange> CRootText::FilledLines(int page, TextRange range) const {
  std::vector<TextRange> lines;
  const int page_end = root_.page(page).end();
  for (int start = LineStart(page, range.start); start <= range.end() && start < page_end;) {
    const int end = LineEnd(page, start);
    if (end > start) lines.push_back({start, end - start});
    start = end + LineEndLength(page, end);
  }
  return lines;
}

// The blanks and tabs that begin a line, up to its first other byte, its end or a sub-page's marker.
TextRange CRootText::LeadingBlanks(int page, TextRange line) const {
  const int limit = std::min(line.end(), OwnTextEnd(page, line.start));
  int end = line.start;
  while (end < limit && IsBlank(GetByte(end))) ++end;
  return {line.start, end - line.start};
}

bool CRootText::IndentBlock(int page, TextRange range, const IndentStyle& style) {
  return ShiftLines(page, FilledLines(page, range), 1, style);
}

bool CRootText::UnindentBlock(int page, TextRange range, const IndentStyle& style) {
  if (LineStart(page, range.start) >= LineStart(page, range.end())) return false;
  const std::vector<TextRange> lines = FilledLines(page, range);
  const auto is_indented = [&](const TextRange& line) { return LeadingBlanks(page, line).length > 0; };
  return std::ranges::all_of(lines, is_indented) && ShiftLines(page, lines, -1, style);
}

// Only the indentation is written anew: a tab behind it may stand in a string, or line up a comment.
bool CRootText::ShiftLines(int page, std::span<const TextRange> lines, int columns, const IndentStyle& style) {
  struct Shift {
    TextRange replaced;
    std::string replacement;
  };
  std::vector<Shift> shifts;
  int64_t growth = 0;
  for (const TextRange& line : lines) {
    const TextRange indentation = LeadingBlanks(page, line);
    std::string replacement = Indentation(ColumnAfter(page, indentation, 0, style.tab_size) + columns, style);
    // What both end with stays, so that mostly one blank comes or goes at the line's start.
    int kept = 0;
    while (kept < std::min(indentation.length, Length(replacement)) &&
           GetByte(indentation.end() - kept - 1) == replacement[replacement.size() - kept - 1]) {
      ++kept;
    }
    replacement.resize(replacement.size() - kept);
    growth += Length(replacement) - (indentation.length - kept);
    shifts.push_back({{indentation.start, indentation.length - kept}, std::move(replacement)});
  }
  if (shifts.empty() || !CheckRoomFor(growth)) return false;
  // From the last line up, so that the offsets of the lines before hold.
  bool changed = false;
  for (const Shift& shift : shifts | std::views::reverse) {
    if (!ReplaceText(page, shift.replaced, shift.replacement)) break;
    changed = true;
  }
  return changed;
}
