/*
 * Turns the bytes of a container into ContainerContents. The signature decides the way; then the
 * header, the packed index block, the packed user state block and the text chains are read in the
 * order they lie in the file, each step starting where the one before left the position. A block
 * is unpacked into memory and the same stream is pointed at it, so the Transfer functions work on
 * blocks as they do on the file. ReadHeader fills counts_, which sizes the later steps, and
 * FindChains fills chains_, without which ReadText fails.
 */
#include "document/container/container_reader.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "document/container/old_format.h"

namespace {

// Only these first characters of the signatures are significant.
constexpr std::string_view kContainerMark = kSignature.substr(0, 5);
constexpr std::string_view kUnfinishedMark = kUnfinishedSignature.substr(0, 7);

// The reading stream of the Transfer functions, from the file's position to `end`.
class CFieldReader {
 public:
  CFieldReader(CBinaryFile& file, int end) : file_(file), end_(end), string_room_(end - file.Tell()) {}

  template <typename Field>
  void Byte(Field& field) {
    field = static_cast<Field>(file_.ReadByte());
  }
  template <typename Field>
  void Short(Field& field) {
    // The cast through int16_t extends the sign: a stored 0xFFFF becomes -1 in a wider field, not
    // 65535.
    field = static_cast<Field>(static_cast<int16_t>(file_.ReadWord()));
  }
  template <typename Field>
  void Long(Field& field) {
    field = static_cast<Field>(file_.ReadLong());
  }
  void Bytes(std::span<uint8_t> field) { file_.ReadBytes(field.data(), static_cast<int>(field.size())); }
  void Pad(int count) { file_.Seek(count, SeekOrigin::Current); }

  // Records do not share strings. If they could, a small block could fill the memory with copies of one.
  void Text(CString& field) {
    const uint32_t offset = file_.ReadLong();
    // Compared unsigned, an offset with its top bit set counts as too large instead of negative.
    if (offset >= static_cast<uint32_t>(end_) || file_.failed()) return file_.MarkFailed();
    field = file_.ReadStringAt(static_cast<int>(offset));
    string_room_ -= field.GetLength();
    if (string_room_ < 0) file_.MarkFailed();
  }

  // Whether so many records can follow.
  bool Holds(int count, int record_size) const {
    // Dividing the room avoids the overflow that count * record_size could run into. With 100
    // bytes left and records of 30 bytes, 3 fit and 4 do not.
    return !file_.failed() && count >= 0 && count <= (end_ - file_.Tell()) / record_size;
  }

 private:
  CBinaryFile& file_;
  int end_;
  // What the strings may still take, at first all bytes from the position to the end. If two
  // records in a block of 1000 bytes name the same string of 600, 1000 - 600 - 600 = -200 fails
  // the read.
  int string_room_;
};

// Keeps a stream in memory mode.
class CBlockScope {
 public:
  CBlockScope(CBinaryFile& file, std::span<uint8_t> block, int base) : file_(file) { file.AttachMemory(block, base); }
  CBlockScope(const CBlockScope&) = delete;
  CBlockScope& operator=(const CBlockScope&) = delete;
  ~CBlockScope() { file_.DetachMemory(); }

