// Colours one row by the rules of a syntax language: its keywords, symbols and blocks.
#pragma once

#include <string_view>

#include "language/syntax.h"
#include "views/text/line_runs.h"

// What a row hands on to the next one.
struct SyntaxState {
  bool in_block = false;                // the language's first block, the only one that outlasts a row
  bool in_tag = false;                  // between the angle brackets of a mark-up language
  const CSyntaxWord* phrase = nullptr;  // the phrase head found in that tag

  bool operator==(const SyntaxState&) const = default;
};

class CSyntaxColorer {
 public:
  // Stands in the row for a column that is no part of any word or token.
  static constexpr char kGap = '\0';

  // `row` has a character for each column. Without `line` only the state is followed.
  CSyntaxColorer(const CSyntax& syntax, std::string_view row, CLineRuns* line, ColorPair view_colors)
      : syntax_(syntax), row_(row), line_(line), view_colors_(view_colors) {}

  // Returns the state at the end of the row.
  SyntaxState Color(SyntaxState state);

 private:
  bool Spells(int column, std::string_view token) const;
  bool IsEscapedQuote(int column) const;
  int BlockStartingAt(int column) const;
  int PassBlock(int block, int start, int inside);
  void TakeCharacter(int column);
  void EndWord(int end);
  void SetColors(int start, int end, int background, int text);

  const CSyntax& syntax_;
  std::string_view row_;
  CLineRuns* line_;
  ColorPair view_colors_;
  SyntaxState state_;
  int word_length_ = 0;  // of the word that ends at the present column
};
