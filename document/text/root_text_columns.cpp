// Columns and tabs, and the edits that shape lines: trimming and indenting.

#include <string>

#include "document/text/root_text.h"

namespace {

constexpr int kTagBrackets = 2;

// A page that is written into the file of a page around it is followed there on the same line by its end fold line, or
// without fold lines by the rest of its parent's line. So the blanks that end its text indent that fold line, or stand
// inside a line: they are no trailing blanks of the file.
bool EndsInsideAFileLine(const CRootRecord& root, int page) { return page != 0 && root.page(page).linked_file.empty(); }

}  // namespace

// Calls `visit` with the offset and the width of every tab in the range's own text, the range beginning in `column`.
// Returns the column at the range's end.
int CRootText::WalkColumns(int page, TextRange range, int column, int tab_size, const TabVisitor& visit) const {
  for (std::optional piece = OwnTextFrom(page, range.start); piece; piece = NextOwnText(page, *piece)) {
    const int end = std::min({piece->end(), range.end(), length()});
    for (int offset = piece->start; offset < end;) {
      for (const char byte : buffer_.ByteAt(offset).substr(0, end - offset)) {
        const int width = byte == '\t' ? TabWidth(column, tab_size) : 1;
        if (byte == '\t' && visit) visit(offset, width);
        column = IsLineEndByte(byte) ? 0 : column + width;
        ++offset;
      }
    }
    const int child = NextChildPage(page, piece->end());
    if (piece->end() >= range.end() || child == kNoPage) break;
    column += root_.page(child).title.GetLength() + kTagBrackets;
  }
  return column;
}

int CRootText::ColumnAfter(int page, TextRange range, int column, int tab_size) const {
  return WalkColumns(page, range, column, tab_size, {});
}

int CRootText::ExpandTabs(int page, TextRange range, int tab_size) {
  std::vector<TextRange> tabs;  // each as long as it is wide
  WalkColumns(page, range, 0, tab_size, [&tabs](int offset, int width) { tabs.push_back({offset, width}); });
  int added = 0;
  for (const TextRange& tab : tabs) {
    // A position behind the tab stays behind the blanks.
    if (!InsertText(page, tab.start + added, std::string(tab.length - 1, ' '))) break;
    added += tab.length - 1;
    PutByte(page, tab.start + added, ' ');
  }
  return added;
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

bool CRootText::IndentBlock(int page, TextRange range, int tab_size) {
  const std::vector<TextRange> lines = FilledLines(page, range);
  if (!CheckRoomForShifting(page, lines, tab_size)) return false;
  const int old_length = length();
  for (const TextRange& line : lines) {
    const int start = line.start + length() - old_length;
    ExpandTabs(page, {start, line.length}, tab_size);
    if (!InsertText(page, start, " ")) break;
  }
  return length() != old_length;
}

bool CRootText::UnindentBlock(int page, TextRange range, int tab_size) {
  if (LineStart(page, range.start) >= LineStart(page, range.end())) return false;
  const std::vector<TextRange> lines = FilledLines(page, range);
  const auto is_indented = [&](const TextRange& line) {
    return IsBlank(GetByte(line.start)) && OwnTextEnd(page, line.start) > line.start;
  };
  if (!std::ranges::all_of(lines, is_indented) || !CheckRoomForShifting(page, lines, tab_size)) return false;

  const int old_length = length();
  for (const TextRange& line : lines) {
    const int start = line.start + length() - old_length;
    ExpandTabs(page, {start, line.length}, tab_size);
    DeleteText(page, start, 1);
  }
  return !lines.empty();
}

// A block is shifted as a whole or not at all.
bool CRootText::CheckRoomForShifting(int page, std::span<const TextRange> lines, int tab_size) const {
  int64_t growth = std::ssize(lines);
  for (const TextRange& line : lines) {
    WalkColumns(page, line, 0, tab_size, [&growth](int /*offset*/, int width) { growth += width - 1; });
  }
  return CheckRoomFor(growth);
}
