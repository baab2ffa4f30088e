// The pages visited last, to go back to. Documents and roots are remembered by name, since they come and go.
#pragma once

#include <deque>
#include <optional>

#include "shell/document_list.h"

struct PageAddress {
  int document = kNoDocument;
  PagePlace place;

  bool operator==(const PageAddress&) const = default;
};

class CPageHistory {
 public:
  static constexpr int kCapacity = 16;

  explicit CPageHistory(const CDocumentList& documents) : documents_(documents) {}

  // False when the visit repeats the last one.
  bool Push(const CPage& page);
  // Drops the page being left, and returns the latest earlier one that still exists.
  std::optional<PageAddress> Back();

 private:
  struct Entry {
    CString file_name;
    CString root_name;
    CString title;
    int page = 0;
  };

  std::optional<PageAddress> Find(const Entry& entry) const;

  const CDocumentList& documents_;
  std::deque<Entry> entries_;
};
