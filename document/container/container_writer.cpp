/*
 * Works out the exact size of each block from the document's records, builds header, index and
 * user state in memory, and writes them to the new file, the last two packed, with the text chains
 * behind them. The constructor puts down the unfinished signature; WriteRecords, one WriteText for
 * each root when the container holds the texts, and Commit have to follow in this order. A
 * WriteRecords or WriteText out of turn marks the stream failed, and Commit then refuses. The size
 * functions and the write functions must agree, because a block is allocated at the computed size
 * before it is filled.
 */
#include "document/container/container_writer.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "document/container/container_format.h"

namespace {

// The writing stream of the Transfer functions. The strings go to an area of their own, in the order they are met.
class CFieldWriter {
 public:
  CFieldWriter(CBinaryFile& file, int string_area) : file_(file), string_position_(string_area) {}

  void Byte(uint8_t field) { file_.WriteByte(field); }
  // A caret cell far outside its window does not fit.
  void Short(int field) { file_.WriteWord(std::clamp(field, int{INT16_MIN}, int{INT16_MAX})); }
  // Has its own overload because the clamp above would cut an unsigned 40000 down to 32767.
  void Short(uint16_t field) { file_.WriteWord(field); }
  void Long(uint32_t field) { file_.WriteLong(field); }
  void Bytes(std::span<const uint8_t> field) { file_.WriteBytes(field.data(), static_cast<int>(field.size())); }
  void Pad(int count) {
    for (int i = 0; i < count; ++i) file_.WriteByte(0);
  }
  void Text(std::string_view field) {
    // The record receives only the string's offset. The string itself goes to the area, and the
    // position then returns to the record for its next field.
    file_.WriteLong(string_position_);
    const int position = file_.Tell();
    file_.Seek(string_position_);
    file_.WriteString(field);
    string_position_ = file_.Tell();
    file_.Seek(position);
  }

 private:
  CBinaryFile& file_;
  int string_position_;
};

int HeaderSize(const CDocumentHeader& header) {
  int size = kHeaderSize;
  for (const auto text : kHeaderStrings) size += CBinaryFile::EncodedSize(header.*text);
  return size;
}

// The bytes that a root's records take in the index block, without their strings.
int64_t RecordsSize(const CRootRecord& root) {
  // The page size is that of kFormatVersion, the only version WriteRootChildren writes.
  return kRootRecordSize + kPageRecordSize * root.page_count() + kWindowRecordSize * root.view_count() +
         kRootItemSize * std::ssize(root.items);
}

// Has to count every string that the Transfer functions pass to Text for a root, its pages and its
// items. One left out would push the last strings past the end of the block.
int64_t StringAreaSize(const CRootRecord& root) {
  int64_t size = 0;
  const auto add = [&size](std::string_view first, std::string_view second) {
    size += CBinaryFile::EncodedSize(first) + CBinaryFile::EncodedSize(second);
  };
  add(root.base_object, root.old_linked_file);
  for (int page = 0; page < root.page_count(); ++page) add(root.page(page).title, root.page(page).linked_file);
  for (const CRootItemRecord& item : root.items) add(item.first_text, item.second_text);
  return size;
}

int64_t SumOverRoots(const CDocumentFile& document, int64_t (*size_of)(const CRootRecord&)) {
  // Summed in 64 bits, so that WriteRecords can compare a huge total with the limit before it is
  // narrowed to int.
  int64_t sum = 0;
  for (int root = 0; root < document.root_count(); ++root) sum += size_of(document.root(root));
  return sum;
}

int64_t ViewStatesSize(const CDocumentFile& document) {
  int64_t size = 0;
  for (const CViewState& view : document.view_states()) {
    size += kViewHeadSize;
    for (const CRootViewState& root : view.roots) {
      size += kRootEntrySize + kPageEntrySize * std::ssize(root.pages) + kWindowRecordSize * std::ssize(root.windows);
    }
  }
  return size;
}

// A file that could not be opened again must not take the place of one that can.
bool FitsTheFormat(const CDocumentFile& document) {
  for (int index = 0; index < document.root_count(); ++index) {
    const CRootRecord& root = document.root(index);
    // The reader refuses a root without a page, so such a root is not written either.
    if (root.page_count() < 1 || std::max(root.page_count(), root.view_count()) > INT16_MAX) return false;
    std::vector<TextRange> ranges(root.page_count());
    for (int page = 0; page < root.page_count(); ++page) ranges[page] = root.page(page).range();
    if (!FormPageTree(ranges, root.text_length)) return false;
  }
  return document.root_count() <= INT16_MAX && std::ssize(document.view_states()) <= INT16_MAX;
}

void WriteRootChildren(CFieldWriter& fields, const CRootRecord& root) {
  for (int page = 0; page < root.page_count(); ++page) {
    // TransferPage takes the range as a variable of its own, which reading fills. Here it gets a
    // copy, and the page keeps its range.
    TextRange range = root.page(page).range();
    TransferPage(fields, root.page(page), range, kFormatVersion, page == 0);
  }
  for (int view = 0; view < root.view_count(); ++view) TransferWindow(fields, root.view(view));
  for (const CRootItemRecord& item : root.items) TransferRootItem(fields, item);
}

// Each root's record is followed by its children's in the string area, but not among the records.
void WriteIndex(CBinaryFile& file, const CDocumentFile& document, int string_area) {
  CFieldWriter fields(file, string_area);
  const int base = file.Tell();
  // The children start behind the whole array of root records. If a record took 100 bytes, 3 roots
  // at base 1000 would have theirs at 1000, 1100 and 1200, and the first child would stand at
  // 1300.
  int children = base + kRootRecordSize * document.root_count();
  for (int index = 0; index < document.root_count(); ++index) {
    const CRootRecord& root = document.root(index);
    RootCounts counts = {root.page_count(), root.view_count(), static_cast<int>(root.items.size())};
    file.Seek(base + kRootRecordSize * index);
    TransferRoot(fields, root, counts);
    file.Seek(children);
    WriteRootChildren(fields, root);
    children = file.Tell();
  }
}

void WriteViewStates(CBinaryFile& file, const CDocumentFile& document) {
  // ViewStatesSize leaves no room for strings, so the area's offset of 0 is only a filler. A Text
  // field in these records would overwrite the start of the block.
  CFieldWriter fields(file, 0);
  for (const CViewState& view : document.view_states()) {
    TransferViewHead(fields, view);
    for (const CRootViewState& root : view.roots) {
      int window_count = static_cast<int>(root.windows.size());
      TransferRootEntry(fields, root, window_count);
    }
    // A second pass over the same roots, because ReadViewState expects the entries of all roots
    // before the first page entry.
    for (const CRootViewState& root : view.roots) {
      for (const CPageViewState& page : root.pages) TransferPageEntry(fields, page);
      for (const CWindowViewState& window : root.windows) TransferWindow(fields, window);
    }
  }
}

// What `write` writes to the stream, which stands at offset `base` of a block of zeros.
std::vector<uint8_t> BuildBlock(CBinaryFile& file, int base, int size, const auto& write) {
  std::vector<uint8_t> block(size);
  // Positions run from `base`, so an offset stored inside the block is counted the same way when
  // the reader attaches it at that base.
  file.AttachMemory(block, base);
  write();
  file.DetachMemory();
  return block;
}

}  // namespace

