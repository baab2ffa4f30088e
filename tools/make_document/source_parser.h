// Reads the source text of a document into plain data. README.md describes the text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "document/container/document_header.h"
#include "document/container/page_record.h"
#include "tools/make_document/document_source.h"

struct SourcePage {
  PageFields fields;
  TextRange range;
};

struct SourceRoot {
  CString text;
  CString base_object;
  std::vector<SourcePage> pages;  // in pre-order
};

struct SourceDocument {
  CDocumentHeader header;
  std::vector<SourceRoot> roots;
};

// Fills `document`, or returns the first mistake.
std::optional<SourceError> ParseSource(std::string_view source, std::string_view folder, SourceDocument& document);
