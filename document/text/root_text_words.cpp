// Moving by words.

#include "document/text/root_text.h"

std::optional<int> CRootText::NextWord(int page, int offset) const {
  TextRange piece = OwnTextFrom(page, offset);
  if (piece.length == 0) {
    const std::optional<TextRange> behind_sub_page = NextOwnText(page, piece);
    if (!behind_sub_page) return std::nullopt;
    piece = *behind_sub_page;
    // No word is skipped behind a sub-page, because one that begins right there is itself the next
    // stop.
    offset = piece.start;
  } else {
    offset = piece.start;
    while (offset < piece.end() && IsLetterOrDigit(GetByte(offset))) ++offset;
  }
  while (offset < piece.end() && !IsLetterOrDigit(GetByte(offset))) ++offset;
  // The end of a piece in front of a sub-page still counts as a stop; the page's end does not. In
  // a piece "ab, cd", offset 0 leads to 4.
  if (offset == root_.page(page).end()) return std::nullopt;
  return offset;
}

std::optional<int> CRootText::PreviousWord(int page, int offset) const {
  const int limit = OwnTextAround(page, offset).start;
  while (offset > limit && !IsLetterOrDigit(GetByte(offset - 1))) --offset;
  // Only separators lie between here and the start of the piece, so the stop is the marker of the
  // sub-page before it.
  if (offset <= limit) {
    const int child = LastChildBefore(page, limit);
    if (child == kNoPage) return std::nullopt;
    return root_.page(child).marker();
  }
  while (offset > limit && IsLetterOrDigit(GetByte(offset - 1))) --offset;
  return offset;
}

// An underscore belongs to a word here, unlike in NextWord and PreviousWord. In "a_b c", offsets 1
// and 3 both give start 0 and length 3.
TextRange CRootText::WordAround(int page, int offset) const {
  const auto is_in_word = [this](int position) {
    const char byte = GetByte(position);
    return IsLetterOrDigit(byte) || byte == '_';
  };
  const TextRange piece = OwnTextAround(page, offset);
  int start = offset;
  while (start > piece.start && is_in_word(start - 1)) --start;
  int end = offset;
  while (end < piece.end() && is_in_word(end)) ++end;
  return {start, end - start};
}