// The document is held by reference and read again by the later calls, so it must outlive the
// writer and keep its roots and text lengths until Commit.
CContainerWriter::CContainerWriter(const CDocumentFile& document, std::string_view target)
    : document_(document), replacement_(file_, target) {
  file_.WriteBytes(kUnfinishedSignature);
}

bool CContainerWriter::LacksTexts() const {
  // With the texts elsewhere nothing is lacking from the start: Commit needs no WriteText, and
  // WriteText fails.
  return document_.header().texts_in_container && texts_written_ < document_.root_count();
}

bool CContainerWriter::WriteRecords() {
  const CDocumentHeader& header = document_.header();
  // The document items get room behind the roots' records, but WriteIndex puts nothing there, so
  // they stay zero. The strings begin after them.
  const int64_t records_size =
      SumOverRoots(document_, RecordsSize) + int64_t{kDocumentItemSize} * header.document_item_count;
  const int64_t index_size = records_size + SumOverRoots(document_, StringAreaSize);
  const int64_t user_state_size = ViewStatesSize(document_);
  // Tested before anything is allocated or narrowed to int. A second call is refused too, as it
  // would append another set of blocks.
  if (records_written_ || std::max(index_size, user_state_size) > kMaxBlockSize || !FitsTheFormat(document_)) {
    file_.MarkFailed();
    return false;
  }
  HeaderCounts counts = {document_.root_count(), static_cast<int>(index_size),
                         static_cast<int>(document_.view_states().size()), static_cast<int>(user_state_size)};
  const int header_start = Length(kSignature);
  const int index_start = HeaderSize(header);

  const auto head = BuildBlock(file_, header_start, index_start - header_start, [&] {
    CFieldWriter fields(file_, kHeaderSize);
    TransferHeader(fields, header, counts);
  });
  const auto index = BuildBlock(file_, index_start, counts.index_size,
                                [&] { WriteIndex(file_, document_, index_start + static_cast<int>(records_size)); });
  const auto user_state = BuildBlock(file_, 0, counts.user_state_size, [&] { WriteViewStates(file_, document_); });

  // The signature is already in the file, so the head ends exactly at index_start, the offset from
  // which the index block's string offsets were reckoned.
  file_.WriteBytes(head.data(), static_cast<int>(head.size()));
  file_.WritePacked(index.data(), counts.index_size);
  file_.WritePacked(user_state.data(), counts.user_state_size);
  records_written_ = true;
  return !file_.failed();
}

void CContainerWriter::WriteText(int length, const CDocumentFile::TextSource& source) {
  // The index already holds this length, and the reader rejects a chain that yields fewer bytes.
  if (!records_written_ || !LacksTexts() || length != document_.root(texts_written_).text_length) {
    return file_.MarkFailed();
  }

  // If kMaxChunkSize were 1000, a text of 2500 bytes would become chunks of 1000, 1000 and 500. An
  // empty text gets the end mark alone.
  for (int offset = 0; offset < length && !file_.failed();) {
    const int chunk_end = std::min(offset + kMaxChunkSize, length);
    file_.WriteLong(chunk_end - offset);
    file_.WriteLong(chunk_end - offset);
    while (offset < chunk_end) {
      const std::string_view piece = source(offset).substr(0, chunk_end - offset);
      // Without progress the inner loop would not end.
      if (piece.empty()) return file_.MarkFailed();
      file_.WriteBytes(piece);
      offset += Length(piece);
    }
  }
  file_.WriteLong(0);
  file_.WriteLong(0);
  ++texts_written_;
}

bool CContainerWriter::Commit() {
  if (!records_written_ || LacksTexts() || file_.failed()) return false;
  file_.Seek(0);
  // Takes the place of the unfinished signature byte for byte, so both must have the same length.
  file_.WriteBytes(kSignature);
  return replacement_.Commit();
}
