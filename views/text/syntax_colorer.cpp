/*
 * Walks a row from left to right, splitting it into blocks, symbols and words, and carries a state
 * from row to row. Color stores the state it is given, lets PassBlock skip over whole blocks, and
 * hands other characters to TakeCharacter, which counts up the current word until EndWord looks it
 * up. Colours reach the row through SetColors, which does nothing without a line, so the same walk
 * can serve to follow the state alone.
 */
#include "views/text/syntax_colorer.h"

#include <utility>

SyntaxState CSyntaxColorer::Color(SyntaxState state) {
  state_ = state;
  // An open block has no start token on this row, so its contents begin at 0 and its end token may
  // stand there.
  int column = state_.in_block && !syntax_.blocks().empty() ? PassBlock(0, 0, 0) : 0;
  while (column < Length(row_)) {
    const int block = BlockStartingAt(column);
    if (block == CSyntax::kNoBlock) {
      TakeCharacter(column++);
    } else {
      EndWord(column);
      // The search for the end starts behind the start token, so an opening quote does not close
      // its own block.
      column = PassBlock(block, column, column + syntax_.blocks()[block].start_token.GetLength());
    }
  }
  EndWord(column);
  return state_;
}

bool CSyntaxColorer::Spells(int column, std::string_view token) const {
  // An empty token matches nowhere, so a block without an end token runs to the end of the row.
  return !token.empty() && row_[column] == token.front() && row_.substr(column).starts_with(token);
}

bool CSyntaxColorer::IsEscapedQuote(int column) const {
  if (!syntax_.escaped_quotes() || (row_[column] != '"' && row_[column] != '\'')) return false;
  int backslashes = 0;
  while (backslashes < column && row_[column - backslashes - 1] == '\\') ++backslashes;
  // An odd count escapes the quote: one backslash before it does, while two are an escaped
  // backslash and leave the quote to close the block.
  return backslashes % 2 == 1;
}

int CSyntaxColorer::BlockStartingAt(int column) const {
  const int last = syntax_.BlockStartingWith(row_[column]);
  if (last == CSyntax::kNoBlock) return CSyntax::kNoBlock;
  // The first block may share its first character with a later one, as "/*" does with "//".
  if (Spells(column, syntax_.blocks()[0].start_token)) return 0;
  // Outside a tag only the first block can begin, so quotes in running text open nothing.
  if (syntax_.tag_mode() && !state_.in_tag) return CSyntax::kNoBlock;
  return Spells(column, syntax_.blocks()[last].start_token) ? last : CSyntax::kNoBlock;
}

// Colours a block whose contents begin at `inside`, and returns the column behind it.
int CSyntaxColorer::PassBlock(int block, int start, int inside) {
  const CSyntaxBlock& rules = syntax_.blocks()[block];
  const int token_length = rules.end_token.GetLength();
  const auto ends_at = [&](int column) {
    return Spells(column, rules.end_token) && !(token_length == 1 && IsEscapedQuote(column));
  };
  int end = inside;
  while (end < Length(row_) && !ends_at(end)) ++end;
  const bool closed = end < Length(row_);
  if (closed) end += token_length;

  // Any other block ends with the row, closed or not.
  state_.in_block = block == 0 && !closed;
  if (block != 0 || !state_.in_tag) SetColors(start, end, rules.background_color, rules.text_color);
  return end;
}

void CSyntaxColorer::TakeCharacter(int column) {
  const char c = row_[column];
  const bool is_bracket = syntax_.tag_mode() && c == (state_.in_tag ? '>' : '<');
  // Running text between tags is not even counted as a word.
  if (syntax_.tag_mode() && !state_.in_tag && !is_bracket) return;
  if (!is_bracket && c != kGap && !syntax_.IsSymbol(c)) {
    ++word_length_;
    return;
  }

  // Must come before the bracket clears the phrase, which the tag's last word is still looked up
  // with.
  EndWord(column);
  if (is_bracket) {
    state_.in_tag = !state_.in_tag;
    state_.phrase = nullptr;
  }
  if (c != kGap && c != ' ' && syntax_.IsSymbol(c)) SetColors(column, column + 1, kViewColor, syntax_.SymbolColor(c));
}

void CSyntaxColorer::EndWord(int end) {
  // Reset even when the word is not looked up, or its length would be added to the next one.
  const int length = std::exchange(word_length_, 0);
  // Only in a tag does a word bear on the state.
  if (length == 0 || (!line_ && !syntax_.tag_mode())) return;
  const std::string_view text = row_.substr(end - length, length);
  const CSyntaxWord* word = syntax_.tag_mode() ? syntax_.FindWordAfter(text, state_.phrase) : syntax_.FindWord(text);
  if (!word) return;
  if (syntax_.tag_mode() && word->kind == WordKind::PhraseHead) state_.phrase = word;
  SetColors(end - length, end, word->background_color, word->text_color);
}

void CSyntaxColorer::SetColors(int start, int end, int background, int text) {
  if (!line_) return;
  line_->SetColors(
      start, end,
      {.background = background == kViewColor ? view_colors_.background : static_cast<COLORREF>(background),
       .text = text == kViewColor ? view_colors_.text : static_cast<COLORREF>(text)});
}
