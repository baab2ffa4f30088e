// What a text window draws, and how little of it after an edit.
#include "krel/drawing/dc.h"
#include "views/text/text_window.h"
#include "views/views_host.h"

namespace {

constexpr std::string_view kEndOfPage = "~~~";

}  // namespace

void CTextWindow::InvalidateAll() {
  repaint_due_ = true;
  Invalidate(nullptr, false);
}

void CTextWindow::InvalidateRows(int first, int end) {
  const auto top_of = [this](int row) { return std::clamp(row, 0, VisibleRows() + 1) * cell_size_.cy; };
  const RECT rows = {0, top_of(first), client_size_.cx, top_of(end)};
  if (rows.top < rows.bottom) Invalidate(&rows, false);
}

void CTextWindow::InvalidateCaretRow() { InvalidateRows(CaretRow(), CaretRow() + 1); }

bool CTextWindow::ReplaceText(TextRange range, std::string_view text) {
  selection_.Drop();
  position_.MoveCaretToOffset(range.start);
  const int row = CaretRow();
  if (row < 0 || row > VisibleRows()) InvalidateAll();
  const int old_line_count = page().line_count;
  const SyntaxState old_state = repaint_due_ ? SyntaxState() : StateAfterRow(row);

  replacing_text_ = true;
  const bool replaced = root_.text().ReplaceText(shown_page(), range, text);
  replacing_text_ = false;
  if (!replaced) return false;

  position_.MoveCaretToOffset(range.start + Length(text));
  const bool only_its_row =
      !repaint_due_ && page().line_count == old_line_count && CaretRow() == row && StateAfterRow(row) == old_state;
  InvalidateRows(row, only_its_row ? row + 1 : VisibleRows() + 1);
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
  const int first_row = dc.paint_rect().top / cell_size_.cy;
  const int end_row = (dc.paint_rect().bottom + cell_size_.cy - 1) / cell_size_.cy;
  dc.SelectFont(&views_host().text_font());

  CLineFormatter formatter = FormatterAtTop();
  int row = 0;
  for (std::optional offset = position_.first_visible(); offset && row < end_row; ++row) {
    offset = row < first_row ? formatter.SkipLine(*offset) : formatter.FormatLine(*offset);
    if (row >= first_row) DrawRuns(dc, formatter.line(), row);
  }

  CLineRuns filler;
  for (const int row_after_page = row; row < end_row; ++row) {
    filler.Reset(options_.colors);
    if (row == row_after_page) filler.Append(kEndOfPage);
    if (row >= first_row) DrawRuns(dc, filler, row);
  }
}

CLineFormatter CTextWindow::FormatterAtTop() {
  const LineStyle style = {.tab_size = options_.tab_size,
                           .colors = options_.colors,
                           .page_colors = views_host().page_colors(),
                           .syntax = page().handle().SyntaxLanguage(),
                           .selection = selection_.range()};
  return {page(), style, {.in_block = blocks_.StartsInBlock(page(), style, position_.first_visible())}};
}

SyntaxState CTextWindow::StateAfterRow(int row) {
  CLineFormatter formatter = FormatterAtTop();
  std::optional offset = position_.first_visible();
  for (int passed = 0; offset && passed <= row; ++passed) offset = formatter.SkipLine(*offset);
  return formatter.state();
}

// Sets each pixel of the row once, so nothing flickers.
void CTextWindow::DrawRuns(CDC& dc, const CLineRuns& line, int row) {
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
