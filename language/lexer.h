// Reads the text of one method, token by token. It never looks beyond that text, and takes any bytes.
#pragma once

#include <optional>
#include <string_view>

#include "krel/core/string.h"
#include "language/value.h"

// "Name", "Object.Name" or ".Name". Both parts are views of the method's text.
struct QualifiedName {
  static constexpr std::string_view kInherited = ".";

  std::string_view qualifier;  // empty, kInherited or an object's name
  std::string_view name;
};

enum class TokenKind { Literal, Argument, Name };

constexpr int kNoArgumentCell = -1;

struct CToken {
  TokenKind kind;
  CValue literal = {};
  int argument = kNoArgumentCell;  // the digit of "%1"
  QualifiedName name = {};
};

// Except for SkipRestOfLine, every operation first passes over blanks, tabs and NUL bytes.
class CLexer {
 public:
  explicit CLexer(std::string_view text) : text_(text) {}

  int position() const { return position_; }
  // Counted from 1. The line ends inside a literal do not count.
  int line() const { return line_; }

  void SkipBlanks();
  // Passes over comments and line ends as well. False at the end of the text.
  bool SkipToStatement();
  // Stops in front of the line end.
  void SkipRestOfLine();

  // At a line end, a comment or the end of the text.
  bool AtEndOfStatement();
  bool IsAt(char c);
  // Passes over the next character if it is `c`.
  bool Accept(char c);

  // Nothing when no token starts here, or it is too long.
  std::optional<CToken> ReadToken();

 private:
  bool AtEnd() const { return position_ == Length(text_); }
  std::string_view TextSince(int start) const { return text_.substr(start, position_ - start); }
  template <typename Predicate>
  void SkipWhile(Predicate matches);

  std::optional<CToken> ReadString();
  std::optional<CToken> ReadNumber();
  CToken ReadArgument();
  CToken ReadName();

  std::string_view text_;
  int position_ = 0;
  int line_ = 1;
};
