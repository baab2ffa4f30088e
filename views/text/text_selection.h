// The selection of a text window: the text between an anchor and the caret. While it is being made, with Shift or the
// mouse, the caret's moves extend it; at any other time a move ends it.
#pragma once

#include <optional>

#include "views/text/text_position.h"

class CTextWindow;

class CTextSelection {
 public:
  explicit CTextSelection(CTextWindow& window) : window_(window) {}

  // Whether any text is selected.
  bool active() const { return range().length > 0; }
  bool selecting() const { return selecting_; }
  // Holds whole sub-pages only. Empty, at the caret, when nothing is selected.
  TextRange range() const;
  // The line ends in it.
  int CountLines() const;

  // Leaves the caret at the end of the range.
  void Select(TextRange range);
  void SelectAll();
  // The word around the caret, if there is one.
  void SelectWord();
  void Drop();

  void BeginSelecting() { selecting_ = true; }
  void EndSelecting();

  // Drops the selection once its text is gone, and takes the window back to where the selection began.
  void Collapse();

 private:
  friend class CTextWindow;

  bool anchored() const { return anchor_.has_value(); }
  void BeforeCaretMoves();
  void OnTextChanged(const TextChange& change);
  void AnchorAt(int offset);

  CTextWindow& window_;
  std::optional<int> anchor_;
  TextCell origin_at_anchor_;
  bool selecting_ = false;
};
