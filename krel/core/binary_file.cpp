/*
 * Moves bytes between a caller and either a C stream or an attached memory block, and builds
 * integers, strings and zero-run packing on top. The two modes part in ReadBytes and WriteBytes:
 * the file branch first passes through TurnTo, the block branch through TakeFromBlock. The
 * higher-level readers and writers go through these two, so they work alike in both modes.
 * Failures end in MarkFailed, mostly by way of Check.
 */
#include "krel/core/binary_file.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr uint8_t kUnreadByte = 0xFF;
constexpr int kLongStringMark = 255;
// In packed data this byte quotes the next one, and each byte above it stands for (256 - byte) zeros.
constexpr uint8_t kEscape = 0xE0;
// Large, so that the short chunks of a long text cost few system calls.
constexpr size_t kFileBufferSize = size_t{64} * 1024;

// Three zeros become the single byte 253, a lone zero stays 0, and 0xE5 becomes 0xE0 0xE5. A run
// is cut at 31 because 256 - 31 = 225 is the lowest code above kEscape; 32 would give kEscape
// itself. So 40 zeros become 225 and 247.
std::string PackZeroRuns(std::span<const uint8_t> bytes) {
  std::string packed;
  for (size_t i = 0; i < bytes.size();) {
    if (bytes[i] != 0) {
      if (bytes[i] >= kEscape) packed += static_cast<char>(kEscape);
      packed += static_cast<char>(bytes[i++]);
      continue;
    }
    int run = 0;
    for (; i < bytes.size() && bytes[i] == 0 && run < CBinaryFile::kLongestZeroRun; ++i) ++run;
    packed += static_cast<char>(run == 1 ? 0 : 256 - run);
  }
  return packed;
}

// Negative when the product is no valid count.
int TotalSize(int size, int count) {
  // Widened before multiplying, since a product such as 65536 * 65536 overflows an int. The -1
  // makes ReadBytes and WriteBytes fail before they touch the buffer.
  const int64_t total = int64_t{size} * count;
  return size < 0 || count < 0 || total > INT_MAX ? -1 : static_cast<int>(total);
}

int ClampOffset(int64_t offset) { return static_cast<int>(std::clamp<int64_t>(offset, INT_MIN, INT_MAX)); }

}  // namespace

// 254 characters take 255 bytes, but 255 characters take 258, because the length byte 255 is
// itself the mark for a length word.
int CBinaryFile::EncodedSize(std::string_view text) { return Length(text) + (Length(text) < kLongStringMark ? 1 : 3); }

bool CBinaryFile::OpenFile(std::string_view path, FileMode mode) {
  CloseFile();
  file_ = OpenFileStream(path, mode);
  // Assigned after CloseFile, so a failure in closing the previous file does not carry over to the
  // new one.
  failed_ = !file_;
  // setvbuf has to come before any other operation on the stream.
  if (file_) std::setvbuf(file_.get(), nullptr, _IOFBF, kFileBufferSize);
  return is_open();
}

bool CBinaryFile::Flush() {
  // TurnTo is false without an open file, so the null stream is not passed on and the flush counts
  // as failed.
  Check(TurnTo(Direction::Writing) && FlushToDisk(file_.get()));
  return !failed_;
}

bool CBinaryFile::CloseFile() {
  memory_.reset();
  direction_ = Direction::None;
  // The stream is released first, because fclose ends it even when it reports an error, and it
  // must not be closed twice. Buffered bytes may be written only here, so the result matters.
  if (file_) Check(std::fclose(file_.release()) == 0);
  return !failed_;
}

void CBinaryFile::AttachMemory(std::span<uint8_t> block, int base) {
  if (file_) memory_ = Memory{block, base};
}

StreamResult CBinaryFile::Seek(int offset, SeekOrigin origin) {
  if (memory_) {
    // With a base of 1000, a seek to 1010 gives position 10, and a seek to 990 gives -10, which
    // TakeFromBlock later refuses.
    if (origin == SeekOrigin::Start) memory_->position = int64_t{offset} - memory_->base;
    if (origin == SeekOrigin::Current) memory_->position += offset;
    if (origin == SeekOrigin::End) memory_->position = std::ssize(memory_->block) + int64_t{offset};
    return StreamResult::Ok;
  }
  const int whence = origin == SeekOrigin::Start ? SEEK_SET : origin == SeekOrigin::Current ? SEEK_CUR : SEEK_END;
  if (!SeekFile(offset, whence)) {
    MarkFailed();
    return StreamResult::SeekFailed;
  }
  return StreamResult::Ok;
}

