// The geometry of lines: within a page, and in the text file that it is written to.

#include "document/text/root_text.h"
#include "krel/core/assertion.h"

namespace {

constexpr char kModule[] = "text";

// A scan counts this many bytes at a time, and goes byte by byte only through the step in which it ends. The first
// steps are short, for the scan that ends a few bytes on.
constexpr int kFirstStep = 160;
constexpr int kLongestStep = 16384;

}  // namespace

int CRootText::LineEndLength(int page, int offset) const {
  const char byte = GetByte(offset);
  if (!IsLineEndByte(byte)) return 0;
  const int room = OwnTextEnd(page, offset) - offset;
  if (room <= 0) return 0;
  return room > 1 && byte == '\r' && GetByte(offset + 1) == '\n' ? 2 : 1;
}

int CRootText::LineEndLengthBefore(int page, int offset) const {
  const char byte = GetByte(offset - 1);
  if (!IsLineEndByte(byte)) return 0;
  const int room = offset - OwnTextAround(page, offset).start;
  if (room <= 0) return 0;
  return room > 1 && byte == '\n' && GetByte(offset - 2) == '\r' ? 2 : 1;
}

// Whether the position parts a CR from its LF.
bool CRootText::IsInsideLineEnd(int position) const {
  return GetByte(position) == '\n' && GetByte(position - 1) == '\r';
}

// Here and below, `piece` holds no marker, and what lies outside it is not looked at.
int CRootText::CountLineEndsIn(TextRange piece) const {
  int count = 0;
  for (int offset = piece.start; offset < piece.end();) {
    const std::string_view stretch = buffer_.ByteAt(offset).substr(0, piece.end() - offset);
    if (stretch.empty()) break;
    count += CountLineEnds(stretch);
    offset += Length(stretch);
    if (offset < piece.end() && IsInsideLineEnd(offset)) --count;
  }
  return count;
}

// Stops behind the last of `count` line ends, or at the piece's end.
CRootText::LineScan CRootText::PassLineEnds(TextRange piece, int count) const {
  int offset = piece.start;
  for (int step = kFirstStep; count > 0 && offset < piece.end(); step = std::min(step * 2, kLongestStep)) {
    int step_end = std::min(offset + step, piece.end());
    if (step_end < piece.end() && IsInsideLineEnd(step_end)) ++step_end;
    const int lines = CountLineEndsIn({offset, step_end - offset});
    if (lines >= count) break;
    count -= lines;
    offset = step_end;
  }
  while (count > 0 && offset < piece.end()) {
    if (!IsLineEndByte(GetByte(offset++))) continue;
    if (offset == piece.end() || !IsInsideLineEnd(offset)) --count;
  }
  return {offset, count};
}

// From the piece's end. Stops at the start of the line that the last of `count` line ends leads to.
CRootText::LineScan CRootText::PassLineEndsBackward(TextRange piece, int count) const {
  int offset = piece.end();
  for (int step = kFirstStep; offset > piece.start; step = std::min(step * 2, kLongestStep)) {
    int step_start = std::max(offset - step, piece.start);
    if (step_start > piece.start && IsInsideLineEnd(step_start)) --step_start;
    const int lines = CountLineEndsIn({step_start, offset - step_start});
    if (lines >= count) break;
    count -= lines;
    offset = step_start;
  }
  for (; offset > piece.start; --offset) {
    if (!IsLineEndByte(GetByte(offset - 1)) || (offset < piece.end() && IsInsideLineEnd(offset))) continue;
    if (--count == 0) break;
  }
  return {offset, count};
}

// The same through a page's own text, stepping over the sub-pages.
CRootText::LineScan CRootText::PassLineEndsBackward(int page, int offset, int count) const {
  TextRange piece = OwnTextAround(page, offset);
  offset = std::clamp(offset, piece.start, piece.end());
  // Between a CR and its LF, the line has not ended yet.
  if (offset > piece.start && offset < piece.end() && IsInsideLineEnd(offset)) --offset;
  piece.length = offset - piece.start;
  for (;;) {
    const LineScan scan = PassLineEndsBackward(piece, count);
    const int child = scan.missing == 0 ? kNoPage : LastChildBefore(page, piece.start);
    if (child == kNoPage) return scan;
    count = scan.missing;
    piece = OwnTextAround(page, root_.page(child).marker());
  }
}

