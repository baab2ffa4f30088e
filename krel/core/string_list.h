// Ordered lists of texts, each with an integer value. An operation on a bad index changes nothing.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "krel/core/string.h"

class CStringList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  void Clear() { items_.clear(); }
  void Assign(const CStringList& other) { items_ = other.items_; }

  // Appends an item whose value is its index, and returns that index.
  int Add(std::string_view text);
  // Inserts an item with the value 0 before `index`; Count() appends.
  bool Insert(int index, std::string_view text);
  bool Delete(int index);
  // The item keeps its place and its value.
  bool Replace(int index, std::string_view text);

  // Inserts before the first item that does not sort before the text, and returns that position. Punctuation sorts
  // before digits and digits before letters, whose case does not count. The value is the number of items that were
  // there before, so the values record the order of adding.
  int AddSorted(std::string_view text);
  void AssignSorted(const CStringList& other);

  std::optional<CString> Get(int index) const;
  // Null for a bad index. Valid until the list changes.
  const char* ItemText(int index) const;

  // These three report a bad index as an assertion.
  CPlainString GetString(int index) const;
  int GetValue(int index) const;
  void SetValue(int index, int value);

 private:
  struct Item {
    CString text;
    int value = 0;
  };

  bool Has(int index) const { return index >= 0 && index < Count(); }

  std::vector<Item> items_;
};

// A list that can only be filled in sorted order.
class CSortedStringList : public CStringList {
 private:
  using CStringList::Add;
  using CStringList::Assign;
  using CStringList::Insert;
};
