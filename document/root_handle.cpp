#include "document/root_handle.h"

#include "document/document.h"
#include "document/document_host.h"
#include "document/outline_change.h"

namespace {

constexpr int kDocumentImage = 0;
constexpr int kObjectDocumentImage = 1;
constexpr int kFirstKindImage = 2;

}  // namespace

CTextWindow* CRootHandle::GetTextWindow() const {
  return root_.view_count() > 0 ? root_.view(0).text_window() : nullptr;
}

std::optional<int> CRootHandle::GetWindowIndexOfPage(int page, SearchParents search) const {
  for (; page != kNoPage; page = root_.ParentOf(page)) {
    for (int i = 0; i < root_.view_count(); ++i) {
      if (root_.view(i).opened_page == page) return i;
    }
    if (search == SearchParents::No) return std::nullopt;
  }
  if (root_.view_count() == 0) return std::nullopt;
  return 0;
}

int CRootHandle::PageImage(int window) const {
  if (window == 0) return root_.file().header().object_document ? kObjectDocumentImage : kDocumentImage;
  return kFirstKindImage + static_cast<int>(root_.page(root_.view(window).shown_page).kind());
}

std::optional<int> CRootHandle::FindPageByTitle(std::string_view title, MatchCase match_case) const {
  for (int i = 0; i < root_.page_count(); ++i) {
    const CString& other = root_.page(i).title;
    if (match_case == MatchCase::Yes ? other == title : other.EqualsNoCase(title)) return i;
  }
  return std::nullopt;
}

CPage* CRootHandle::FindMacroPage(std::string_view name) const { return root_.document().handle().FindMacroPage(name); }

bool CRootHandle::HasPlainChild(int page) const { return NextPlainPage(page + 1, root_.SubtreeEnd(page)).has_value(); }

std::optional<int> CRootHandle::NextPlainPage(int from, int end) const {
  while (from < end && root_.page(from).handle().IsLinkPage()) from = root_.SubtreeEnd(from);
  if (from >= end) return std::nullopt;
  return from;
}

int CRootHandle::CountVisibleDescendants(int page) const {
  const int end = root_.SubtreeEnd(page);
  int count = 0;
  for (auto next = NextPlainPage(page + 1, end); next; next = NextPlainPage(*next + 1, end)) ++count;
  return count;
}

DeleteResult CRootHandle::DeletePage(int page, Ask ask) const { return root_.page(page).handle().Delete(ask); }

int CRootHandle::DeleteSubPages(int page) const {
  const int count = root_.CountChildren(page);
  if (count == 0) return 0;
  const COutlineChange change(root_);
  // From the last one, so that those which are still to go are not renumbered each time.
  while (root_.HasChildren(page)) DeletePage(root_.text().LastChildBefore(page, root_.page(page).end()), Ask::No);
  return count;
}

DeleteResult CRootHandle::DeleteSelectedPages(int page, TextRange range, Ask ask) const {
  if (range.length == 0) return DeleteResult::Done;
  std::optional<COutlineChange> change;
  if (root_.FirstPageBeyond(range.end()) > root_.FirstPageBeyond(range.start)) {
    if (ask == Ask::Yes) {
      const Answer answer = document_host().Confirm(Question::DeleteSelectedPages, {});
      if (answer != Answer::Yes) return DeleteResultOf(answer);
    }
    change.emplace(root_);
  }
  root_.text().DeleteText(page, range.start, range.length);
  root_.page(page).handle().SetModified(true);
  return DeleteResult::Done;
}
