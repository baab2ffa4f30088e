#include "shell/document_list.h"

#include <algorithm>
#include <utility>

#include "krel/core/file_system.h"
#include "shell/main_window.h"

int CDocumentList::IndexOf(const CDocument* document) const {
  const auto found = std::ranges::find(documents_, document, &std::unique_ptr<CDocument>::get);
  return found == documents_.end() ? kNoDocument : static_cast<int>(found - documents_.begin());
}

int CDocumentList::GetModuleIndex(const CDocument& document) const {
  const int index = IndexOf(&document);
  if (index == kNoDocument) RaiseError("GetModuleIndex");
  return index;
}

CDocument* CDocumentList::FindByPath(std::string_view path) const {
  for (const auto& document : documents_) {
    if (!document->file_name().empty() && IsSameFile(document->full_name(), path)) return document.get();
  }
  return nullptr;
}

CDocument& CDocumentList::Add(std::unique_ptr<CDocument> document) {
  return *documents_.emplace_back(std::move(document));
}

void CDocumentList::Remove(const CDocument& document) {
  if (active_ == &document) active_ = nullptr;
  const auto entry = documents_.begin() + GetModuleIndex(document);
  // Deleted last, when the list is whole again.
  const std::unique_ptr<CDocument> leaving = std::move(*entry);
  documents_.erase(entry);
}

CPageView* ViewOf(const CDocument& document, int root, int view) {
  if (root == kCurrent) root = document.header().current_root;
  if (root < 0 || root >= document.root_count()) return nullptr;
  const CRoot& owner = document.root(root);
  if (view == kCurrent) view = std::max(owner.current_view, 0);
  return view >= 0 && view < owner.view_count() ? &owner.view(view) : nullptr;
}
