#include "document/text/segmented_buffer.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>
#include <utility>

namespace {

constexpr int kMinSegmentSize = 0x4000;
// A text starts out in fewer segments than this, until they are of the largest size.
constexpr int kInitialSegments = 32;

}  // namespace

int SegmentSizeForFileSize(int size) {
  int segment_size = kMinSegmentSize;
  while (segment_size < kMaxSegmentSize && size >= kInitialSegments * segment_size) segment_size *= 2;
  return segment_size;
}

// The first segment for a position before the text, the last one for a position behind it.
int CSegmentedBuffer::SegmentOf(int position) const {
  const auto beyond = std::ranges::upper_bound(segments_, position, {}, &Segment::base);
  return std::max(static_cast<int>(beyond - segments_.begin()) - 1, 0);
}

CSegmentedBuffer::Stretch CSegmentedBuffer::StretchOf(int position) const {
  if (position < 0 || position >= length_) return {};
  const Segment& segment = segments_[SegmentOf(position)];
  const std::span<char> block(segment.block.get(), segment_size_);
  const int offset = position - segment.base;
  if (offset < segment.front) return {block.first(segment.front), offset};
  return {block.last(segment.back), offset - segment.front};
}

char CSegmentedBuffer::GetByte(int position) const {
  const auto [bytes, index] = StretchOf(position);
  return bytes.empty() ? '\0' : bytes[index];
}

std::string_view CSegmentedBuffer::ByteAt(int position) const {
  const auto [bytes, index] = StretchOf(position);
  return {bytes.begin() + index, bytes.end()};
}

std::string_view CSegmentedBuffer::LocateByte(int position) const {
  const auto [bytes, index] = StretchOf(position);
  return bytes.empty() ? std::string_view() : std::string_view(bytes.data(), index + 1);
}

std::span<char> CSegmentedBuffer::RoomAt(int position) {
  const auto [bytes, index] = StretchOf(position);
  return bytes.subspan(index);
}

CString CSegmentedBuffer::GetString(int position, int count, int most) const {
  if (position < 0) return {};
  CString text(std::max(std::min({count, most, length_ - position}), 0), '\0');
  ReadBytes(position, {text.data(), text.view().size()});
  return text;
}

void CSegmentedBuffer::ReadBytes(int position, std::span<char> destination) const {
  while (!destination.empty()) {
    const std::string_view piece = ByteAt(position).substr(0, destination.size());
    if (piece.empty()) return;
    std::ranges::copy(piece, destination.begin());
    destination = destination.subspan(piece.size());
    position += Length(piece);
  }
}

void CSegmentedBuffer::WriteBytes(int position, std::string_view bytes) {
  while (!bytes.empty()) {
    const std::span<char> room = RoomAt(position);
    if (room.empty()) return;
    const std::string_view piece = bytes.substr(0, room.size());
    std::ranges::copy(piece, room.begin());
    bytes.remove_prefix(piece.size());
    position += Length(piece);
  }
}

bool CSegmentedBuffer::MatchesAt(int position, std::string_view pattern, MatchCase match_case) const {
  while (!pattern.empty()) {
    const std::string_view stretch = ByteAt(position);
    const std::string_view part = pattern.substr(0, stretch.size());
    if (part.empty() || !ContinueMatchInChunk(stretch, part, match_case)) return false;
    pattern.remove_prefix(part.size());
    position += Length(part);
  }
  return true;
}

std::optional<int> CSegmentedBuffer::Find(int position, int count, std::string_view pattern,
                                          MatchCase match_case) const {
  if (position < 0 || pattern.empty()) return std::nullopt;
  const int end = position + std::min(count, length_ - position);
  const int last_start = end - Length(pattern);

  while (position <= last_start) {
    const std::string_view stretch = ByteAt(position).substr(0, end - position);
    if (const auto index = FindInChunk(stretch, pattern, match_case)) return position + *index;

    // What starts in the stretch's last bytes goes on in the next ones.
    const int stretch_end = position + Length(stretch);
    position = std::max(position, stretch_end - Length(pattern) + 1);
    for (; position < stretch_end && position <= last_start; ++position) {
      if (MatchesAt(position, pattern, match_case)) return position;
    }
  }
  return std::nullopt;
}

int CSegmentedBuffer::MakeRoom(int position, int count) {
  if (position < 0 || position > length_ || count <= 0 || count > kMaxTextLength - length_) return 0;
  const bool opened = OpenGap(position, count) || Repack(position, count);
  Settle();
  return opened ? count : 0;
}

