/*
 * Formats, edits, compares and parses text one byte at a time. The tests that ignore case all come
 * down to CompareNoCase, which lowers both sides as it goes and makes no copies. Positions out of
 * range and numbers too large are clamped, not reported.
 */
#include "krel/core/string.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>

namespace {

CString MapCharacters(std::string_view text, char (*map)(char)) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), map);
  return result;
}

}  // namespace

CString CString::Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  // The first pass only measures. It uses up the argument list, which is why the list is started
  // again for the second; an error, below zero, gives an empty string.
  const int length = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);
  if (length <= 0) return {};

  CString result(length, '\0');
  va_start(arguments, format);
  // The extra one is for the closing zero, without which the last character would be cut off.
  std::vsnprintf(result.data(), length + 1, format, arguments);
  va_end(arguments);
  return result;
}

CString CString::Concat(std::string_view first, std::string_view second) {
  std::string result;
  result.reserve(first.size() + second.size());
  result.append(first).append(second);
  return result;
}

void CString::Assign(const char* text) {
  // Null leaves the present text as it was.
  if (text) text_.assign(text);
}

void CString::Insert(int position, std::string_view text) { text_.insert(std::clamp(position, 0, GetLength()), text); }

// A negative count removes nothing; unclamped, it would turn into a huge unsigned one and erase
// everything to the end.
void CString::Delete(int position, int count) { text_.erase(std::clamp(position, 0, GetLength()), std::max(count, 0)); }

bool CString::EqualsNoCase(std::string_view text) const { return ::EqualsNoCase(text_, text); }

CString ToUpper(std::string_view text) { return MapCharacters(text, ToUpper); }

CString ToLower(std::string_view text) { return MapCharacters(text, ToLower); }

bool EqualsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareNoCase(a, b) == 0; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  // The size test comes first, as the subtraction would wrap around for a shorter text.
  return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

int CompareNoCase(std::string_view a, std::string_view b) {
  const size_t shared = std::min(a.size(), b.size());
  for (size_t i = 0; i < shared; ++i) {
    // Compared as unsigned, so bytes from 128 up sort after ASCII.
    const int difference = static_cast<unsigned char>(ToLower(a[i])) - static_cast<unsigned char>(ToLower(b[i]));
    if (difference != 0) return difference;
  }
  return Length(a) - Length(b);
}

std::string_view WithoutLeading(std::string_view text, std::string_view characters) {
  const size_t first = text.find_first_not_of(characters);
  // With nothing left, this is an empty view at the end; passing npos to substr would throw.
  return text.substr(first == std::string_view::npos ? text.size() : first);
}

CString Clip(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

CString StripCommonPrefix(std::string_view text, std::string_view other) {
  // "lib.cpp" against "lib.h" leaves "cpp". Case counts here.
  return std::string_view(std::ranges::mismatch(text, other).in1, text.end());
}

int ParseInteger(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  const int64_t limit = negative ? -int64_t{INT_MIN} : INT_MAX;
  int64_t magnitude = 0;
  for (const char c : text) {
    if (!IsDigit(c)) break;
    // Clamping at every digit keeps the product far inside 64 bits, however long the text:
    // "99999999999" gives 2147483647. Without digits the result is 0.
    magnitude = std::min(magnitude * 10 + (c - '0'), limit);
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}
