// The text of one root, in separately allocated segments, so that an edit moves one segment's bytes at most.
//
// A segment keeps its free room where it was last edited, so a run of edits that are close together moves next to
// nothing. Positions are byte offsets from the start of the text; a range that runs past its end is clipped. The views
// and spans handed out are valid until the text's length next changes.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "document/text/byte_scan.h"
#include "krel/core/string.h"

constexpr int kMaxSegments = 255;
constexpr int kMaxSegmentSize = 0x80000;
constexpr int kMaxTextLength = kMaxSegments * kMaxSegmentSize;

int SegmentSizeForFileSize(int size);

class CSegmentedBuffer {
 public:
  // The segments grow by themselves when the text no longer fits into kMaxSegments of them.
  explicit CSegmentedBuffer(int segment_size = SegmentSizeForFileSize(0)) : segment_size_(segment_size) {}

  int length() const { return length_; }

  // 0 outside the text.
  char GetByte(int position) const;
  CString GetString(int position, int count, int most = kMaxTextLength) const;
  void ReadBytes(int position, std::span<char> destination) const;
  // The bytes from the position on that lie together in memory: at least one, or none outside the text.
  std::string_view ByteAt(int position) const;
  // The same backwards: the bytes that lie together and end with the one at the position.
  std::string_view LocateByte(int position) const;
  // The first occurrence that lies wholly inside the range. An empty pattern has none.
  std::optional<int> Find(int position, int count, std::string_view pattern, MatchCase match_case) const;

  void PutByte(int position, char value) { WriteBytes(position, {&value, 1}); }
  void WriteBytes(int position, std::string_view bytes);
  // ByteAt for writing.
  std::span<char> RoomAt(int position);

  // Opens a gap of `count` bytes for the caller to fill. Returns 0, and changes nothing, when it cannot.
  [[nodiscard]] int MakeRoom(int position, int count);
  [[nodiscard]] int InsertBytes(int position, std::string_view bytes);
  // Returns the number of bytes removed.
  int DeleteBytes(int position, int count);

 private:
  // Holds `front` bytes of text at the beginning of its block, and the `back` bytes that follow them at its end.
  struct Segment {
    std::unique_ptr<char[]> block;
    int base = 0;  // the position of its first byte
    int front = 0;
    int back = 0;

    int used() const { return front + back; }
  };

  // The bytes around a position that lie together, and where the position is among them.
  struct Stretch {
    std::span<char> bytes;
    int index = 0;
  };

  int SegmentOf(int position) const;
  Stretch StretchOf(int position) const;
  bool MatchesAt(int position, std::string_view pattern, MatchCase match_case) const;
  void MoveRoom(Segment& segment, int offset) const;
  bool CreateSegments(int index, int count);
  bool SplitSegment(int index, int offset);
  bool OpenGap(int position, int count);
  bool Repack(int position, int count);
  void Settle();

  std::vector<Segment> segments_;  // in text order; none is empty
  int segment_size_;
  int length_ = 0;  // the sum of their used counts
};
