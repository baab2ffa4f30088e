// Texts as scripts write them: between double quotes, with backslash escapes. Whatever is escaped here reads back.
#pragma once

#include <optional>
#include <string_view>

#include "krel/core/string.h"

// Of the text that a literal stands for.
constexpr int kMaxLiteralLength = 8192;

// The position of the quote that closes the literal whose opening quote is at `start`.
std::optional<int> FindClosingQuote(std::string_view text, int start);

// Takes and gives what stands between the quotes.
CString UnescapeString(std::string_view escaped);
CString EscapeString(std::string_view text);
// Escapes only what must be, so that line breaks and tabs stay as they are.
CString EscapeQuotesAndBackslashes(std::string_view text);
