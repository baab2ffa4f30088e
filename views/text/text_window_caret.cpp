// The caret of a text window, the focus that it comes with, and scrolling.
#include <limits>

#include "krel/windows/system.h"
#include "views/text/text_frame.h"
#include "views/text/text_scroller.h"
#include "views/text/text_window.h"
#include "views/views_host.h"

namespace {

constexpr int kCaretThickness = 3;
// The columns that can be scrolled into view.
constexpr int kReachableColumns = 496;

// How far to scroll along one axis for a cell that lies `place` cells from the window's edge. The setting asks for a
// longer step, so that not every key has to scroll.
int StepToShow(int place, int visible, std::string_view setting) {
  if (place >= 0 && place < visible) return 0;
  const int extra = std::clamp(views_host().IntegerSetting("Text", setting), 1, visible) - 1;
  return place < 0 ? place - extra : place - (visible - 1) + extra;
}

}  // namespace

int CTextWindow::CaretRow() { return caret().cell.line - position_.origin().line; }

void CTextWindow::MoveCaretToOffset(int offset) {
  const int from_line = caret().cell.line;
  selection_.BeforeCaretMoves();
  position_.MoveCaretToOffset(offset);
  AfterCaretMoved(from_line);
}

void CTextWindow::MoveCaretToCell(TextCell cell) {
  const int from_line = caret().cell.line;
  selection_.BeforeCaretMoves();
  position_.MoveCaretToCell(cell);
  AfterCaretMoved(from_line);
}

void CTextWindow::MoveCaretToPoint(POINT point) { MoveCaretToCell(CellAt(point)); }

void CTextWindow::AfterCaretMoved(int from_line) {
  if (selection_.anchored()) {
    const int from_row = from_line - position_.origin().line;
    InvalidateRows(std::min(from_row, CaretRow()), std::max(from_row, CaretRow()) + 1);
  }
  Present();
}

void CTextWindow::SetCaretOffset(int offset, int row) {
  InvalidateAll();
  MoveCaretToOffset(offset);
  ScrollTo({caret().cell.line - std::clamp(row, 0, VisibleRows() - 1), position_.origin().column});
  ScrollToCaret();
}

// The nearest one that the window shows, wholly or in part. It may lie below the page's last line.
TextCell CTextWindow::CellAt(POINT point) {
  const TextCell origin = position_.origin();
  return {.line = origin.line + std::clamp<int>(point.y / cell_size_.cy, 0, VisibleRows()),
          .column = origin.column + std::clamp<int>(point.x / cell_size_.cx, 0, VisibleColumns())};
}

TextCell CTextWindow::ClampIntoWindow(TextCell cell) {
  const TextCell origin = position_.origin();
  // The end of a line that is too long to show is as much in view as it can be.
  const bool far_right = origin.column >= ScrollRange().column;
  const int last_column = far_right ? std::numeric_limits<int>::max() : origin.column + VisibleColumns() - 1;
  return {.line = std::clamp(cell.line, origin.line, origin.line + VisibleRows() - 1),
          .column = std::clamp(cell.column, origin.column, last_column)};
}

bool CTextWindow::IsCaretOutside() { return ClampIntoWindow(caret().cell) != caret().cell; }

void CTextWindow::ClampCaretIntoWindow() {
  if (IsCaretOutside()) MoveCaretToCell(ClampIntoWindow(caret().cell));
}

void CTextWindow::ScrollToCaret() {
  if (!IsCaretOutside()) return;
  const TextCell origin = position_.origin();
  const TextCell cell = caret().cell;
  ScrollTo({.line = origin.line + StepToShow(cell.line - origin.line, VisibleRows(), "YScrollCount"),
            .column = origin.column + StepToShow(cell.column - origin.column, VisibleColumns(), "XScrollCount")});
}

int CTextWindow::VisibleRows() const { return std::max<int>(1, client_size_.cy / cell_size_.cy); }

int CTextWindow::VisibleColumns() const { return std::max<int>(1, client_size_.cx / cell_size_.cx); }

TextCell CTextWindow::ScrollRange() const {
  const int cut_column = client_size_.cx % cell_size_.cx != 0 ? 1 : 0;
  return {.line = std::max(0, page().line_count + 1 - VisibleRows()),
          .column = std::max(0, kReachableColumns - VisibleColumns() + cut_column)};
}

