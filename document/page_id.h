// What is dragged when a page is dragged: a record that names the page, and is of use only while its document is open.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "document/document.h"
#include "krel/core/string.h"

constexpr char kPageIdFormat[] = "Quillvane Page ID Ver1.0";

struct PageId {
  static PageId Of(const CPage& page);
  // The record may be followed by padding. Nothing when the bytes are not a whole record. The place is only a claim:
  // ask the document.
  static std::optional<PageId> Parse(std::string_view bytes);
  // Long names are cut.
  CString Serialize() const;

  bool IsMacro() const { return PageKind(flags & kPageKindMask) == PageKind::Macro; }
  // False also for the same file in another running editor.
  bool IsFrom(const CDocument& document) const;

  uint8_t flags = 0;
  PagePlace place;
  uint32_t document_identity = 0;
  CString title;
  CString linked_path;
};
