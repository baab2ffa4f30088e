#include "views/text/text_position.h"

#include <algorithm>
#include <cstdlib>

#include "views/text/line_runs.h"
#include "views/text/line_walker.h"

void CTextPosition::OnTextChanged(const TextChange& change) {
  if (!loaded_) return;
  DropMilestonesFrom(change.offset);
  const bool own = change.page == view_.shown_page;
  if (own) line_count_ += change.lines;
  if (own && change.offset <= top_.offset) top_located_ = false;
  if (own) caret_located_ = false;
  MoveMark(top_, change);
  MoveMark(caret_mark_, change);
  caret_.offset = caret_mark_.offset;
  // The index of the tag's page may be another by now.
  if (caret_.OnTag()) caret_located_ = false;
}

void CTextPosition::OnLayoutChanged() {
  caret_located_ = false;
  milestones_.clear();
}

void CTextPosition::SetTabSize(int tab_size) {
  if (tab_size != tab_size_) OnLayoutChanged();
  tab_size_ = tab_size;
}

int CTextPosition::first_visible() {
  Settle();
  return top_.offset;
}

TextCell CTextPosition::origin() {
  Settle();
  return {top_.line.value_or(0), left_column_};
}

const Caret& CTextPosition::caret() {
  Settle();
  return caret_;
}

void CTextPosition::ScrollTo(TextCell origin) {
  Settle();
  PutOrigin(origin);
  Store();
}

void CTextPosition::MoveCaretToCell(TextCell cell) {
  PutCaret(Locate(cell));
  Store();
}

Caret CTextPosition::Locate(TextCell cell) {
  Settle();
  return CaretInCell(cell);
}

void CTextPosition::MoveCaretToOffset(int offset) {
  Settle();
  offset = OwnOffset(offset);
  caret_mark_ = {offset, LineOf(offset)};
  LocateCaret();
  Store();
}

int CTextPosition::Follow(const TextChange& change, int offset) const {
  const bool sub_page_grew = change.page > view_.shown_page && change.count > 0 && change.offset == offset;
  return sub_page_grew ? offset + change.count : change.Moved(offset);
}

int CTextPosition::OwnOffset(int offset) const {
  offset = std::clamp(offset, page().start(), page().end());
  const int child = text().ChildPageAt(view_.shown_page, offset);
  if (child != kNoPage) return view_.root().page(child).marker();
  return SplitsLineEnd(offset) ? offset - 1 : offset;
}

void CTextPosition::Settle() {
  if (!loaded_) Load();
  // Lines that went into a new sub-page, or came back from one, were no change of the text.
  if (line_count_ != page().line_count) {
    line_count_ = page().line_count;
    top_.line = caret_mark_.line = std::nullopt;
    top_located_ = false;
    OnLayoutChanged();
  }
  if (top_located_ && caret_located_) return;

  for (Mark* mark : {&top_, &caret_mark_}) {
    const int offset = OwnOffset(mark->offset);
    if (offset != mark->offset) *mark = {offset, std::nullopt};
  }
  if (!caret_located_) LocateCaret();
  if (!top_located_) top_ = {text().LineStart(view_.shown_page, top_.offset), LineOf(top_.offset)};
  top_located_ = true;
  Store();
}

void CTextPosition::Load() {
  const CPage& shown = page();
  loaded_ = true;
  milestones_.clear();
  line_count_ = shown.line_count;
  top_ = caret_mark_ = {shown.start(), 0};
  PutOrigin({shown.top_line, shown.left_column});
  PutCaret(CaretInCell({top_.line.value_or(0) + shown.caret_row, left_column_ + shown.caret_column}));
}

void CTextPosition::Store() {
  CPage& shown = page();
  shown.top_line = top_.line.value_or(0);
  shown.left_column = left_column_;
  shown.caret_row = caret_.cell.line - shown.top_line;
  shown.caret_column = caret_.cell.column - left_column_;
}

void CTextPosition::MoveMark(Mark& mark, const TextChange& change) const {
  const bool behind_change = mark.offset > change.offset;
  const bool deleted = behind_change && mark.offset < change.offset - change.count;
  mark.offset = Follow(change, mark.offset);
  if (deleted) {
    mark.line.reset();
  } else if (mark.line && behind_change && change.page == view_.shown_page) {
    *mark.line += change.lines;
  }
}

