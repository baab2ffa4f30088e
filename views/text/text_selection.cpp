/*
 * Keeps a selection as one optional anchor and works out the other end from the caret whenever the
 * range is asked for. The window calls BeforeCaretMoves before it moves the caret, while the old
 * offset can still become the anchor, and OnTextChanged lets the anchor follow edits.
 */
#include "views/text/text_selection.h"

#include <cstdlib>

#include "views/text/text_window.h"
#include "views/views_host.h"

TextRange CTextSelection::range() const {
  const int caret = window_.caret().offset;
  const int anchor = anchor_ ? window_.position().OwnOffset(*anchor_) : caret;
  // An anchor at 20 and a caret at 12 give start 12 and length 8.
  return {std::min(anchor, caret), std::abs(anchor - caret)};
}

int CTextSelection::CountLines() const { return window_.text().CountLines(window_.shown_page(), range()); }

void CTextSelection::Select(TextRange range) {
  selecting_ = false;
  AnchorAt(range.start);
  // Straight to the position: the window's own MoveCaretToOffset would call BeforeCaretMoves,
  // which drops the new anchor because selecting_ is false.
  window_.position().MoveCaretToOffset(range.end());
  window_.InvalidateAll();
  window_.tool_bar_due_ = true;
}

void CTextSelection::SelectAll() {
  Select(window_.page().range());
  window_.ScrollToCaret();
}

void CTextSelection::SelectWord() {
  const TextRange word = window_.text().WordAround(window_.shown_page(), window_.caret().offset);
  if (word.length > 0) Select(word);
}

void CTextSelection::Drop() {
  if (anchor_ && active()) {
    window_.InvalidateAll();
    window_.tool_bar_due_ = true;
  }
  anchor_.reset();
}

void CTextSelection::EndSelecting() {
  if (!std::exchange(selecting_, false)) return;
  if (active()) {
    views_host().RefreshToolBar();
  } else {
    // The caret never left the anchor, or came back to it.
    anchor_.reset();
  }
}

void CTextSelection::Collapse() {
  anchor_.reset();
  window_.InvalidateAll();
  window_.tool_bar_due_ = true;
  // A selection that was made upwards ends where the window is now.
  if (origin_at_anchor_.line <= window_.position().origin().line) window_.ScrollTo(origin_at_anchor_);
}

void CTextSelection::BeforeCaretMoves() {
  if (!selecting_) {
    Drop();
  } else if (!anchor_) {
    AnchorAt(window_.caret().offset);
  }
}

void CTextSelection::OnTextChanged(const TextChange& change) {
  if (anchor_) anchor_ = window_.position().Follow(change, *anchor_);
}

void CTextSelection::AnchorAt(int offset) {
  anchor_ = offset;
  origin_at_anchor_ = window_.position().origin();
}
