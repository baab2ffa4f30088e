// What a job prints: lines of pages, in the order in which they come on paper.
#pragma once

#include <optional>
#include <vector>

#include "document/document.h"

// What the user asked to have printed.
struct PrintSubject {
  // The page's whole document, or only its root: the setting Print.Scope decides when the job starts.
  static PrintSubject Around(const CPage& page) { return {page, std::nullopt}; }
  // Both include the sub-pages.
  static PrintSubject Page(const CPage& page) { return {page, page.range()}; }
  static PrintSubject Selection(const CPage& page, TextRange range) { return {page, range}; }

  const CPage& page;
  std::optional<TextRange> range;
};

// Consecutive lines of a page's own text; at least one.
struct PageLines {
  const CPage* page = nullptr;
  int offset = 0;  // where the first of them starts
  int count = 0;
};

// A page that calls a macro or a macro variable is left out, unless it is the one that was asked for.
std::vector<PageLines> LinesOfDocument(const CDocument& document);
std::vector<PageLines> LinesOfRoot(const CRoot& root);
// The lines that the range touches, followed by the sub-pages that it holds.
std::vector<PageLines> LinesOfRange(const CPage& page, TextRange range);
