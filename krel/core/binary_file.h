// The byte stream under the document container: little-endian integers, length-prefixed strings and zero-run packing.
//
// It works on a file or, in memory mode, on a block that stands for a stretch of that file; positions are file offsets
// in both. No access leaves the block. Whatever goes wrong sets a mark that stays until the next Open, so a caller may
// make many transfers and ask failed() once. Bytes that could not be read come out as 0xFF, strings as empty.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "krel/core/file_system.h"
#include "krel/core/string.h"

enum class StreamResult {
  Ok = 0,
  Failed = 1,  // not everything was transferred, or the packing method is unknown
  SeekFailed = 6,
};

enum class SeekOrigin { Start = 0, Current = 1, End = 2 };

enum class Packing { ZeroRuns = 2 };

class CBinaryFile {
 public:
  static constexpr int kMaxStringLength = 65535;
  // One packed byte never unpacks to more than this many.
  static constexpr int kLongestZeroRun = 31;

  // The number of bytes that WriteString writes.
  static int EncodedSize(std::string_view text);

  CBinaryFile() = default;
  CBinaryFile(const CBinaryFile&) = delete;
  CBinaryFile& operator=(const CBinaryFile&) = delete;
  virtual ~CBinaryFile() = default;

  // Closes any open file and starts afresh, in file mode and without the failure mark.
  [[nodiscard]] bool OpenFile(std::string_view path, FileMode mode);
  // Waits until everything written is on the disk. Returns !failed().
  bool Flush();
  // Returns !failed(), which then covers the closing too.
  bool CloseFile();

  bool is_open() const { return file_ != nullptr; }
  // The open file's time and size; nothing in memory mode or without a file.
  std::optional<FileInfo> OpenFileInfo() const {
    return file_ && !memory_ ? GetOpenFileInfo(file_.get()) : std::nullopt;
  }
  bool failed() const { return failed_; }
  // For a reader or writer that finds fault with the data itself.
  void MarkFailed() { failed_ = true; }

  // Enters memory mode, with the block's first byte at file offset `base`. Does nothing while no file is open. The
  // block stays the caller's.
  void AttachMemory(std::span<uint8_t> block, int base);
  // Returns to the file, at the position that it had before.
  void DetachMemory() { memory_.reset(); }
  bool in_memory() const { return memory_.has_value(); }

  // In memory mode a seek always succeeds; it is the access outside the block that fails.
  StreamResult Seek(int offset, SeekOrigin origin = SeekOrigin::Start);
  int Tell() const;
  // The offset of the end of the file, or of the block. INT_MAX for a longer file.
  int Size();

  StreamResult ReadBytes(void* buffer, int count);
  StreamResult Read(void* buffer, int size, int count);
  uint8_t ReadByte();
  uint16_t ReadWord();
  uint32_t ReadLong();

  StreamResult WriteBytes(const void* buffer, int count);
  StreamResult WriteBytes(std::string_view bytes) { return WriteBytes(bytes.data(), Length(bytes)); }
  StreamResult Write(const void* buffer, int size, int count);
  // These write the low 8, 16 and 32 bits.
  void WriteByte(uint32_t value);
  void WriteWord(uint32_t value);
  void WriteLong(uint32_t value);

  // Packed data does not carry its length: the reader is told how many bytes to produce.
  StreamResult ReadPacked(void* buffer, int count, Packing method = Packing::ZeroRuns);
  // Moves past what ReadPacked would read, and so tells whether it is all there.
  StreamResult SkipPacked(int count);
  StreamResult WritePacked(const void* buffer, int count, Packing method = Packing::ZeroRuns);

  // A length byte (or 255 and a length word), then the characters. Fails, writing nothing, above kMaxStringLength.
  StreamResult WriteString(std::string_view text);
  CString ReadNewString();
  // Leaves the position where it was.
  CString ReadStringAt(int offset);
  // Reads a whole string, and keeps as much as fits into the buffer with a NUL. Returns the length kept.
  int ReadString(std::span<char> buffer);
  // Reads up to and including a NUL, but no more than the buffer holds, and terminates it. Returns the length kept.
  int ReadCString(std::span<char> buffer);

 private:
  struct Memory {
    std::span<uint8_t> block;
    int base = 0;
    int64_t position = 0;  // from the block's start; a seek may put it anywhere
  };
  enum class Direction { None, Reading, Writing };

  StreamResult Check(bool succeeded);
  uint8_t* TakeFromBlock(int count);
  bool SeekFile(int offset, int whence);
  bool TurnTo(Direction direction);
  uint32_t ReadInteger(int size);
  void WriteInteger(uint32_t value, int size);
  std::optional<uint8_t> NextByte();
  int64_t Unpack(int count, const auto& take);

  FileStream file_;
  std::optional<Memory> memory_;
  Direction direction_ = Direction::None;  // of the last transfer on the file since a seek
  bool failed_ = false;
};