std::optional<int> CRootText::LinesForward(int page, int offset, int count) const {
  if (!Assert(count > 0, kModule, "LinesForward by no line")) return std::nullopt;
  for (std::optional piece = OwnTextFrom(page, offset); piece; piece = NextOwnText(page, *piece)) {
    const LineScan scan = PassLineEnds(*piece, count);
    if (scan.missing == 0) return scan.offset;
    count = scan.missing;
  }
  return std::nullopt;
}

std::optional<int> CRootText::LinesBackward(int page, int offset, int count) const {
  const int line_ends = std::clamp(count, 0, kMaxTextLength) + 1;
  const LineScan scan = PassLineEndsBackward(page, offset, line_ends);
  if (scan.missing == line_ends) return std::nullopt;
  return scan.offset;
}

int CRootText::LineStart(int page, int offset) const { return PassLineEndsBackward(page, offset, 1).offset; }

int CRootText::LineEnd(int page, int offset) const {
  const std::optional<int> next_line = LinesForward(page, offset, 1);
  return next_line ? *next_line - LineEndLengthBefore(page, *next_line) : root_.page(page).end();
}

int CRootText::CountPageLines(int page) const { return CountLines(page, root_.page(page).range()); }

int CRootText::CountLines(int page, TextRange range) const {
  int count = 0;
  for (std::optional piece = OwnTextFrom(page, range.start); piece; piece = NextOwnText(page, *piece)) {
    count += CountLineEndsIn({piece->start, std::min(piece->end(), range.end()) - piece->start});
    if (piece->end() >= range.end()) break;
  }
  return count;
}

RangeMeasure CRootText::MeasureRange(int page, TextRange range) const {
  const int first_page = PageIndexAfter(page, range.start);
  const int end_page = PageIndexAfter(page, std::min(range.end(), root_.page(page).end()));
  return {CountLines(page, range), first_page, std::max(end_page - first_page, 0)};
}

int CRootText::PageLineBase(int page) const {
  const int begin_line = root_.WritesFoldLines(page) ? 1 : 0;
  int lines = 0;
  while (root_.page(page).linked_file.empty() && root_.ParentOf(page) != kNoPage) {
    const int sub_page = page;
    const int marker = root_.page(page).marker();
    page = root_.ParentOf(page);
    const int start = root_.page(page).start();
    lines += CountLines(page, {start, marker - start}) + SubPageLines(page, marker, 2 * begin_line) + begin_line;
    if (begin_line) lines += LineEndsAddedBeforeOpen(sub_page);
  }
  return lines;
}

int CRootText::ChildLinesBefore(int page, int offset) const {
  if (NextChildPage(page, root_.page(page).start()) == NextChildPage(page, offset)) return 0;
  return SubPageLines(page, offset, root_.WritesFoldLines(page) ? 2 : 0);
}

int CRootText::SubPageLines(int page, int offset, int fold_lines) const {
  const int end = PageIndexAfter(page, std::min(offset, root_.page(page).end()));
  int lines = 0;
  for (int sub = root_.NextInSameFile(page + 1, end); sub < end; sub = root_.NextInSameFile(sub + 1, end)) {
    lines += root_.page(sub).line_count;
    if (fold_lines > 0) lines += 1 + CloseLineEnds(sub) + LineEndsAddedBeforeOpen(sub) + LineEndsAddedBeforeClose(sub);
  }
  return lines;
}

// The writer of a file puts a fold line of the editor's that would follow text on its line on the next line: with the
// line end that comes next in the text, or else with a line end of its own, which these count.
int CRootText::LineEndsAddedBeforeOpen(int sub_page) const {
  const CPageRecord& page = root_.page(sub_page);
  if (page.fold_lines & kOpenLineSharesLine) return 0;
  const int parent = root_.ParentOf(sub_page);
  const bool added =
      HasTextBeforeInFile(parent, page.marker(), sub_page - 1) && !LineEndFollowsInFile(sub_page, page.start());
  return added ? 1 : 0;
}

int CRootText::LineEndsAddedBeforeClose(int sub_page) const {
  const CPageRecord& page = root_.page(sub_page);
  if (page.fold_lines & kCloseLineSharesLine) return 0;
  const int last = root_.HasChildren(sub_page) ? root_.SubtreeEnd(sub_page) - 1 : sub_page;
  const bool added =
      HasTextBeforeInFile(sub_page, page.end(), last) && !LineEndFollowsInFile(root_.ParentOf(sub_page), page.end());
  return added ? 1 : 0;
}

