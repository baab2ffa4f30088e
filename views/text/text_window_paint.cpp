// What a text window draws, and how little of it after an edit.
#include "krel/drawing/dc.h"
#include "views/text/text_window.h"
#include "views/views_host.h"

namespace {

constexpr std::string_view kEndOfPage = "~~~";

bool MarksBlanks(const CFont& font) { return font.log_font().lfUnderline || font.log_font().lfStrikeOut; }

}  // namespace

void CTextWindow::InvalidateAll() {
  if (!std::exchange(repaint_due_, true)) Invalidate(nullptr, false);
}

void CTextWindow::InvalidateRows(int first, int end) {
  const auto top_of = [this](int row) { return std::clamp(row, 0, VisibleRows() + 1) * cell_size_.cy; };
  const RECT rows = {0, top_of(first), client_size_.cx, top_of(end)};
  if (rows.top < rows.bottom && !repaint_due_) Invalidate(&rows, false);
}

bool CTextWindow::ReplaceText(TextRange range, std::string_view text) {
  selection_.Drop();
  position_.MoveCaretToOffset(range.start);
  const int row = CaretRow();
  if (row < 0 || row > VisibleRows()) InvalidateAll();
  const int old_line_count = page().line_count;
  const SyntaxState old_state = repaint_due_ ? SyntaxState() : StateAfterRow(row);

  const bool moves_file_lines = MayMoveFileLines(range);
  replacing_text_ = true;
  const bool replaced = root_.text().ReplaceText(shown_page(), range, text);
  replacing_text_ = false;
  if (!replaced) return false;
  if (moves_file_lines) ForgetFileLines();

  position_.MoveCaretToOffset(range.start + Length(text));
  const bool only_its_row =
      !repaint_due_ && page().line_count == old_line_count && CaretRow() == row && StateAfterRow(row) == old_state;
  if (only_its_row) {
    RedrawRow(row);
  } else {
    InvalidateRows(row, VisibleRows() + 1);
  }
  Present();
  page().handle().SetModified(true);
  return true;
}

// Brings the screen into step, the text first. While all of the window is waiting for its paint, that does it.
void CTextWindow::Present() {
  if (!repaint_due_) UpdateScrollRanges();
  if (repaint_due_) return;
  Update();
  PlaceSystemCaret();
  ShowCaretPosition();
  if (std::exchange(tool_bar_due_, false)) views_host().RefreshToolBar();
}

LRESULT CTextWindow::OnPaintMessage(const CWindowMessage& message) {
  if (!repaint_due_) return CWindow::OnPaintMessage(message);
  ReadOptions();
  UpdateScrollRanges();
  // A window that was hidden has not kept the request.
  Invalidate(nullptr, false);
  repaint_due_ = false;
  CWindow::OnPaintMessage(message);
  Present();
  if (HasFocus()) SetMouseCursor();
  return 0;
}

void CTextWindow::OnPaint(CDC& dc) {
  const RECT& area = dc.paint_rect();
  DrawRows(dc, area.top / cell_size_.cy, (area.bottom + cell_size_.cy - 1) / cell_size_.cy);
}

// The way through a paint message takes longer than drawing the row.
void CTextWindow::RedrawRow(int row) {
  CWindowDC dc(this);
  HideCaret(handle());
  DrawRows(dc, row, row + 1);
  ShowCaret(handle());
}

// While the caret is hidden.
void CTextWindow::DrawRows(CDC& dc, int row, int end_row) {
  dc.SelectFont(&views_host().text_font());

  if (std::optional offset = StartOfRow(row)) {
    for (CLineFormatter formatter = FormatterAt(*offset); offset && row < end_row; ++row) {
      offset = formatter.FormatLine(*offset);
      DrawRuns(dc, formatter.line(), row);
    }
  }
  const int row_after_page = page().line_count + 1 - position_.origin().line;
  for (CLineRuns filler; row < end_row; ++row) {
    filler.Reset(options_.colors);
    if (row == row_after_page) filler.Append(kEndOfPage);
    DrawRuns(dc, filler, row);
  }
  FlushDrawing();      // the caret and the bars take longer than a row, and the text need not wait for them
  PlaceSystemCaret();  // this is when a move costs least
}

// Nothing below the page's last line.
std::optional<int> CTextWindow::StartOfRow(int row) {
  const int top = position_.first_visible();
  return row > 0 ? text().LinesForward(shown_page(), top, row) : top;
}

// In the state that the rows above leave it in.
CLineFormatter CTextWindow::FormatterAt(int row_start) {
  const LineStyle style = {.tab_size = options_.tab_size,
                           .colors = options_.colors,
                           .page_colors = views_host().page_colors(),
                           .syntax = page().handle().SyntaxLanguage(),
                           .selection = selection_.range()};
  const int top = position_.first_visible();
  const bool top_in_block = blocks_.StartsInBlock(page(), style, top);
  if (!style.syntax || !style.syntax->tag_mode()) {
    // By a copy, so that the tracker stays at the top, where typing does not upset it.
    return {page(), style, {.in_block = CBlockTracker(blocks_).StartsInBlock(page(), style, row_start)}};
  }
  CLineFormatter formatter(page(), style, {.in_block = top_in_block});
  for (int offset = top; offset < row_start;) offset = formatter.SkipLine(offset).value_or(row_start);
  return formatter;
}

SyntaxState CTextWindow::StateAfterRow(int row) {
  const std::optional<int> start = StartOfRow(row);
  if (!start) return {};
  CLineFormatter formatter = FormatterAt(*start);
  formatter.SkipLine(*start);
  return formatter.state();
}

// Sets each pixel of the row once, so nothing flickers.
void CTextWindow::DrawRuns(CDC& dc, CLineRuns line, int row) {
  if (!MarksBlanks(views_host().text_font())) line.AbsorbBlanks();
  const int left = position_.origin().column;
  const int right = left + VisibleColumns() + 1;
  const std::span runs = line.runs();
  for (size_t i = 0; i < runs.size(); ++i) {
    const int start = std::max(runs[i].start, left);
    const int end = i + 1 < runs.size() ? std::min(runs[i + 1].start, right) : right;
    if (start >= end) continue;
    const RECT box = {(start - left) * cell_size_.cx, row * cell_size_.cy, (end - left) * cell_size_.cx,
                      (row + 1) * cell_size_.cy};
    dc.SetBkColor(runs[i].colors.background);
    dc.SetTextColor(runs[i].colors.text);
    dc.TextOutInCells(box, line.text().substr(std::min(start, Length(line.text())), end - start), cell_size_.cx);
  }
}
