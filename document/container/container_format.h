// The layout of a container, for its reader and its writer.
//
//   header            94 bytes
//   header strings    nine
//   index block       packed: all root records; each root's pages, windows and items; document items; their strings
//   user-state block  packed: for each user a head, all root entries, and each root's page and window entries
//   text chains       one for each root: chunks of [used][size][bytes], then [0][0]
//
// Integers are little-endian. A record refers to a string by the file offset that it would have if its block were
// stored unpacked.
//
// Each record is spelled out once, as a Transfer function over a stream that either reads or writes the fields named.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "document/container/document_header.h"
#include "document/container/root_record.h"
#include "document/container/view_state.h"

constexpr std::string_view kSignature = "QVANE   ";
constexpr std::string_view kUnfinishedSignature{"QVANECR\0", 8};

constexpr int kFirstVersion = 90;     // its page records are shorter
constexpr int kRootFileVersion = 95;  // the first with linked files; that of page 0 is in the root record
constexpr int kFirstVersionAlias = 7817;

constexpr int kHeaderSize = 94;
constexpr int kRootRecordSize = 34;
constexpr int kPageRecordSize = 50;
constexpr int kFirstPageRecordSize = 42;
constexpr int kWindowRecordSize = 24;
constexpr int kRootItemSize = 41;
constexpr int kDocumentItemSize = 40;
constexpr int kViewHeadSize = 22;
constexpr int kRootEntrySize = 12;
constexpr int kPageEntrySize = 20;
constexpr int kChunkHeadSize = 8;
constexpr int kMaxChunkSize = 8192;
// Room for millions of pages, and far from where offsets overflow.
constexpr int kMaxBlockSize = 0x10000000;

constexpr std::array kHeaderStrings = {&CDocumentHeader::file_name,
                                       &CDocumentHeader::title,
                                       &CDocumentHeader::subject,
                                       &CDocumentHeader::author,
                                       &CDocumentHeader::comment,
                                       &CDocumentHeader::keywords,
                                       &CDocumentHeader::configuration_file,
                                       &CDocumentHeader::user_names,
                                       &CDocumentHeader::reserved_text};

// The numbers that a file needs and that, in memory, follow from the records.
struct HeaderCounts {
  int roots = 0;
  int index_size = 0;
  int user_views = 0;
  int user_state_size = 0;
};

struct RootCounts {
  int pages = 0;
  int windows = 0;
  int items = 0;
};

// From the byte after the signature.
void TransferHeader(auto& stream, auto& header, HeaderCounts& counts) {
  stream.Short(header.version);
  for (const auto text : kHeaderStrings) stream.Text(header.*text);
  stream.Long(header.creation_time);
  stream.Long(header.save_time);
  stream.Long(header.user_value);
  stream.Long(header.print_time);
  stream.Short(counts.roots);
  stream.Short(header.current_root);
  stream.Long(counts.index_size);
  stream.Long(header.placement_scale);
  stream.Byte(header.reserved_flag);
  stream.Byte(header.texts_in_container);
  stream.Short(header.document_item_count);
  stream.Short(counts.user_views);
  stream.Byte(header.object_document);
  stream.Byte(header.reserved_byte);
  stream.Long(counts.user_state_size);
  stream.Byte(header.options);
  stream.Bytes(header.user_bytes);
}

void TransferRoot(auto& stream, auto& root, RootCounts& counts) {
  stream.Short(root.reserved);
  stream.Text(root.base_object);
  stream.Text(root.old_linked_file);
  stream.Long(root.text_length);
  stream.Long(root.old_file_time);
  stream.Short(counts.pages);
  stream.Short(counts.windows);
  stream.Short(root.current_view);
  stream.Short(counts.items);
  stream.Bytes(root.user_bytes);
}

void TransferPagePosition(auto& stream, auto& page) {
  stream.Long(page.top_line);
  stream.Long(page.left_column);
  stream.Short(page.caret_column);
  stream.Short(page.caret_row);
}

void TransferPage(auto& stream, auto& page, TextRange& range, int version, bool is_first_page) {
  stream.Byte(page.flags);
  stream.Long(range.start);
  stream.Long(range.length);
  stream.Long(page.line_count);
  TransferPagePosition(stream, page);
  stream.Text(page.title);
  stream.Long(page.shortcut);
  stream.Byte(page.fold_state);
  stream.Short(page.created_by);
  stream.Short(page.modified_by);
  stream.Byte(page.fold_lines);
  if (version == kFirstVersion) return stream.Pad(3);
  if (version > kRootFileVersion || (version == kRootFileVersion && !is_first_page)) {
    stream.Long(page.file_time);
    stream.Text(page.linked_file);
  } else {
    stream.Pad(8);
  }
  stream.Byte(page.language);
  stream.Bytes(page.user_bytes);
}

// A window record, and a user's window entry.
void TransferWindow(auto& stream, auto& window) {
  stream.Short(window.opened_page);
  stream.Short(window.shown_page);
  stream.Short(window.left);
  stream.Short(window.top);
  stream.Short(window.width);
  stream.Short(window.height);
  stream.Long(window.style);
  stream.Short(window.minimized_x);
  stream.Short(window.minimized_y);
  stream.Byte(window.restore_maximized);
  stream.Bytes(window.reserved);
}

void TransferRootItem(auto& stream, auto& item) {
  stream.Byte(item.kind);
  stream.Text(item.first_text);
  stream.Text(item.second_text);
  stream.Bytes(item.bytes);
}

void TransferViewHead(auto& stream, auto& view) {
  stream.Long(view.save_time);
  stream.Long(view.user_value);
  stream.Long(view.print_time);
  stream.Short(view.current_root);
  stream.Bytes(view.user_bytes);
  stream.Pad(1);
}

void TransferRootEntry(auto& stream, auto& entry, int& window_count) {
  stream.Short(window_count);
  stream.Short(entry.current_view);
  stream.Bytes(entry.user_bytes);
}

void TransferPageEntry(auto& stream, auto& entry) {
  TransferPagePosition(stream, entry);
  stream.Long(entry.shortcut);
  stream.Byte(entry.fold_state);
  stream.Bytes(entry.user_bytes);
  stream.Pad(1);
}
