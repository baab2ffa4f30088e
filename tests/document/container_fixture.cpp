/*
 * Builds the bytes of sample containers in the current and the older format. Records refer to
 * strings by offset, so the place of a string area is computed from the sizes of the records in
 * front of it. Index and user state are built unpacked, then packed and put between the header's
 * strings and the text chains.
 */
#include "tests/document/container_fixture.h"

#include <algorithm>

namespace {

// Collects the strings of a block, and gives their offsets.
class CStringArea {
 public:
  explicit CStringArea(int offset) : offset_(offset) {}

  // Returns the offset of the length byte in front of the text, counted from the same origin as
  // the constructor's offset.
  int Add(std::string_view text) {
    const int offset = offset_ + bytes_.size();
    bytes_.String(text);
    return offset;
  }
  const std::string& str() const { return bytes_.str(); }

 private:
  int offset_;
  CBytes bytes_;
};

void AddWindow(CBytes& out, int opened_page, int shown_page) {
  out.Word(opened_page).Word(shown_page).Word(-100).Word(200).Word(3000).Word(4000).Long(0x30000000);
  out.Word(-5).Word(6).Byte(1).Zeros(3);
}

std::string IndexBlock(const SampleContainer& sample, int base) {
  const bool short_pages = sample.version == 90 || sample.version == 7817;
  // The strings follow 2 roots, 4 pages, 3 windows, 41 bytes of items and 40 zeros. With long
  // pages that is 68 + 200 + 72 + 41 + 40 = 421 bytes after the base. A field added to a record
  // must be counted here too.
  CStringArea strings(base + 2 * 34 + 4 * (short_pages ? 42 : 50) + 3 * 24 + 41 + 40);
  CBytes roots;
  CBytes children;
  const auto add_page = [&](int flags, int start, int length, int lines, const char* title, const char* file) {
    children.Byte(flags).Long(start).Long(length).Long(lines).Long(11).Long(12).Word(13).Word(-14);
    children.Long(strings.Add(title)).Long(0x11F1).Byte(1).Word(1).Word(0).Byte(0xE0);
    // Added for short pages as well, though they hold no offset to it.
    const int file_offset = strings.Add(file);
    if (short_pages) {
      children.Raw("???");
    } else {
      children.Long(0x22B473C5).Long(file_offset).Byte(7).Raw("pq");
    }
  };

  roots.Word(0xABCD).Long(strings.Add("Base"));
  roots.Long(strings.Add("root.c")).Long(13).Long(0x11112222).Word(3).Word(2).Word(1).Word(1).Raw("12345678");
  add_page(0x00, sample.first_page_start, sample.first_page_length, 1, "Top", "top.c");
  add_page(0x34, sample.sub_page_start, sample.sub_page_length, 1, "Sub", "sub.c");
  add_page(0x48, 10, 0, 0, "$Date", "");
  AddWindow(children, 0, 0);
  AddWindow(children, 1, sample.shown_page);
  children.Byte(9).Long(strings.Add("item"));
  children.Long(strings.Add("value")).Raw(std::string(32, 'i'));

  roots.Word(0).Long(strings.Add(""));
  roots.Long(strings.Add("")).Long(5).Long(0).Word(1).Word(1).Word(0).Word(0).Zeros(8);
  add_page(0x00, 0, 5, 0, "Other", "");
  AddWindow(children, 0, 0);

  children.Zeros(40);
  return roots.str() + children.str() + strings.str();
}

std::string UserStateBlock(const SampleContainer& sample) {
  CBytes out;
  const auto add_page = [&out](int top_line) {
    out.Long(top_line).Long(22).Word(23).Word(24).Long(0x1070).Byte(0).Raw("uv").Zeros(1);
  };
  out.Long(901).Long(902).Long(903).Word(0).Raw("annas..").Zeros(1);
  out.Word(1).Word(0).Raw("87654321");
  out.Word(1).Word(0).Zeros(8);
  // Three pages and a window for the first root, then one page and one window for the second, in
  // the order of the index.
  for (const int top_line : {31, 32, 33}) add_page(top_line);
  AddWindow(out, 0, sample.shown_page);
  add_page(34);
  AddWindow(out, 0, 0);
  return out.str();
}

}  // namespace

CBytes& CBytes::Raw(std::string_view bytes) {
  bytes_ += bytes;
  return *this;
}

// Lengths up to 254 take one byte. From 255 on, a byte 255 and a word follow each other: 300
// letters begin with FF 2C 01. The word cannot hold more than 65535.
CBytes& CBytes::String(std::string_view text) {
  const int length = static_cast<int>(text.size());
  return (length < 255 ? Byte(length) : Byte(255).Word(length)).Raw(text);
}

// A run of 2 to 31 zeros becomes the one byte 256 - n, so 40 zeros give E1 F7, for 31 and 9. Other
// bytes from 0xE0 up get an 0xE0 in front, or they would read as runs.
CBytes& CBytes::Packed(std::string_view block) {
  while (!block.empty()) {
    // In a block of nothing but zeros the search finds no end, and the block's size bounds the
    // run.
    const int zeros = static_cast<int>(std::min({block.find_first_not_of('\0'), block.size(), size_t{31}}));
    if (static_cast<uint8_t>(block[0]) >= 0xE0) Byte(0xE0);
    Byte(zeros > 1 ? 256 - zeros : block[0]);
    block.remove_prefix(std::max(zeros, 1));
  }
  return *this;
}

std::string SampleContainer::Bytes() const {
  const std::string comment(300, 'c');
  CBytes out;
  out.Raw("QVANE   ").Word(version);
  // The header takes 94 bytes, and its strings come right behind it.
  CStringArea strings(94);
  for (const char* text :
       {"sample.qv", "Title", "Subject", "Author", comment.c_str(), "Keys", "own.qvo", "anna; ", "8"}) {
    out.Long(strings.Add(text));
  }
  // The offsets in the index count unpacked bytes, though the block is stored packed.
  const std::string index = IndexBlock(*this, 94 + static_cast<int>(strings.str().size()));
  const std::string user_state = UserStateBlock(*this);
  out.Long(801).Long(802).Long(803).Long(804).Word(2).Word(1).Long(std::ssize(index)).Long(7777).Byte(5).Byte(1);
  out.Word(1).Word(1).Byte(0).Byte(6).Long(std::ssize(user_state)).Byte(0x81).Raw("per-usr");
  return out.Raw(strings.str()).Packed(index).Packed(user_state).Raw(chains).str();
}

std::string OldFormatSample(int text_length) {
  CBytes out;
  out.Word(0).Raw("....").Byte(2).Raw("QUILL VANE 1.0  ").Word(7226).Raw(".").Raw("......");
  out.String("old.txt").Long(text_length).Long(0x22B473C5).Long(4).Word(2);
  // first_byte counts from 1, and own_length leaves out the sub-pages. "Outer" has 8 bytes of its
  // own and 5 of "Inner", 13 in all; "Old" has 20 + 13 + 7 = 40.
  const auto add_page = [&out](int first_byte, int own_length, const char* title) {
    out.Long(first_byte).Long(own_length).Long(1).Word(2).Word(3).Word(4).Word(5).String(title).String("dropped");
  };
  add_page(1, 20, "Old");
  add_page(6, 8, "Outer");
  add_page(10, 5, "Inner");
  add_page(25, 7, "Beside");
  return out.str();
}
