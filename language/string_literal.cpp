#include "language/string_literal.h"

namespace {

// A backslash and one of these letters stand for the control character at the same index.
constexpr std::string_view kEscapeLetters = "abfnrtv";
constexpr std::string_view kControlCharacters = "\a\b\f\n\r\t\v";

char Translate(char c, std::string_view from, std::string_view to) {
  const size_t index = from.find(c);
  return index == std::string_view::npos ? c : to[index];
}

CString Escape(std::string_view text, std::string_view characters) {
  CString escaped;
  for (const char c : text) {
    if (characters.find(c) == std::string_view::npos) {
      escaped += c;
    } else {
      escaped += '\\';
      escaped += Translate(c, kControlCharacters, kEscapeLetters);
    }
  }
  return escaped;
}

}  // namespace

std::optional<int> FindClosingQuote(std::string_view text, int start) {
  for (int position = start + 1; position < Length(text); ++position) {
    if (text[position] == '"') return position;
    if (text[position] == '\\') ++position;
  }
  return std::nullopt;
}

CString UnescapeString(std::string_view escaped) {
  CString text;
  for (size_t i = 0; i < escaped.size(); ++i) {
    const bool is_escape = escaped[i] == '\\' && i + 1 < escaped.size();
    text += is_escape ? Translate(escaped[++i], kEscapeLetters, kControlCharacters) : escaped[i];
  }
  return text;
}

CString EscapeString(std::string_view text) { return Escape(text, "\a\b\f\n\r\t\v\"'?\\"); }

CString EscapeQuotesAndBackslashes(std::string_view text) { return Escape(text, "\"\\"); }
