// A root with its text, written as one string: "a{b}c" is a page with a sub-page "b". A "{" is the sub-page's marker
// byte, and a "}" takes no room.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "document/container/document_file.h"
#include "document/text/root_text.h"

// Turns a braced string into a root with pages and back, so that a test can state both as plain
// strings. The braces must balance.
class CBracedText {
 public:
  explicit CBracedText(std::string_view braced) {
    std::string bytes;
    std::vector<TextRange> ranges(1);
    std::vector<size_t> open = {0};
    // The added "}" closes the root's own page. "a{b}c" becomes the four bytes "a bc" with the
    // ranges {0, 4} and {2, 1}.
    for (const char byte : std::string(braced) + '}') {
      if (byte == '}') {
        ranges[open.back()].length = Length(bytes) - ranges[open.back()].start;
        open.pop_back();
        continue;
      }
      bytes += byte == '{' ? ' ' : byte;
      if (byte != '{') continue;
      open.push_back(ranges.size());
      // The marker is already in the bytes, so the page starts behind it.
      ranges.push_back({Length(bytes), 0});
    }
    root.CreatePages(0, ranges);
    root.text_length = Length(bytes);
    size_t taken = 0;
    EXPECT_TRUE(text.Load([&](std::span<char> room) {
      taken += bytes.copy(room.data(), room.size(), taken);
      return true;
    }));
  }

  std::string ToString() const {
    std::string braced = text.GetString({0, text.length()}).str();
    std::vector<int> closings(braced.size() + 1);
    for (int page = 1; page < root.page_count(); ++page) {
      braced[root.page(page).marker()] = '{';
      ++closings[root.page(page).end()];
    }
    // Going backwards keeps the smaller offsets valid while braces are inserted.
    for (int offset = text.length(); offset >= 0; --offset) braced.insert(offset, closings[offset], '}');
    return braced;
  }

  // The order of these members matters: the root lives in the file, and the text refers to the
  // root.
  CDocumentFile file;
  CRootRecord& root = file.AppendRoot();
  CRootText text{root};
};