int CBinaryFile::Tell() const {
  if (memory_) return ClampOffset(memory_->base + memory_->position);
  return file_ ? ClampOffset(std::ftell(file_.get())) : 0;
}

int CBinaryFile::Size() {
  if (memory_) return ClampOffset(int64_t{memory_->base} + std::ssize(memory_->block));
  if (!file_) return 0;
  const int position = Tell();
  // SeekFile is used instead of Seek so that a failed fseek does not set the failure mark. That
  // case, and an ftell that returns -1, both end as INT_MAX.
  const int size = SeekFile(0, SEEK_END) ? Tell() : -1;
  Seek(position);
  return size < 0 ? INT_MAX : size;
}

StreamResult CBinaryFile::ReadBytes(void* buffer, int count) {
  // A count of 0 succeeds even without a file; a negative one, such as the -1 from TotalSize,
  // fails.
  if (count <= 0) return Check(count == 0);
  int done = 0;
  if (!memory_) {
    if (TurnTo(Direction::Reading)) done = static_cast<int>(std::fread(buffer, 1, count, file_.get()));
  } else if (const uint8_t* bytes = TakeFromBlock(count)) {
    std::memcpy(buffer, bytes, count);
    done = count;
  }
  // Fills only what is missing: if 10 bytes are asked for and the file has 4 left, the last 6 are
  // filled. A block delivers all or nothing, so there the whole buffer is filled.
  std::memset(static_cast<uint8_t*>(buffer) + done, kUnreadByte, count - done);
  return Check(done == count);
}

StreamResult CBinaryFile::Read(void* buffer, int size, int count) { return ReadBytes(buffer, TotalSize(size, count)); }

uint8_t CBinaryFile::ReadByte() { return static_cast<uint8_t>(ReadInteger(1)); }

uint16_t CBinaryFile::ReadWord() { return static_cast<uint16_t>(ReadInteger(2)); }

uint32_t CBinaryFile::ReadLong() { return ReadInteger(4); }

StreamResult CBinaryFile::WriteBytes(const void* buffer, int count) {
  if (count <= 0) return Check(count == 0);
  if (!memory_) {
    return Check(TurnTo(Direction::Writing) &&
                 std::fwrite(buffer, 1, count, file_.get()) == static_cast<size_t>(count));
  }
  uint8_t* bytes = TakeFromBlock(count);
  if (bytes) std::memcpy(bytes, buffer, count);
  return Check(bytes != nullptr);
}

StreamResult CBinaryFile::Write(const void* buffer, int size, int count) {
  return WriteBytes(buffer, TotalSize(size, count));
}

void CBinaryFile::WriteByte(uint32_t value) { WriteInteger(value, 1); }

void CBinaryFile::WriteWord(uint32_t value) { WriteInteger(value, 2); }

void CBinaryFile::WriteLong(uint32_t value) { WriteInteger(value, 4); }

// Hands every byte that is not part of a zero run to `take`, with its place. Returns how many bytes were unpacked.
int64_t CBinaryFile::Unpack(int count, const auto& take) {
  // May end above `count`: with 8 of 10 bytes done, the code 253 brings it to 11. Callers test for
  // equality, so a run that crosses the end counts as a failure.
  int64_t done = 0;
  while (done < count) {
    std::optional<uint8_t> byte = NextByte();
    // An empty optional compares less than any value, so the end of the input falls through both
    // tests to the break.
    if (byte > kEscape) {
      done += 256 - *byte;
      continue;
    }
    if (byte == kEscape) byte = NextByte();
    if (!byte) break;
    take(done++, *byte);
  }
  return done;
}

StreamResult CBinaryFile::ReadPacked(void* buffer, int count, Packing method) {
  if (method != Packing::ZeroRuns || count < 0) return Check(false);
  const std::span output(static_cast<uint8_t*>(buffer), count);
  // Runs are not handed to the lambda, so their places must already hold zero. The places it does
  // get lie below `count`, because the loop tests `done` before each byte.
  std::ranges::fill(output, 0);
  const int64_t done = Unpack(count, [output](int64_t place, uint8_t byte) { output[place] = byte; });
  if (done < count) std::ranges::fill(output.subspan(done), kUnreadByte);
  return Check(done == count);
}

StreamResult CBinaryFile::SkipPacked(int count) {
  // A negative count fails too: the loop does not run, and 0 differs from it.
  return Check(Unpack(count, [](int64_t /*place*/, uint8_t /*byte*/) {}) == count);
}

