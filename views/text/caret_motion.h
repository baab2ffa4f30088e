// The moves of the caret that keys are bound to. Each extends a selection that is being made, ends any other, and
// leaves the caret in view. Vertical moves keep the column, also beyond the end of a shorter line.
#pragma once

#include <optional>

class CTextWindow;

class CCaretMotion {
 public:
  explicit CCaretMotion(CTextWindow& window) : window_(window) {}

  void Left() { Sideways(-1); }
  void Right() { Sideways(1); }
  void Up() { Vertically(-1); }
  // False on the page's last line.
  bool Down();
  void PageUp() { TurnPage(-1); }
  void PageDown() { TurnPage(1); }
  void TextHome();
  void TextEnd();
  void LineHome();
  void LineEnd();
  void NextWord();
  void PreviousWord();

 private:
  void Sideways(int columns);
  void Vertically(int lines);
  void TurnPage(int direction);
  void TrimLineBelowTop();
  void MoveToLine(int line);
  int BeginLineMove();
  void MoveToOffset(std::optional<int> offset);

  CTextWindow& window_;
};