// An end line that was read without a line end, at the end of the file, ends no line while nothing follows it.
int CRootText::CloseLineEnds(int sub_page) const {
  const bool has_none = root_.page(sub_page).fold_line_ends.close == FoldLineEnd::None;
  return has_none && EndsItsFile(sub_page) ? 0 : 1;
}

// Whether nothing of the file follows the sub-page's end line.
bool CRootText::EndsItsFile(int sub_page) const {
  const int page = root_.ParentOf(sub_page);
  // A parent in the same file has an end line of its own after it.
  if (root_.page(page).linked_file.empty() && root_.ParentOf(page) != kNoPage) return false;
  for (int offset = root_.page(sub_page).end();;) {
    const TextRange piece = OwnTextFrom(page, offset);
    if (piece.length > 0) return false;
    const int child = NextChildPage(page, piece.end());
    if (child == kNoPage) return true;
    if (root_.page(child).IsPartOfRootFile()) return false;
    offset = root_.page(child).end();
  }
}

// Whether the file has more than blanks and tabs on its line before an offset of the page's own text, where `previous`
// is the last page before the offset: the page itself, or the last one below the sub-page that comes before. A fold
// line ends its line, and the text of a sub-page that has a file of its own is not in this one. Finds its way by the
// order of the pages, since the line number of the caret asks this for every sub-page before it.
bool CRootText::HasTextBeforeInFile(int page, int offset, int previous) const {
  for (;;) {
    int child = kNoPage;
    if (previous != page) {
      for (child = previous; root_.ParentOf(child) != page;) child = root_.ParentOf(child);
    }
    const int piece_start = child == kNoPage ? root_.page(page).start() : root_.page(child).end();
    for (int at = offset; at > piece_start; --at) {
      const char byte = GetByte(at - 1);
      if (IsLineEndByte(byte)) return false;
      if (byte != ' ' && byte != '\t') return true;
    }
    if (child == kNoPage || root_.page(child).IsPartOfRootFile()) return false;
    offset = root_.page(child).marker();
    previous = child - 1;
  }
}

// Whether a line end of the text comes next in the file, before other text and before a fold line that opens a page.
bool CRootText::LineEndFollowsInFile(int page, int offset) const {
  for (;;) {
    const TextRange piece = OwnTextFrom(page, offset);
    if (piece.length > 0) return LineEndLength(page, piece.start) > 0;
    const int child = NextChildPage(page, piece.end());
    if (child != kNoPage) {
      if (root_.page(child).IsPartOfRootFile()) return false;
      offset = root_.page(child).end();
    } else if (root_.page(page).linked_file.empty() && root_.ParentOf(page) != kNoPage) {
      offset = root_.page(page).end();
      page = root_.ParentOf(page);
    } else {
      return false;
    }
  }
}

// Goes through the text in the order in which it is written to the file.
std::optional<TextPlace> CRootText::FindLine(int page, int line) const {
  const int fold_line = root_.WritesFoldLines(page) ? 1 : 0;
  TextPlace place = {page, root_.page(page).start()};
  for (int missing = std::max(line, 1) - 1;;) {
    const int piece_end = OwnTextEnd(place.page, place.offset);
    const LineScan scan = PassLineEnds({place.offset, piece_end - place.offset}, missing);
    const int child = NextChildPage(place.page, piece_end);
    // Without a fold line to end it, a sub-page's empty last line is the beginning of a line of its parent.
    const bool is_in_parent = fold_line == 0 && scan.offset == piece_end && child == kNoPage && place.page != page;
    if (scan.missing == 0 && !is_in_parent) return TextPlace{place.page, scan.offset};
    missing = scan.missing;

    if (child == kNoPage) {
      if (place.page == page) return std::nullopt;
      const int close_lines = fold_line == 0 ? 0 : CloseLineEnds(place.page) + LineEndsAddedBeforeClose(place.page);
      missing = std::max(missing - close_lines, 0);
      place = {root_.ParentOf(place.page), piece_end};
    } else if (root_.page(child).IsPartOfRootFile()) {
      missing = std::max(missing - (fold_line == 0 ? 0 : 1 + LineEndsAddedBeforeOpen(child)), 0);
      place = {child, root_.page(child).start()};
    } else {
      place.offset = root_.page(child).end();
    }
  }
}