bool CTextPosition::SplitsLineEnd(int offset) const {
  return text().GetByte(offset) == '\n' && text().LineEndLength(view_.shown_page, offset) == 1 &&
         text().LineEndLengthBefore(view_.shown_page, offset + 1) == 2;
}

template <typename Distance>
CTextPosition::Mark CTextPosition::NearestMark(Distance distance) const {
  Mark nearest = {page().start(), 0};
  for (const Mark& mark : {top_, caret_mark_, Mark{page().end(), line_count_}}) {
    if (mark.line &&
        std::abs(distance(mark.offset, *mark.line)) < std::abs(distance(nearest.offset, nearest.line.value_or(0)))) {
      nearest = mark;
    }
  }
  return nearest;
}

int CTextPosition::LineOf(int offset) const {
  const Mark from = NearestMark([&](int mark_offset, int) { return mark_offset - offset; });
  const int lines =
      text().CountLines(view_.shown_page, {std::min(offset, from.offset), std::abs(offset - from.offset)});
  return std::clamp(from.line.value_or(0) + (offset < from.offset ? -lines : lines), 0, line_count_);
}

int CTextPosition::StartOfLine(int line) const {
  const int shown = view_.shown_page;
  const Mark from = NearestMark([&](int, int mark_line) { return mark_line - line; });
  const int lines = line - from.line.value_or(0);
  if (lines < 0) return text().LinesBackward(shown, from.offset, -lines).value_or(page().start());
  if (lines == 0) return text().LineStart(shown, from.offset);
  const std::optional<int> start = text().LinesForward(shown, from.offset, lines);
  return start ? *start : text().LineStart(shown, page().end());
}

Caret CTextPosition::CaretInCell(TextCell cell) const {
  Caret caret = {.cell = {std::clamp(cell.line, 0, line_count_), std::max(cell.column, 0)}};
  const int column = caret.cell.column;
  CLineWalker walker(page(), StartOfLine(caret.cell.line), tab_size_);
  while (!walker.AtEnd() && walker.column() + walker.width() <= column) walker.Advance();

  if (walker.AtEnd()) {
    caret.virtual_columns = column - walker.column();
  } else {
    if (walker.tag()) {
      caret.tag_page = walker.tag()->IndexInRoot();
      caret.tag_column = column - walker.column();
    }
    // From inside a tab or a tag, typing goes behind it.
    if (walker.column() < column) walker.Advance();
  }
  caret.offset = walker.offset();
  return caret;
}

// Without the milestones, each of many edits along one line would count from its start.
TextCell CTextPosition::CellOf(int offset) {
  constexpr int kMilestoneDistance = 256;
  const int line = LineOf(offset);
  DropMilestonesFrom(offset);
  if (!milestones_.empty() && milestones_.back().cell.line != line) milestones_.clear();
  const Milestone from =
      milestones_.empty() ? Milestone{text().LineStart(view_.shown_page, offset), {line, 0}} : milestones_.back();
  const TextRange way = {from.offset, offset - from.offset};
  const TextCell cell = {line, text().ColumnAfter(view_.shown_page, way, from.cell.column, tab_size_)};
  if (way.length >= kMilestoneDistance) milestones_.push_back({offset, cell});
  return cell;
}

void CTextPosition::DropMilestonesFrom(int offset) {
  while (!milestones_.empty() && milestones_.back().offset >= offset) milestones_.pop_back();
}

void CTextPosition::LocateCaret() {
  const int offset = caret_mark_.offset;
  PutCaret({.cell = CellOf(offset), .offset = offset, .tag_page = text().ChildPageAt(view_.shown_page, offset)});
}

void CTextPosition::PutCaret(const Caret& caret) {
  caret_ = caret;
  caret_mark_ = {caret.offset, caret.cell.line};
  caret_located_ = true;
}

void CTextPosition::PutOrigin(TextCell origin) {
  const int line = std::clamp(origin.line, 0, line_count_);
  top_ = {StartOfLine(line), line};
  left_column_ = std::clamp(origin.column, 0, CLineRuns::kMaxColumns);
  top_located_ = true;
}
