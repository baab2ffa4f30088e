/*
 * Checks the segmented text buffer against what a plain string would hold. Fixed cases cover the
 * choice of segment size and the clipping of ranges. A long random run applies the same edits to a
 * buffer and a string and compares text and searches after each one, and the last test fills a
 * buffer to its limit.
 */
#include "document/text/segmented_buffer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

std::optional<int> Found(size_t index) {
  return index == std::string::npos ? std::nullopt : std::optional(static_cast<int>(index));
}

TEST(SegmentedBuffer, SegmentSizeFollowsTheTextSize) {
  // The sizes sit at the edges of steps: 0x7FFFF still gets 0x4000, while one byte more gets
  // 0x8000. The largest int gets no more than 0x800000 does.
  const struct {
    int size;
    int segment_size;
  } cases[] = {{0, 0x4000},         {0x7FFFF, 0x4000},   {0x80000, 0x8000},    {0x1FFFFF, 0x10000},
               {0x7FFFFF, 0x40000}, {0x800000, 0x80000}, {0x7FFFFFFF, 0x80000}};
  for (const auto& [size, segment_size] : cases) EXPECT_EQ(SegmentSizeForFileSize(size), segment_size) << size;
}

TEST(SegmentedBuffer, ClipsRangesToTheText) {
  CSegmentedBuffer buffer(4);
  ASSERT_EQ(buffer.InsertBytes(0, "0123456789"), 10);
  EXPECT_EQ(buffer.MakeRoom(11, 1), 0);
  EXPECT_EQ(buffer.GetString(7, 1000), "789");
  EXPECT_EQ(buffer.GetString(2, 1000, 3), "234");
  // The segments hold 0123, 4567 and 89. ByteAt(5) runs from that byte to the end of its segment,
  // LocateByte(5) from the start of the segment through that byte.
  EXPECT_EQ(buffer.ByteAt(5), "567");
  EXPECT_EQ(buffer.LocateByte(5), "45");
  EXPECT_EQ(buffer.ByteAt(10), "");
  // Writing never lengthens the text: abc replaces 789 and def is dropped. Deleting five bytes at
  // 9 then removes just the c.
  buffer.WriteBytes(7, "abcdef");
  EXPECT_EQ(buffer.DeleteBytes(10, 1), 0);
  EXPECT_EQ(buffer.DeleteBytes(9, 5), 1);
  EXPECT_EQ(buffer.GetString(0, 1000), "0123456ab");
}

// Tiny segments make patterns span several of them, and make the buffer run out of segments and repack.
TEST(SegmentedBuffer, EditsAndFindsLikeAString) {
  std::mt19937 random(1);
  const auto below = [&random](int limit) { return static_cast<int>(random() % limit); };
  const auto letters = [&below](int count) {
    std::string text(count, ' ');
    // '@' and '`' differ by the same bit as 'A' and 'a' but are no letters, so folding case by
    // that bit alone would give false hits.
    for (char& byte : text) byte = "aaabAB@`"[below(8)];
    return text;
  };
  for (const int segment_size : {2, 8, 64, 1024}) {
    CSegmentedBuffer buffer(segment_size);
    std::string model;
    for (int step = 0; step < 1500; ++step) {
      const int position = below(Length(model) + 1);
      const int count = 1 + below(below(20) == 0 ? 3 * segment_size : 5);
      if (below(5) < 3) {
        const std::string text = letters(count);
        ASSERT_EQ(buffer.InsertBytes(position, text), count);
        model.insert(position, text);
      } else {
        buffer.DeleteBytes(position, count);
        model.erase(position, count);
      }
      ASSERT_EQ(buffer.GetString(0, buffer.length()), model);

      const std::string pattern = letters(1 + below(6));
      const int from = below(Length(model) + 1);
      const int length = below(600);
      // The string starts at 0 to keep its indexes comparable, and ends where the search must:
      // from 4 with length 3, a two-byte pattern can start at 5 at the latest.
      const std::string range = model.substr(0, from + length);
      ASSERT_EQ(buffer.Find(from, length, pattern, MatchCase::Yes), Found(range.find(pattern, from)));
      ASSERT_EQ(buffer.Find(from, length, pattern, MatchCase::No),
                Found(ToLower(range).view().find(ToLower(pattern), from)));
    }
  }
}

TEST(SegmentedBuffer, GrowsFromSmallToTheLargestSize) {
  CSegmentedBuffer buffer;
  ASSERT_EQ(buffer.InsertBytes(0, "<>"), 2);
  // The middle always lies between the two marks, so '<' stays first and '>' last however often
  // the segments are rearranged.
  for (int step = 0; step < 600; ++step) ASSERT_EQ(buffer.MakeRoom(buffer.length() / 2, 10000), 10000);
  const int rest = kMaxTextLength - buffer.length();
  // A request that is one byte too long gets nothing at all, not the part that would fit.
  EXPECT_EQ(buffer.MakeRoom(1, rest + 1), 0);
  ASSERT_EQ(buffer.MakeRoom(1, rest), rest);
  EXPECT_EQ(buffer.MakeRoom(1, 1), 0);
  EXPECT_EQ(buffer.GetByte(0), '<');
  EXPECT_EQ(buffer.GetByte(kMaxTextLength - 1), '>');
}

}  // namespace