TextCell CTextWindow::ClampToScrollRange(TextCell origin) const {
  const TextCell range = ScrollRange();
  return {std::clamp(origin.line, 0, range.line), std::clamp(origin.column, 0, range.column)};
}

void CTextWindow::ScrollTo(TextCell origin) {
  if (ClampToScrollRange(origin) == position_.origin()) return;
  // Only pixels that are right are worth moving.
  if (!repaint_due_) UpdateScrollRanges();
  if (!repaint_due_) Update();
  position_.ScrollTo(ClampToScrollRange(origin));
  if (!repaint_due_) text_scroller().MovePixels();
  Present();
}

void CTextWindow::UpdateScrollRanges() {
  const TextCell origin = ClampToScrollRange(position_.origin());
  if (origin != position_.origin()) {
    position_.ScrollTo(origin);
    InvalidateAll();
  }
  text_scroller().UpdateBars();
}

void CTextWindow::OnSetFocus() {
  if (frame_.IsIconic()) return;
  CreateSystemCaret();
  // Whatever had the focus may have changed the page's language, its tags or its text file.
  ForgetFileLines();
  InvalidateAll();
}

void CTextWindow::OnKillFocus(HWND next) {
  if (std::exchange(has_system_caret_, false)) DestroyCaret();
  selection_.EndSelecting();
  if (!dynamic_cast<CTextWindow*>(CSystem::FindObject(next))) views_host().ForgetPressedKeys();
}

// Within its cell.
RECT CTextWindow::CaretShape() const {
  if (!options_.bar_caret) return {0, cell_size_.cy - kCaretThickness, cell_size_.cx, cell_size_.cy};
  const LONG margin = (cell_size_.cy - cell_size_.cy * 3 / 4) / 2;
  return {0, margin, kCaretThickness, cell_size_.cy - margin};
}

void CTextWindow::CreateSystemCaret() {
  const RECT shape = CaretShape();
  has_system_caret_ = CreateCaret(handle(), nullptr, shape.right - shape.left, shape.bottom - shape.top);
  PlaceSystemCaret();
  ShowCaret(handle());
}

void CTextWindow::PlaceSystemCaret() {
  if (!has_system_caret_) return;
  // Out of view is out of view; the pixels of a far line would not fit the system's coordinates.
  const int row = std::clamp(CaretRow(), -1, VisibleRows() + 1);
  const int column = std::clamp(caret().cell.column - position_.origin().column, -1, VisibleColumns() + 1);
  SetCaretPos(column * cell_size_.cx, row * cell_size_.cy + CaretShape().top);
}

void CTextWindow::ShowCaretPosition() {
  if (!IsActive()) return;
  const TextCell cell = caret().cell;
  views_host().ShowCaretPosition(CString::Format("%i : %i", FileLinesElsewhere() + cell.line + 1, cell.column + 1),
                                 CString::Format("R : %i", cell.line + 1));
}

// The lines of the text file before the caret that are not the shown page's own.
int CTextWindow::FileLinesElsewhere() {
  if (!line_base_) line_base_ = text().PageLineBase(shown_page());
  const int offset = caret().offset;
  const int next_child = text().NextChildPage(shown_page(), offset);
  if (!sub_page_lines_ || sub_page_lines_->next_child != next_child) {
    sub_page_lines_ = {next_child, text().ChildLinesBefore(shown_page(), offset)};
  }
  return *line_base_ + sub_page_lines_->count;
}

// Other lines of the page's text file come and go only with line ends elsewhere, but for the line ends that its fold
// lines may need, which depend on the text at the page's start and on the lines of its sub-pages.
bool CTextWindow::MayMoveFileLines(TextRange range) const {
  if (!root_.WritesFoldLines(shown_page())) return false;
  if (range.start <= page().start()) return true;
  const int line_start = text().LineStart(shown_page(), range.start);
  const int child = text().NextChildPage(shown_page(), line_start);
  return child != kNoPage && root_.page(child).marker() <= text().LineEnd(shown_page(), range.end());
}

void CTextWindow::ForgetFileLines() {
  line_base_.reset();
  sub_page_lines_.reset();
}
