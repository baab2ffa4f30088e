#include "krel/core/string_list.h"

#include <algorithm>
#include <utility>

#include "krel/core/assertion.h"

namespace {

constexpr char kModule[] = "strings";

int SortWeight(char c) {
  constexpr int kDigits = 256;
  constexpr int kLetters = 512;
  const int code = static_cast<unsigned char>(ToUpper(c));
  if (IsLetter(c)) return code + kLetters;
  return IsDigit(c) ? code + kDigits : code;
}

bool SortsBefore(std::string_view a, std::string_view b) {
  return std::ranges::lexicographical_compare(a, b, {}, SortWeight, SortWeight);
}

}  // namespace

int CStringList::Add(std::string_view text) {
  const int index = Count();
  items_.push_back({text, index});
  return index;
}

bool CStringList::Insert(int index, std::string_view text) {
  if (index < 0 || index > Count()) return false;
  items_.insert(items_.begin() + index, Item{text});
  return true;
}

bool CStringList::Delete(int index) {
  if (!Has(index)) return false;
  items_.erase(items_.begin() + index);
  return true;
}

bool CStringList::Replace(int index, std::string_view text) {
  if (!Has(index)) return false;
  items_[index].text = text;
  return true;
}

int CStringList::AddSorted(std::string_view text) {
  const auto next = std::ranges::find_if(items_, [text](const Item& item) { return !SortsBefore(item.text, text); });
  const auto added = items_.insert(next, Item{text, Count()});
  return static_cast<int>(added - items_.begin());
}

void CStringList::AssignSorted(const CStringList& other) {
  CStringList sorted;
  for (const Item& item : other.items_) sorted.AddSorted(item.text);
  items_ = std::move(sorted.items_);
}

std::optional<CString> CStringList::Get(int index) const {
  if (!Has(index)) return std::nullopt;
  return items_[index].text;
}

const char* CStringList::ItemText(int index) const { return Has(index) ? items_[index].text.c_str() : nullptr; }

CPlainString CStringList::GetString(int index) const {
  return Assert(Has(index), kModule, "Invalid index") ? items_[index].text : CPlainString();
}

int CStringList::GetValue(int index) const { return Assert(Has(index), kModule) ? items_[index].value : 0; }

void CStringList::SetValue(int index, int value) {
  if (Assert(Has(index), kModule)) items_[index].value = value;
}