 private:
  CBinaryFile& file_;
};

bool ReadWindows(CFieldReader& fields, int count, std::vector<WindowFields>& windows) {
  // The check has to come before the resize, so that a false count costs no memory.
  if (!fields.Holds(count, kWindowRecordSize)) return false;
  windows.resize(count);
  for (WindowFields& window : windows) TransferWindow(fields, window);
  return true;
}

bool ReadRootChildren(CFieldReader& fields, const RootCounts& counts, int version, RootContents& root) {
  const int page_size = version == kFirstVersion ? kFirstPageRecordSize : kPageRecordSize;
  if (counts.pages < 1 || !fields.Holds(counts.pages, page_size)) return false;
  root.pages.resize(counts.pages);
  root.ranges.resize(counts.pages);
  for (int page = 0; page < counts.pages; ++page) {
    TransferPage(fields, root.pages[page], root.ranges[page], version, page == 0);
  }
  // In this version the linked file and its time stand in the root's record, while the rest of the
  // program looks for them in the first page. The page exists, because a count below 1 was refused
  // above.
  if (version == kRootFileVersion) {
    root.pages.front().linked_file = root.fields.old_linked_file;
    root.pages.front().file_time = root.fields.old_file_time;
  }

  // Holds tests the stream's state first, so a failure among the pages, such as a bad string
  // offset, ends the read here.
  if (!ReadWindows(fields, counts.windows, root.windows) || !fields.Holds(counts.items, kRootItemSize)) return false;
  root.fields.items.resize(counts.items);
  for (CRootItemRecord& item : root.fields.items) TransferRootItem(fields, item);
  return true;
}

bool ReadViewState(CFieldReader& fields, const std::vector<RootContents>& roots, CViewState& view) {
  const int root_count = static_cast<int>(roots.size());
  TransferViewHead(fields, view);
  // The number of entries is not stored: there is one for each root of the index, and later one
  // for each of its pages. Only the window counts come from the block.
  if (!fields.Holds(root_count, kRootEntrySize)) return false;
  view.roots.resize(root_count);
  std::vector<int> window_counts(root_count);
  for (int root = 0; root < root_count; ++root) TransferRootEntry(fields, view.roots[root], window_counts[root]);

  for (int root = 0; root < root_count; ++root) {
    const int page_count = static_cast<int>(roots[root].pages.size());
    if (!fields.Holds(page_count, kPageEntrySize)) return false;
    CRootViewState& entry = view.roots[root];
    entry.pages.resize(page_count);
    for (CPageViewState& page : entry.pages) TransferPageEntry(fields, page);
    if (!ReadWindows(fields, window_counts[root], entry.windows)) return false;
  }
  return true;
}

}  // namespace

ContainerResult CContainerReader::Read(ContainerContents& contents) {
  const CString signature = ReadSignature();
  if (signature.view().starts_with(kUnfinishedMark)) return ContainerResult::Unfinished;

  bool whole = false;
  if (signature.view().starts_with(kContainerMark)) {
    const int version = static_cast<int16_t>(file_.ReadWord());
    contents.header.version = version;
    // The alias passes whatever its value, since ReadHeader turns it into kFirstVersion.
    if (version > kFormatVersion && version != kFirstVersionAlias) return ContainerResult::NewerVersion;
    whole = ReadHeader(contents.header) && ReadIndex(contents) && ReadViewStates(contents) && FindChains(contents);
  } else if (IsOldFormat(file_)) {
    whole = ImportOldFormat(file_, contents);
  } else if (!HasContainerLayout()) {
    // A read error also ends up here. It must not be reported as NotContainer, which would let the
    // caller take the file as plain text.
    return file_.failed() ? ContainerResult::CannotOpen : ContainerResult::NotContainer;
  }
  // A container layout behind a foreign signature leaves `whole` false and so counts as damaged.
  // The order also keeps HasSoundPages away from half-filled contents.
  if (!whole || !HasSoundPages(contents)) return ContainerResult::Damaged;
  RepairShownState(contents);
  return ContainerResult::Ok;
}

std::optional<CString> CContainerReader::ReadTitle() {
  CDocumentHeader header;
  // Stops behind the header, with no test of the version or the blocks, so a title does not mean
  // that the container can be read.
  if (!ReadSignature().view().starts_with(kContainerMark) || !ReadHeader(header)) return std::nullopt;
  return header.title;
}

bool CContainerReader::ReadText(int root, const CDocumentFile::TextSink& sink) {
  return root >= 0 && root < std::ssize(chains_) && WalkChain(chains_[root], sink);
}

CString CContainerReader::ReadSignature() {
  // ReadHeader and WalkChain measure against this size, so the signature has to be read before
  // anything else. A file of 3 bytes gives a signature of 3, which cannot match a mark of 5.
  file_size_ = file_.Size();
  CString signature(std::clamp(file_size_, 0, Length(kSignature)), '\0');
  file_.Seek(0);
  file_.ReadBytes(signature.data(), signature.GetLength());
  return signature;
}

// Tells a container whose signature is damaged from a text, which holds no such bytes.
bool CContainerReader::HasContainerLayout() {
  if (file_size_ < kHeaderSize) return false;
  file_.Seek(Length(kSignature));
  const int version = file_.ReadWord();
  const bool known = (version >= kFirstVersion && version <= kFormatVersion) || version == kFirstVersionAlias;
  return known && file_.ReadLong() == kHeaderSize;
}

// Leaves the file at the index block.
bool CContainerReader::ReadHeader(CDocumentHeader& header) {
  file_.Seek(Length(kSignature));
  CFieldReader fields(file_, file_size_);
  TransferHeader(fields, header, counts_);
  if (header.version == kFirstVersionAlias) header.version = kFirstVersion;
  // The strings were fetched by their offsets, which leaves the position behind the fixed fields.
  // Stepping over their encoded sizes leads to the index block.
  for (const auto text : kHeaderStrings) fields.Pad(CBinaryFile::EncodedSize(header.*text));
  return !file_.failed() && counts_.user_views >= 0;
}

