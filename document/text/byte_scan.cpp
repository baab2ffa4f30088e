#include "document/text/byte_scan.h"

#include <algorithm>
#include <cstdint>

// The loops over one block have a fixed length and no branch, so that the compiler turns them into vector instructions.
// The C library cannot stand in for them: its memchr may well go byte by byte.

namespace {

constexpr int kBlockSize = 128;  // a block's count fits into a byte
constexpr int kVectorSize = 16;
constexpr int kCacheLineSize = 64;
constexpr int kPrefetchDistance = 4096;  // the processor does not read ahead into the next page of memory by itself

void PrefetchBlock(const char* block) {
  for (int i = 0; i < kBlockSize; i += kCacheLineSize) __builtin_prefetch(block + i);
}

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

// Finds the places where a pattern could start, by its first, middle and last byte.
class CSieve {
 public:
  CSieve(std::string_view pattern, MatchCase match_case)
      : middle_index_(Length(pattern) / 2),
        last_index_(Length(pattern) - 1),
        first_(pattern.front(), match_case),
        middle_(pattern[middle_index_], match_case),
        last_(pattern.back(), match_case) {}

  // The first such place from `start` on; `end` when there is none before that.
  const char* NextCandidate(const char* start, const char* end) const {
    return Skip<1>(Skip<kVectorSize>(Skip<kBlockSize>(start, end), end), end);
  }

 private:
  // Passes over whole steps without a candidate.
  template <int kStep>
  const char* Skip(const char* start, const char* end) const {
    for (; end - start >= kStep; start += kStep) {
      if (kStep == kBlockSize && end - start > kPrefetchDistance + kBlockSize) PrefetchBlock(start + kPrefetchDistance);
      const char* const middles = start + middle_index_;
      const char* const lasts = start + last_index_;
      uint8_t found = 0;
      for (int i = 0; i < kStep; ++i) {
        found |= first_.Matches(start[i]) & middle_.Matches(middles[i]) & last_.Matches(lasts[i]);
      }
      if (found != 0) break;
    }
    return start;
  }

  int middle_index_;
  int last_index_;
  CByteMatcher first_;
  CByteMatcher middle_;
  CByteMatcher last_;
};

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
  if (pattern.empty() || pattern.size() > chunk.size()) return std::nullopt;
  const CSieve sieve(pattern, match_case);
  const char* const end = chunk.data() + (chunk.size() - pattern.size() + 1);
  for (const char* start = chunk.data(); (start = sieve.NextCandidate(start, end)) != end; ++start) {
    if (ContinueMatchInChunk({start, pattern.size()}, pattern, match_case)) {
      return static_cast<int>(start - chunk.data());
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