StreamResult CBinaryFile::WritePacked(const void* buffer, int count, Packing method) {
  if (method != Packing::ZeroRuns || count < 0) return Check(false);
  return WriteBytes(PackZeroRuns({static_cast<const uint8_t*>(buffer), static_cast<size_t>(count)}));
}

StreamResult CBinaryFile::WriteString(std::string_view text) {
  if (text.size() > kMaxStringLength) return Check(false);
  // Length and characters go out in one WriteBytes, so a block too small for both receives
  // neither.
  std::string bytes;
  if (Length(text) >= kLongStringMark) {
    // The word is stored low byte first: 300 characters start with 255, 44, 1.
    bytes = {static_cast<char>(kLongStringMark), static_cast<char>(text.size()), static_cast<char>(text.size() >> 8)};
  } else {
    bytes = static_cast<char>(text.size());
  }
  return WriteBytes(bytes.append(text));
}

CString CBinaryFile::ReadNewString() {
  const std::optional<uint8_t> first = NextByte();
  if (!first) return {};
  // A length word that is cut off reads as at least 0xFF00, and reading that many characters then
  // fails as well, so the result is empty.
  CString text(*first == kLongStringMark ? ReadWord() : *first, '\0');
  if (ReadBytes(text.data(), text.GetLength()) != StreamResult::Ok) return {};
  return text;
}

CString CBinaryFile::ReadStringAt(int offset) {
  const int position = Tell();
  CString text = Seek(offset) == StreamResult::Ok ? ReadNewString() : CString();
  Seek(position);
  return text;
}

int CBinaryFile::ReadString(std::span<char> buffer) {
  // Read in full before the buffer is looked at, so the position ends up behind the string even
  // when the text is cut or the buffer is empty.
  const CString text = ReadNewString();
  if (buffer.empty()) return 0;
  const size_t kept = text.view().copy(buffer.data(), buffer.size() - 1);
  buffer[kept] = '\0';
  return static_cast<int>(kept);
}

int CBinaryFile::ReadCString(std::span<char> buffer) {
  for (int length = 0; length < std::ssize(buffer); ++length) {
    // A failed read counts as the closing NUL. The last place in the buffer is always NUL, and the
    // character read for it is dropped: with 4 places, "abcdef" gives "abc", and the next read
    // starts at "e".
    const char character = static_cast<char>(NextByte().value_or(0));
    buffer[length] = length + 1 < std::ssize(buffer) ? character : '\0';
    if (buffer[length] == '\0') return length;
  }
  return 0;
}

StreamResult CBinaryFile::Check(bool succeeded) {
  if (succeeded) return StreamResult::Ok;
  MarkFailed();
  return StreamResult::Failed;
}

// The next `count` bytes of the block, or null, without a move, when they do not all lie inside it.
uint8_t* CBinaryFile::TakeFromBlock(int count) {
  if (!memory_ || memory_->position < 0 || memory_->position + count > std::ssize(memory_->block)) return nullptr;
  uint8_t* bytes = memory_->block.data() + memory_->position;
  memory_->position += count;
  return bytes;
}

bool CBinaryFile::SeekFile(int offset, int whence) {
  if (!file_) return false;
  // Not every C library tells of a write that fails inside a seek.
  if (direction_ == Direction::Writing) Check(std::fflush(file_.get()) == 0);
  // After a seek the stream may be read or written, so the next TurnTo needs no seek of its own.
  direction_ = Direction::None;
  return std::fseek(file_.get(), offset, whence) == 0;
}

// A C stream needs a seek between a read and a write.
bool CBinaryFile::TurnTo(Direction direction) {
  if (!file_) return false;
  if (direction_ != direction && direction_ != Direction::None && !SeekFile(0, SEEK_CUR)) return false;
  direction_ = direction;
  return true;
}

uint32_t CBinaryFile::ReadInteger(int size) {
  // Bytes beyond `size` stay 0, while unread ones become 0xFF: ReadWord at the end of the file
  // gives 65535, not 0xFFFFFFFF.
  uint8_t bytes[4] = {};
  ReadBytes(bytes, size);
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

void CBinaryFile::WriteInteger(uint32_t value, int size) {
  const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  WriteBytes(bytes, size);
}

std::optional<uint8_t> CBinaryFile::NextByte() {
  uint8_t byte = 0;
  if (ReadBytes(&byte, 1) != StreamResult::Ok) return std::nullopt;
  return byte;
}
