// The text type of the whole system: bytes in the ANSI code page, held by value. Case is folded for ASCII letters
// only, so a comparison gives the same answer in every locale.
#pragma once

#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Converts from and to std::string_view by itself. It may hold NUL bytes, and is always followed by one. Every
// operation accepts a view of the string's own text.
class CString {
 public:
  CString() = default;
  CString(const char* text) : text_(text ? text : "") {}
  CString(std::string_view text) : text_(text) {}
  CString(std::string text) : text_(std::move(text)) {}
  CString(int count, char fill) : text_(count, fill) {}

  [[gnu::format(printf, 1, 2)]] static CString Format(const char* format, ...);
  static CString Concat(std::string_view first, std::string_view second);

  // Formats with this string as the pattern, for patterns that are only known at run time. Takes numbers, C texts
  // and CStrings.
  template <typename... Arguments>
  CString Substitute(const Arguments&... arguments) const {
    return Format(c_str(), FormatArgument(arguments)...);
  }

  operator std::string_view() const { return text_; }
  std::string_view view() const { return text_; }
  const std::string& str() const { return text_; }
  const char* c_str() const { return text_.c_str(); }
  char* data() { return text_.data(); }
  const char* data() const { return text_.data(); }
  const char* begin() const { return text_.data(); }
  const char* end() const { return text_.data() + text_.size(); }
  bool empty() const { return text_.empty(); }
  int GetLength() const { return static_cast<int>(text_.size()); }
  char operator[](int position) const { return text_[position]; }
  char& operator[](int position) { return text_[position]; }

  void Assign(std::string_view text) { text_.assign(text); }
  void Assign(const char* text);  // null changes nothing
  void AssignRange(const char* text, int length) { text_.assign(text, length); }
  void Append(std::string_view text) { text_.append(text); }
  void Clear() { text_.clear(); }
  // Cuts the text, or pads it with NUL bytes to make a buffer for a system call.
  void Resize(int length) { text_.resize(length); }

  // Positions and counts beyond the text are taken as its end.
  void Insert(int position, std::string_view text);
  void InsertChar(int position, char character) { Insert(position, {&character, 1}); }
  void Delete(int position, int count);

  bool EqualsNoCase(std::string_view text) const;

  CString& operator+=(std::string_view text) {
    text_.append(text);
    return *this;
  }
  CString& operator+=(char character) {
    text_.push_back(character);
    return *this;
  }

  // These take views, so that either side may be any kind of text.
  friend CString operator+(std::string_view first, std::string_view second) { return Concat(first, second); }
  friend CString operator+(std::string_view first, char second) { return Concat(first, {&second, 1}); }
  friend CString operator+(char first, std::string_view second) { return Concat({&first, 1}, second); }
  friend bool operator==(std::string_view a, std::string_view b) { return a.size() == b.size() && a.compare(b) == 0; }
  friend std::strong_ordering operator<=>(std::string_view a, std::string_view b) { return a.compare(b) <=> 0; }

  template <typename Traits>
  friend std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& stream, const CString& text) {
    return stream << text.view();
  }

 private:
  static const char* FormatArgument(const CString& text) { return text.c_str(); }
  static const char* FormatArgument(const char* text) { return text; }
  template <typename Number>
  requires std::is_arithmetic_v<Number>
  static Number FormatArgument(Number number) { return number; }

  std::string text_;
};

// A text that is handed out rather than edited.
using CPlainString = CString;

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
CString ToUpper(std::string_view text);
CString ToLower(std::string_view text);

// The length of a text, in the type that positions have.
constexpr int Length(std::string_view text) { return static_cast<int>(text.size()); }

bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);
// Negative, zero or positive, comparing the lower-case forms as unsigned bytes.
int CompareNoCase(std::string_view a, std::string_view b);

// The text without blanks and tabs at its ends.
CString Clip(std::string_view text);
// The rest of the text, from its first character that is not one of `characters`.
std::string_view WithoutLeading(std::string_view text, std::string_view characters);

// What is left of `text` after the characters that it shares with the start of `other`, case included.
CString StripCommonPrefix(std::string_view text, std::string_view other);

// The decimal number, with an optional sign, behind any leading blanks; 0 when there is none. Saturates.
int ParseInteger(std::string_view text);
