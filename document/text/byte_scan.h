// The inner loops of searching and line counting, over bytes that lie together in memory.
#pragma once

#include <optional>
#include <string_view>

#include "krel/core/string.h"

// With No, an ASCII letter matches its other case; every other byte matches only itself.
enum class MatchCase : bool { No, Yes };

constexpr bool IsLineEndByte(char value) { return value == '\r' || value == '\n'; }
// What words are made of, for the search and for word motion: the ASCII letters and digits.
constexpr bool IsLetterOrDigit(char value) { return IsLetter(value) || IsDigit(value); }

// The index of the first whole occurrence. An empty pattern has none.
std::optional<int> FindInChunk(std::string_view chunk, std::string_view pattern, MatchCase match_case);
// Whether the chunk begins with the whole of `rest`.
bool ContinueMatchInChunk(std::string_view chunk, std::string_view rest, MatchCase match_case);

// A line ends with CR, LF or CR LF.
int CountLineEnds(std::string_view text);
