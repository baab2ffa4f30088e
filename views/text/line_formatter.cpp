/*
 * Lays a line out as characters and a parallel syntax row, then colours it in layers. The syntax
 * state left by one line is the start of the next, so lines have to be passed in order, through
 * FormatLine or SkipLine. Both return the next line's offset, which drives the caller's loop.
 */
#include "views/text/line_formatter.h"

#include "document/root.h"
#include "views/text/line_walker.h"

std::optional<int> CLineFormatter::FormatLine(int offset) {
  const int line_end = LayOut(offset);
  if (style_.syntax) state_ = CSyntaxColorer(*style_.syntax, syntax_row_, &line_, style_.colors).Color(state_);
  // Later colours replace earlier ones: tags cover the syntax colours, and the selection covers
  // both.
  for (const Tag& tag : tags_) line_.ForceColors(tag.start, tag.end, tag.colors);
  MarkSelection(offset, line_end);
  return NextLine(line_end);
}

std::optional<int> CLineFormatter::SkipLine(int offset) {
  if (!style_.syntax) return NextLine(offset);
  // Even an undrawn line is laid out, because the colorer reads its state from the syntax row.
  const int line_end = LayOut(offset);
  state_ = CSyntaxColorer(*style_.syntax, syntax_row_, nullptr, style_.colors).Color(state_);
  return NextLine(line_end);
}

bool CLineFormatter::EndsInBlock(int offset, bool starts_in_block) {
  // Overwrites the running state, so a formatter used for such probes cannot go on with a pass it
  // had begun.
  state_ = {.in_block = starts_in_block};
  SkipLine(offset);
  return state_.in_block;
}

// Puts the characters, and returns where the line ends.
int CLineFormatter::LayOut(int offset) {
  line_.Reset(style_.colors);
  syntax_row_.clear();
  tags_.clear();
  CLineWalker walker(page_, offset, style_.tab_size);
  for (; !walker.AtEnd(); walker.Advance()) {
    if (walker.column() >= CLineRuns::kMaxColumns) {
      // The row is full, but the caller needs the true end of the line to find the next one.
      return page_.root().text().LineEnd(page_.IndexInRoot(), walker.offset());
    }
    if (walker.tag()) {
      AppendTag(*walker.tag());
    } else {
      AppendByte(walker.byte(), walker.width());
    }
  }
  return walker.offset();
}

void CLineFormatter::AppendTag(const CPage& sub_page) {
  const int start = Length(line_.text());
  line_.Append(sub_page.calls_macro() ? '[' : '<');
  line_.Append(sub_page.title);
  line_.Append(sub_page.calls_macro() ? ']' : '>');
  // The marks belong to the tag: the title "abc" at column 4 gives 4 to 9.
  tags_.push_back({start, Length(line_.text()), style_.page_colors.TagColor(sub_page)});
  // Gaps stand in for the tag, so that its title is not read as code and both rows stay equally
  // long.
  syntax_row_.resize(line_.text().size(), CSyntaxColorer::kGap);
}

void CLineFormatter::AppendByte(char value, int width) {
  if (value != '\t' && value != '\0' && value != '\xFF') {
    line_.Append(value);
    syntax_row_ += value;
    return;
  }
  // A tab of width 5 becomes five spaces; the limit keeps a very wide one from overfilling the
  // row.
  for (int i = 0; i < std::min(width, CLineRuns::kMaxColumns); ++i) line_.Append(value == '\t' ? ' ' : '.');
  syntax_row_.resize(line_.text().size(), CSyntaxColorer::kGap);
}

void CLineFormatter::MarkSelection(int line_start, int line_end) {
  const TextRange selection = style_.selection;
  // For a line from 10 to 20, a selection from 5 to 10 marks nothing, while one from 20 to 25
  // includes the line's end and marks the rest of the row.
  if (selection.length == 0 || selection.end() <= line_start || selection.start > line_end) return;
  CLineWalker walker(page_, line_start, style_.tab_size);
  const auto column_of = [&](int offset) {
    while (walker.offset() < offset && walker.column() < CLineRuns::kMaxColumns && !walker.AtEnd()) walker.Advance();
    return std::min(walker.column(), CLineRuns::kMaxColumns);
  };
  // The walker only moves forward, so the start has to be looked up before the end.
  const int start = column_of(selection.start);
  const int end = selection.end() > line_end ? CLineRuns::kRestOfRow : column_of(selection.end());
  line_.ForceColors(start, end, {.background = style_.colors.text, .text = style_.colors.background});
}

std::optional<int> CLineFormatter::NextLine(int offset) const {
  return page_.root().text().LinesForward(page_.IndexInRoot(), offset, 1);
}
