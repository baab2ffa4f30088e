// What a container says about the document as a whole. Counts and sizes are not here: they follow from the records.
#pragma once

#include <array>
#include <cstdint>

#include "krel/core/string.h"

constexpr int kFormatVersion = 100;
constexpr int kDefaultPlacementScale = 10000;
constexpr uint32_t kNever = 0xFFFFFFFF;

// The bits of CDocumentHeader::options.
constexpr uint8_t kOptionFoldMarks = 0x01;

// The present moment as a header stores it: seconds since 1970, rounded to the nearest.
uint32_t HeaderTimeNow();

// What every user of a document has a copy of.
struct HeaderUserFields {
  uint32_t save_time = kNever;
  uint32_t print_time = kNever;
  int current_root = -1;  // a root's index; -1 only while there is no root

  // Carried from file to file.
  uint32_t user_value = 0xFFFFFFFF;
  std::array<uint8_t, 7> user_bytes{};
};

struct CDocumentHeader : HeaderUserFields {
  int version = kFormatVersion;  // of the file last read or written
  // The only field that depends on the clock: set it, and the same records always give the same bytes.
  uint32_t creation_time = HeaderTimeNow();
  bool texts_in_container = true;  // otherwise a root's text is the linked file of its first page
  bool object_document = false;
  uint8_t options = 0;
  uint32_t placement_scale = kDefaultPlacementScale;  // the screen's width or height in the window records

  CString file_name;  // without folder; empty in a document that has no container yet
  CString title;
  CString subject;
  CString author;
  CString comment;
  CString keywords;
  CString configuration_file;  // an object file that is loaded with the document
  CString user_names;          // each followed by "; ", in the order of the user views

  // Carried from file to file.
  CString reserved_text;
  uint8_t reserved_flag = 1;
  uint8_t reserved_byte = 0;
  int document_item_count = 0;

  bool fold_marks() const { return (options & kOptionFoldMarks) != 0; }
  void set_fold_marks(bool on) {
    options = static_cast<uint8_t>(on ? options | kOptionFoldMarks : options & ~kOptionFoldMarks);
  }
};
