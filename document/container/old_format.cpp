/*
 * Recognizes a document of the older format by its fixed head and turns its pages into the
 * contents of a container with one root. Both entry points seek to absolute offsets, so neither
 * depends on where the other left the file, but the import does not look at the signature again. A
 * size beyond the limit marks the file as failed, which is tested once after the page loop. The
 * page lengths are made to include sub-pages only when all pages are read.
 */
#include "document/container/old_format.h"

#include <cstdint>
#include <string_view>

#include "document/text/segmented_buffer.h"

namespace {

constexpr int kHeadSize = 26;
constexpr int kUnusedBytesAfterHead = 6;
constexpr std::string_view kOldSignature = "QUILL VANE 1.0  ";
constexpr int kOldSignatureKind = 2;
constexpr int kOldCheckValue = 7226;

// On the default scale of 10000 this is a window an eighth in from the left and top, half the
// screen wide and high.
constexpr WindowFields kImportedWindow = {.left = 1250,
                                          .top = 1250,
                                          .width = 5000,
                                          .height = 5000,
                                          .style = kWindowVisible | kWindowMaximized,
                                          .restore_maximized = true};

// The limit is tested on the unsigned value, so a huge number cannot turn into a negative int.
int ReadSize(CBinaryFile& file) {
  const uint32_t size = file.ReadLong();
  if (size <= kMaxTextLength) return static_cast<int>(size);
  file.MarkFailed();
  return 0;
}

void ReadPage(CBinaryFile& file, RootContents& root) {
  const int start = ReadSize(file) - 1;
  root.ranges.push_back({start, ReadSize(file)});
  PageFields& page = root.pages.emplace_back();
  page.line_count = static_cast<int>(file.ReadLong());
  page.top_line = file.ReadWord();
  page.left_column = file.ReadWord();
  // The cast keeps the sign: 0xFFFF is -1, not 65535.
  page.caret_column = static_cast<int16_t>(file.ReadWord());
  page.caret_row = static_cast<int16_t>(file.ReadWord());
  page.title = file.ReadNewString();
  file.ReadNewString();
}

// The stored lengths leave the sub-pages out. Going backwards, each page takes in the whole pages that start within
// what it has so far.
bool UpdateLengths(std::vector<TextRange>& ranges) {
  std::vector<TextRange> parentless;  // the nearest one last
  for (auto page = ranges.rbegin(); page != ranges.rend(); ++page) {
    // The end is taken anew after each addition. With {0, 10}, {5, 4} and {12, 2}, the first page
    // grows to 14 and only then reaches the page at 12, which makes it 16.
    for (; !parentless.empty() && parentless.back().start <= page->end(); parentless.pop_back()) {
      page->length += parentless.back().length;
      if (page->length > kMaxTextLength) return false;
    }
    parentless.push_back(*page);
  }
  return true;
}

}  // namespace

bool IsOldFormat(CBinaryFile& file) {
  // The reads below end at byte 25 (6 + 1 + 16 + 2), within this size.
  if (file.Size() < kHeadSize) return false;
  file.Seek(0);
  if (file.ReadWord() != 0) return false;
  file.Seek(6);
  if (file.ReadByte() != kOldSignatureKind) return false;
  CString signature(Length(kOldSignature), '\0');
  file.ReadBytes(signature.data(), signature.GetLength());
  return signature == kOldSignature && file.ReadWord() == kOldCheckValue;
}

bool ImportOldFormat(CBinaryFile& file, ContainerContents& contents) {
  contents.header.texts_in_container = false;
  RootContents& root = contents.roots.emplace_back();

  file.Seek(kHeadSize + kUnusedBytesAfterHead);
  const CString text_file = file.ReadNewString();
  root.fields.text_length = ReadSize(file);
  const uint32_t text_file_time = file.ReadLong();
  const int page_count = ReadSize(file);
  root.windows.emplace_back(kImportedWindow).shown_page = file.ReadWord();
  if (page_count < 1 || page_count > kMaxPages) return false;

  for (int page = 0; page < page_count && !file.failed(); ++page) ReadPage(file, root);
  if (file.failed()) return false;
  // Both values precede the pages in the file, so they wait in locals until there is a first page.
  root.pages.front().linked_file = text_file;
  root.pages.front().file_time = text_file_time;
  return UpdateLengths(root.ranges);
}
