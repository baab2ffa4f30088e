/*
 * Turns key moves into a target cell or offset, hands that to the window, and then scrolls to the
 * caret. Moves that leave a line go through TrimLineBelowTop first, while LineHome and LineEnd
 * trim whatever row the caret is on. The caret itself lives in the window, so each move reads it
 * afresh.
 */
#include "views/text/caret_motion.h"

#include "views/text/text_window.h"

bool CCaretMotion::Down() {
  // Lines count from 0 and line_count is the index of the last one, as in TextEnd.
  if (window_.caret().cell.line >= window_.page().line_count) {
    // Like any other move, it ends a finished selection.
    MoveToLine(window_.caret().cell.line);
    return false;
  }
  Vertically(1);
  return true;
}

void CCaretMotion::TextHome() {
  TrimLineBelowTop();
  MoveToLine(0);
}

void CCaretMotion::TextEnd() {
  TrimLineBelowTop();
  MoveToLine(window_.page().line_count);
}

void CCaretMotion::LineHome() { MoveToOffset(window_.text().LineStart(window_.shown_page(), BeginLineMove())); }

void CCaretMotion::LineEnd() { MoveToOffset(window_.text().LineEnd(window_.shown_page(), BeginLineMove())); }

void CCaretMotion::NextWord() { MoveToOffset(window_.text().NextWord(window_.shown_page(), window_.caret().offset)); }

void CCaretMotion::PreviousWord() {
  MoveToOffset(window_.text().PreviousWord(window_.shown_page(), window_.caret().offset));
}

void CCaretMotion::Sideways(int columns) {
  window_.ClampCaretIntoWindow();
  // With a scroll range of 100 columns and 80 visible, a step right from column 179 is taken only
  // if there is text at column 180.
  TextCell cell = window_.caret().cell;
  // Only text is worth following to where the window cannot scroll.
  const bool out_of_reach = cell.column + columns >= window_.ScrollRange().column + window_.VisibleColumns();
  const auto is_text = [&] {
    return window_.position().Locate({cell.line, cell.column + columns}).virtual_columns == 0;
  };
  if (columns < 0 || !out_of_reach || is_text()) cell.column += columns;
  window_.MoveCaretToCell(cell);
  window_.ScrollToCaret();
}

void CCaretMotion::Vertically(int lines) {
  TrimLineBelowTop();
  MoveToLine(window_.caret().cell.line + lines);
}

void CCaretMotion::TurnPage(int direction) {
  TrimLineBelowTop();
  // One row of the old view stays visible: 25 rows move by 24. A window of one row still moves by
  // 1.
  const int lines = direction * std::max(1, window_.VisibleRows() - 1);
  // Read before the caret moves, so that the scroll counts from the view as the user saw it.
  const TextCell origin = window_.position().origin();
  window_.InvalidateAll();
  window_.MoveCaretToCell({window_.caret().cell.line + lines, window_.caret().cell.column});
  window_.ScrollTo({origin.line + lines, origin.column});
  window_.ScrollToCaret();
}

void CCaretMotion::TrimLineBelowTop() {
  if (window_.CaretRow() != 0) window_.editor().TrimTrailingBlanks();
}

// Returns the caret's offset.
int CCaretMotion::BeginLineMove() {
  // Trimming comes before the offset is read, for it may change the text that the offset counts
  // in.
  window_.editor().TrimTrailingBlanks();
  return window_.caret().offset;
}

void CCaretMotion::MoveToLine(int line) {
  window_.MoveCaretToCell({line, window_.caret().cell.column});
  window_.ScrollToCaret();
}

void CCaretMotion::MoveToOffset(std::optional<int> offset) {
  // Without a target the caret stays where it is, but is still brought into view.
  if (offset) window_.MoveCaretToOffset(*offset);
  window_.ScrollToCaret();
}
