// The open documents, in the order in which they were opened, and which of them is the active one.
// A document keeps its address for as long as it is open; its index changes when an earlier one is closed.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "document/document.h"

constexpr int kNoDocument = -1;
// As the index of a root or of a window record: whichever is the current one.
constexpr int kCurrent = -1;

class CDocumentList {
 public:
  int count() const { return static_cast<int>(documents_.size()); }
  bool empty() const { return documents_.empty(); }
  bool Has(int index) const { return index >= 0 && index < count(); }
  CDocument& operator[](int index) const { return *documents_[index]; }
  auto begin() const { return documents_.begin(); }
  auto end() const { return documents_.end(); }

  // May be null.
  CDocument* active() const { return active_; }
  void set_active(CDocument* document) { active_ = document; }

  // kNoDocument for null, and for a document that is not in the list.
  int IndexOf(const CDocument* document) const;
  // The same for a document that must be in the list: anything else is fatal.
  int GetModuleIndex(const CDocument& document) const;
  // By its full name, in any case. Null when it is not open.
  CDocument* FindByPath(std::string_view path) const;

  CDocument& Add(std::unique_ptr<CDocument> document);
  // Deletes the document, whose windows must be gone.
  void Remove(const CDocument& document);

 private:
  std::vector<std::unique_ptr<CDocument>> documents_;
  CDocument* active_ = nullptr;
};

// By default, the window record that the document shows when it is activated. Null when there is no such record.
CPageView* ViewOf(const CDocument& document, int root = kCurrent, int view = kCurrent);
