// number_topics input.hlp output.hlp
//
// A program opens a help topic by its number, but halibut leaves the table of those numbers empty. This fills it in:
// a topic whose name is a number of one digit, as by \cfg{winhelp-topic}{7}, gets that number.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "krel/core/file_replacement.h"
#include "krel/core/file_system.h"

namespace {

// A help file holds internal files, among them a directory of all the others.
constexpr uint32_t kSignature = 0x00035F3F;
constexpr size_t kDirectoryField = 4;
constexpr size_t kFileSizeField = 12;
constexpr size_t kInternalHeaderSize = 9;

// The directory and the table of topic names are B-trees. These are offsets from the end of the internal header.
constexpr size_t kPageSizeField = 4;
constexpr size_t kRootPageField = 26;
constexpr size_t kLevelsField = 32;
constexpr size_t kTreeHeaderSize = 38;
// And these from the start of a leaf.
constexpr size_t kEntryCountField = 2;
constexpr size_t kLeafHeaderSize = 8;

// Topics are listed by a hash of their name, which for one digit other than 0 is the digit's value.
constexpr uint32_t kLastTopicNumber = 9;

std::string Encode(size_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

class CHelpFile {
 public:
  explicit CHelpFile(std::string_view bytes) : bytes_(bytes) {}

  // False when the file is not as halibut writes it.
  bool NumberTopics();
  const std::string& bytes() const { return bytes_; }

 private:
  uint32_t Read(size_t offset, int size) const;
  std::optional<size_t> OnlyLeaf(size_t internal_file) const;
  std::optional<size_t> DirectoryField(std::string_view name) const;

  std::string bytes_;
};

bool CHelpFile::NumberTopics() {
  if (Read(0, 4) != kSignature) return false;
  const auto names_field = DirectoryField("|CONTEXT");
  const auto numbers_field = DirectoryField("|CTXOMAP");
  const auto names = names_field ? OnlyLeaf(Read(*names_field, 4)) : std::nullopt;
  if (!names || !numbers_field) return false;

  // Both tables have entries of a key and the topic's position.
  constexpr size_t kEntrySize = 8;
  std::string entries;
  for (size_t i = 0; i < Read(*names + kEntryCountField, 2); ++i) {
    const size_t entry = *names + kLeafHeaderSize + i * kEntrySize;
    const uint32_t hash = Read(entry, 4);
    if (hash >= 1 && hash <= kLastTopicNumber) entries += Encode(hash, 4) + Encode(Read(entry + 4, 4), 4);
  }

  const std::string table = Encode(entries.size() / kEntrySize, 2) + entries;
  bytes_.replace(*numbers_field, 4, Encode(bytes_.size(), 4));
  bytes_ += Encode(kInternalHeaderSize + table.size(), 4) + Encode(table.size(), 4) + '\0' + table;
  bytes_.replace(kFileSizeField, 4, Encode(bytes_.size(), 4));
  return true;
}

// 0 beyond the end of the file.
uint32_t CHelpFile::Read(size_t offset, int size) const {
  if (offset > bytes_.size() || bytes_.size() - offset < static_cast<size_t>(size)) return 0;
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes_[offset + i]);
  return value;
}

// One leaf holds some 250 topics, which is all that our guides need.
std::optional<size_t> CHelpFile::OnlyLeaf(size_t internal_file) const {
  const size_t tree = internal_file + kInternalHeaderSize;
  if (Read(tree + kLevelsField, 2) != 1) return std::nullopt;
  return tree + kTreeHeaderSize + Read(tree + kRootPageField, 2) * Read(tree + kPageSizeField, 2);
}

// Where the directory keeps the offset of an internal file: behind its name and a NUL.
std::optional<size_t> CHelpFile::DirectoryField(std::string_view name) const {
  const auto leaf = OnlyLeaf(Read(kDirectoryField, 4));
  const std::string key = std::string(name) + '\0';
  const size_t entry = leaf ? bytes_.find(key, *leaf) : std::string::npos;
  if (entry == std::string::npos) return std::nullopt;
  return entry + key.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: number_topics input.hlp output.hlp\n", stderr);
    return EXIT_FAILURE;
  }
  CHelpFile file(ReadWholeFile(argv[1]).value_or(""));
  if (file.NumberTopics() && WriteWholeFile(argv[2], file.bytes())) return EXIT_SUCCESS;
  std::fprintf(stderr, "cannot make %s of %s\n", argv[2], argv[1]);
  return EXIT_FAILURE;
}
