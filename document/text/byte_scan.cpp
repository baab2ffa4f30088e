#include "document/text/byte_scan.h"

#include <algorithm>
#include <cstdint>

// The loops over one block have a fixed length and no branch, so that the compiler turns them into vector instructions.
// The C library cannot stand in for them: its memchr may well go byte by byte.

namespace {

constexpr int kBlockSize = 128;  // a block's count fits into a byte

// Tests bytes against one byte of a pattern.
class CByteMatcher {
 public:
  CByteMatcher(char byte, MatchCase match_case)
      : case_bit_(match_case == MatchCase::No && IsLetter(byte) ? 'a' - 'A' : 0),
        wanted_(static_cast<char>(byte | case_bit_)) {}

  uint8_t Matches(char byte) const { return static_cast<char>(byte | case_bit_) == wanted_ ? 1 : 0; }

 private:
  char case_bit_;
  char wanted_;
};

// Whether a pattern with this first and last byte could start anywhere in the block.
bool HasCandidate(const char* block, CByteMatcher first, CByteMatcher last, int last_index) {
  const char* const ends = block + last_index;
  uint8_t found = 0;
  for (int i = 0; i < kBlockSize; ++i) found |= first.Matches(block[i]) & last.Matches(ends[i]);
  return found != 0;
}

// 1 for the last byte of a line end.
uint8_t EndsLine(char byte, char next) {
  return static_cast<uint8_t>(byte == '\n') | (static_cast<uint8_t>(byte == '\r') & static_cast<uint8_t>(next != '\n'));
}

// Looks at the byte after the block too.
int CountLineEndsInBlock(const char* block) {
  uint8_t count = 0;
  for (int i = 0; i < kBlockSize; ++i) count += EndsLine(block[i], block[i + 1]);
  return count;
}

}  // namespace

std::optional<int> FindInChunk(std::string_view chunk, std::string_view pattern, MatchCase match_case) {
  if (pattern.empty()) return std::nullopt;
  const CByteMatcher first(pattern.front(), match_case);
  const CByteMatcher last(pattern.back(), match_case);
  const int last_index = Length(pattern) - 1;
  const int starts = Length(chunk) - last_index;

  for (int block = 0; block < starts; block += kBlockSize) {
    const int block_end = std::min(block + kBlockSize, starts);
    if (block_end - block == kBlockSize && !HasCandidate(&chunk[block], first, last, last_index)) continue;
    for (int i = block; i < block_end; ++i) {
      const bool is_candidate = (first.Matches(chunk[i]) & last.Matches(chunk[i + last_index])) != 0;
      if (is_candidate && ContinueMatchInChunk(chunk.substr(i), pattern, match_case)) return i;
    }
  }
  return std::nullopt;
}

bool ContinueMatchInChunk(std::string_view chunk, std::string_view rest, MatchCase match_case) {
  return match_case == MatchCase::Yes ? chunk.starts_with(rest) : StartsWithNoCase(chunk, rest);
}

int CountLineEnds(std::string_view text) {
  const int length = Length(text);
  int count = 0;
  int i = 0;
  for (; i + kBlockSize < length; i += kBlockSize) count += CountLineEndsInBlock(&text[i]);
  for (; i < length; ++i) count += EndsLine(text[i], i + 1 < length ? text[i + 1] : '\0');
  return count;
}
