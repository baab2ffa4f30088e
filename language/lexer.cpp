#include "language/lexer.h"

#include <algorithm>

#include "document/text/byte_scan.h"
#include "language/string_literal.h"

namespace {

constexpr int kMaxNumberLength = 64;
constexpr int kMaxNameLength = 128;

constexpr char kCommentStart = ';';

bool IsNameCharacter(char c) { return IsLetterOrDigit(c) || c == '_'; }

}  // namespace

template <typename Predicate>
void CLexer::SkipWhile(Predicate matches) {
  while (!AtEnd() && matches(text_[position_])) ++position_;
}

void CLexer::SkipBlanks() {
  SkipWhile([](char c) { return IsBlank(c) || c == '\0'; });
}

bool CLexer::SkipToStatement() {
  while (AtEndOfStatement()) {
    SkipRestOfLine();
    if (AtEnd()) return false;
    position_ += text_.substr(position_).starts_with("\r\n") ? 2 : 1;
    ++line_;
  }
  return true;
}

void CLexer::SkipRestOfLine() {
  SkipWhile([](char c) { return !IsLineEndByte(c); });
}

bool CLexer::AtEndOfStatement() { return IsAt(kCommentStart) || AtEnd() || IsLineEndByte(text_[position_]); }

bool CLexer::IsAt(char c) {
  SkipBlanks();
  return !AtEnd() && text_[position_] == c;
}

bool CLexer::Accept(char c) {
  if (!IsAt(c)) return false;
  ++position_;
  return true;
}

std::optional<CToken> CLexer::ReadToken() {
  if (AtEndOfStatement()) return std::nullopt;
  const char first = text_[position_];
  if (first == '"') return ReadString();
  if (first == '-' || IsDigit(first)) return ReadNumber();
  if (first == '%') return ReadArgument();
  if (first == '.' || IsNameCharacter(first)) return ReadName();
  return std::nullopt;
}

std::optional<CToken> CLexer::ReadString() {
  const int start = position_ + 1;
  const int end = FindClosingQuote(text_, position_).value_or(Length(text_));
  position_ = std::min(end + 1, Length(text_));
  const CString text = UnescapeString(text_.substr(start, end - start));
  if (text.GetLength() > kMaxLiteralLength) return std::nullopt;
  return CToken{.kind = TokenKind::Literal, .literal = text};
}

std::optional<CToken> CLexer::ReadNumber() {
  const int start = position_++;
  SkipWhile([](char c) { return IsDigit(c) || c == '.'; });
  if (position_ - start > kMaxNumberLength) return std::nullopt;
  return CToken{.kind = TokenKind::Literal, .literal = ParseNumber(TextSince(start))};
}

CToken CLexer::ReadArgument() {
  const int start = ++position_;
  SkipWhile(IsDigit);
  const std::string_view digits = TextSince(start);
  return {.kind = TokenKind::Argument, .argument = digits.size() == 1 ? digits[0] - '0' : kNoArgumentCell};
}

CToken CLexer::ReadName() {
  const int limit = position_ + std::min(kMaxNameLength, Length(text_) - position_);
  std::string_view qualifier;
  int start = position_;
  while (position_ < limit) {
    if (text_[position_] == '.') {
      qualifier = position_ == start ? QualifiedName::kInherited : TextSince(start);
      start = ++position_;
      // The character behind a point belongs to the name, whatever it is.
      if (position_ < limit) ++position_;
    } else if (IsNameCharacter(text_[position_])) {
      ++position_;
    } else {
      break;
    }
  }
  return {.kind = TokenKind::Name, .name = {qualifier, TextSince(start)}};
}
