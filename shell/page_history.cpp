#include "shell/page_history.h"

#include <utility>

bool CPageHistory::Push(const CPage& page) {
  Entry entry{page.document().file_name(), page.root().name(), page.title, page.IndexInRoot()};
  if (!entries_.empty()) {
    Entry& last = entries_.back();
    if (EqualsNoCase(last.file_name, entry.file_name) && EqualsNoCase(last.root_name, entry.root_name) &&
        EqualsNoCase(last.title, entry.title)) {
      last.page = entry.page;
      return false;
    }
  }
  if (std::ssize(entries_) == kCapacity) entries_.pop_front();
  entries_.push_back(std::move(entry));
  return true;
}

std::optional<PageAddress> CPageHistory::Back() {
  while (entries_.size() > 1) {
    entries_.pop_back();
    if (const auto address = Find(entries_.back())) return address;
  }
  return std::nullopt;
}

std::optional<PageAddress> CPageHistory::Find(const Entry& entry) const {
  for (int index = 0; index < documents_.count(); ++index) {
    const CDocument& document = documents_[index];
    if (!EqualsNoCase(document.file_name(), entry.file_name)) continue;
    for (int root = 0; root < document.root_count(); ++root) {
      const PagePlace place{root, entry.page};
      if (EqualsNoCase(document.root(root).name(), entry.root_name) && document.HasPage(place)) {
        return PageAddress{index, place};
      }
    }
  }
  return std::nullopt;
}