int CSegmentedBuffer::InsertBytes(int position, std::string_view bytes) {
  const int count = MakeRoom(position, Length(bytes));
  if (count != 0) WriteBytes(position, bytes);
  return count;
}

int CSegmentedBuffer::DeleteBytes(int position, int count) {
  count = std::min(count, length_ - position);
  if (position < 0 || count <= 0) return 0;
  int index = SegmentOf(position);
  int offset = position - segments_[index].base;
  for (int rest = count; rest > 0; ++index, offset = 0) {
    Segment& segment = segments_[index];
    MoveRoom(segment, offset);
    const int dropped = std::min(rest, segment.back);
    segment.back -= dropped;
    rest -= dropped;
  }
  Settle();
  return count;
}

// Afterwards the segment's front part is its first `offset` bytes.
void CSegmentedBuffer::MoveRoom(Segment& segment, int offset) const {
  char* const block = segment.block.get();
  const int room = segment_size_ - segment.used();
  const int moved = segment.front - offset;  // from the front to the back part; negative for the other way
  if (room > 0 && moved > 0) std::memmove(block + offset + room, block + offset, moved);
  if (room > 0 && moved < 0) std::memmove(block + segment.front, block + segment.front + room, -moved);
  segment.front = offset;
  segment.back += moved;
}

// The new segments are empty. All or none are made.
bool CSegmentedBuffer::CreateSegments(int index, int count) {
  if (count > kMaxSegments - std::ssize(segments_)) return false;
  std::vector<Segment> created(count);
  for (Segment& segment : created) {
    segment.block.reset(new (std::nothrow) char[segment_size_]);
    if (!segment.block) return false;
  }
  segments_.insert(segments_.begin() + index, std::move_iterator(created.begin()), std::move_iterator(created.end()));
  return true;
}

// Moves the bytes from the offset on into a new segment.
bool CSegmentedBuffer::SplitSegment(int index, int offset) {
  if (!CreateSegments(index + 1, 1)) return false;
  Segment& head = segments_[index];
  Segment& tail = segments_[index + 1];
  MoveRoom(head, offset);
  tail.base = head.base + offset;
  tail.back = std::exchange(head.back, 0);
  const int back_start = segment_size_ - tail.back;
  std::memcpy(tail.block.get() + back_start, head.block.get() + back_start, tail.back);
  return true;
}

// A failure may leave the text in other segments, but the same.
bool CSegmentedBuffer::OpenGap(int position, int count) {
  if (segments_.empty() && !CreateSegments(0, 1)) return false;
  // At a boundary, the gap goes to the end of the earlier segment.
  int index = SegmentOf(position - 1);
  const int offset = position - segments_[index].base;
  const int used = segments_[index].used();
  if (used + count > segment_size_ && offset < used) {
    // Halving leaves room on both sides for the further small insertions that are likely to follow.
    const int cut = count <= segment_size_ / 2 ? used / 2 : offset;
    if (!SplitSegment(index, cut)) return false;
    if (offset > cut) ++index;
  }

  // Either the gap fits into the segment now, or it begins at the segment's end and goes on in new ones.
  const int excess = std::max(segments_[index].used() + count - segment_size_, 0);
  if (excess > 0 && !CreateSegments(index + 1, (excess + segment_size_ - 1) / segment_size_)) return false;
  MoveRoom(segments_[index], position - segments_[index].base);
  for (; count > 0; ++index) {
    const int taken = std::min(count, segment_size_ - segments_[index].used());
    segments_[index].front += taken;
    count -= taken;
  }
  return true;
}

// Copies the text, with the gap, into full segments of the size that suits its new length.
bool CSegmentedBuffer::Repack(int position, int count) {
  CSegmentedBuffer packed(std::max(segment_size_, SegmentSizeForFileSize(length_ + count)));
  if (!packed.OpenGap(0, length_ + count)) return false;
  packed.Settle();
  Settle();
  const auto copy = [&](int from, int to, int shift) {
    while (from < to) {
      const std::string_view piece = ByteAt(from).substr(0, to - from);
      packed.WriteBytes(from + shift, piece);
      from += Length(piece);
    }
  };
  copy(0, position, 0);
  copy(position, length_, count);
  *this = std::move(packed);
  return true;
}

// Frees the empty segments, and works out the bases and the length again.
void CSegmentedBuffer::Settle() {
  std::erase_if(segments_, [](const Segment& segment) { return segment.used() == 0; });
  length_ = 0;
  for (Segment& segment : segments_) {
    segment.base = length_;
    length_ += segment.used();
  }
}