// The block is allocated only when the file does hold that much.
std::optional<std::vector<uint8_t>> CContainerReader::Unpack(int size) {
  const int start = file_.Tell();
  if (size < 0 || size > kMaxBlockSize || file_.SkipPacked(size) != StreamResult::Ok) return std::nullopt;
  std::vector<uint8_t> block(size);
  file_.Seek(start);
  if (file_.ReadPacked(block.data(), size) != StreamResult::Ok) return std::nullopt;
  return block;
}

bool CContainerReader::ReadIndex(ContainerContents& contents) {
  const int base = file_.Tell();
  auto block = Unpack(counts_.index_size);
  if (!block) return false;
  // Declared after the block, so that the stream lets go of the memory before the vector frees it.
  // String offsets in the index count from the start of the file, hence the base.
  const CBlockScope scope(file_, *block, base);
  CFieldReader fields(file_, base + counts_.index_size);

  if (!fields.Holds(counts_.roots, kRootRecordSize)) return false;
  contents.roots.resize(counts_.roots);
  std::vector<RootCounts> counts(counts_.roots);
  for (int root = 0; root < counts_.roots; ++root) TransferRoot(fields, contents.roots[root].fields, counts[root]);
  // The records of all roots lie together, followed by the children of the first root, then those
  // of the second, so this takes a second loop.
  for (int root = 0; root < counts_.roots; ++root) {
    if (!ReadRootChildren(fields, counts[root], contents.header.version, contents.roots[root])) return false;
  }
  // The document items are not read, only their room is checked. The call also catches a failed
  // read in the last root's items.
  return fields.Holds(contents.header.document_item_count, kDocumentItemSize);
}

bool CContainerReader::ReadViewStates(ContainerContents& contents) {
  if (counts_.user_state_size == 0) return true;
  auto block = Unpack(counts_.user_state_size);
  if (!block) return false;
  const CBlockScope scope(file_, *block, 0);
  CFieldReader fields(file_, counts_.user_state_size);

  for (int view = 0; view < counts_.user_views; ++view) {
    // Asking for a head each time stops a false number of views as soon as the block runs out.
    if (!fields.Holds(1, kViewHeadSize)) return false;
    if (!ReadViewState(fields, contents.roots, contents.view_states.emplace_back())) return false;
  }
  return !file_.failed();
}

bool CContainerReader::FindChains(const ContainerContents& contents) {
  if (!contents.header.texts_in_container) return true;
  return std::ranges::all_of(contents.roots, [this](const RootContents& root) {
    // The file stores no chain offsets: a chain begins where the one before it ends. Walking a
    // chain is therefore both its check and the way to the next.
    chains_.push_back({file_.Tell(), root.fields.text_length});
    return root.fields.text_length >= 0 && WalkChain(chains_.back(), {});
  });
}

// Leaves the file behind the chain. Without a sink, the bytes are skipped unread.
bool CContainerReader::WalkChain(const Chain& chain, const CDocumentFile::TextSink& sink) {
  CString piece;
  int missing = chain.text_length;
  // Kept in 64 bits, because a size field can hold up to 4 GB and the sum must not wrap before it
  // is compared with the file size.
  int64_t chunk_end = chain.offset;
  file_.Seek(chain.offset);
  for (;;) {
    const uint32_t used = file_.ReadLong();
    const uint32_t size = file_.ReadLong();
    chunk_end += int64_t{kChunkHeadSize} + size;
    if (file_.failed() || used > size || chunk_end > file_size_) return false;
    if (size == 0) return missing == 0;

    // Bytes beyond the text's length are passed over. For a length of 10 and chunks that use 6 and
    // 7 bytes, 6 and then 4 are taken, and `missing` is 0 when the end mark comes.
    const int wanted = std::min(static_cast<int>(used), missing);
    missing -= wanted;
    if (sink && wanted > 0) {
      piece.Resize(wanted);
      if (file_.ReadBytes(piece.data(), wanted) != StreamResult::Ok) return false;
      sink(piece);
    }
    // A read stops after the wanted bytes, so the unused rest of a chunk has to be skipped to
    // reach the next head.
    if (!sink || wanted < static_cast<int>(size)) file_.Seek(static_cast<int>(chunk_end));
  }
}
