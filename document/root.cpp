#include "document/root.h"

#include <algorithm>
#include <vector>

#include "document/document.h"
#include "document/document_host.h"
#include "document/outline_change.h"

CRoot::CRoot(CDocument& document) : CRootRecord(document), text_(*this) {}

CDocument& CRoot::document() const { return static_cast<CDocument&>(file()); }

CPageView& CRoot::CreateWindow(int opened_page, int shown_page) {
  auto& added = static_cast<CPageView&>(AppendView());
  added.SetPosition(opened_page, shown_page);
  // Only the other users find the window minimised.
  added.SetPlacement(0, 0, 0, 0, kWindowMinimized);
  added.style = 0;
  return added;
}

int CRoot::PageAtOffset(int offset) const { return std::max(FirstPageBeyond(offset) - 1, 0); }

std::optional<int> CRoot::FirstConstructor() const {
  for (int i = 0; i < page_count(); ++i) {
    if (page(i).kind() == PageKind::Constructor) return i;
  }
  return std::nullopt;
}

bool CRoot::RepairLineCount(int index) {
  const int stored = page(index).line_count;
  text_.RecountLines(index);
  return page(index).line_count != stored;
}

bool CRoot::HasRoomForPages(int count) const {
  if (count <= kMaxPages - page_count()) return true;
  document_host().Report(Problem::TooManyPages, {});
  return false;
}

void CRoot::InsertPages(int parent, std::span<const PageDraft> pages) {
  if (pages.empty()) return;
  const COutlineChange change(*this);
  std::vector<TextRange> ranges;
  ranges.reserve(pages.size());
  for (const PageDraft& draft : pages) ranges.push_back(draft.range);

  int index = FirstPageBeyond(ranges.front().start - 1);
  CreatePages(index, ranges);
  for (const PageDraft& draft : pages) {
    static_cast<PageFields&>(page(index)) = draft.fields;
    text_.RecountLines(index++);
  }
  text_.RecountLines(parent);
}

std::optional<int> CRoot::CreateSubPage(int parent, TextRange range, std::string_view title) {
  if (range.length > 2) range.length -= text_.LineEndLengthBefore(parent, range.end());
  if (!HasRoomForPages(1) || !text_.InsertText(parent, range.start, {&kPageMarker, 1})) return std::nullopt;

  PageDraft draft = DraftPage({range.start + 1, range.length}, title);
  if (page(parent).IsObjectTopLevelPage()) draft.fields.set_kind(PageKind::Function);
  const int index = FirstPageBeyond(range.start);
  InsertPages(parent, {&draft, 1});
  page(index).handle().SetModified(true);
  return index;
}

void CRoot::DissolvePage(int index) {
  const int parent = ParentOf(index);
  if (parent == kNoPage) return;
  const COutlineChange change(*this);
  const int marker = page(index).marker();
  DeletePages(index, 1);
  text_.RecountLines(parent);
  text_.DeleteText(parent, marker, 1);
}

PageDraft CRoot::DraftPage(TextRange range, std::string_view title) const {
  PageDraft draft{range, {}};
  draft.fields.title = title;
  draft.fields.created_by = draft.fields.modified_by = document().CurrentUser();
  draft.fields.fold_lines = kFoldLinesKnown;
  return draft;
}

void CRoot::OnDeletingPages(int first, int count) {
  for (int i = first; i < first + count; ++i) document().RememberFileOfDeletedPage(page(i));
  if (!file().keep_counts()) return;
  for (int i = view_count() - 1; i > 0; --i) {
    if (view(i).opened_page < first || view(i).opened_page >= first + count) continue;
    const int views_before = view_count();
    if (view(i).text_window()) document_host().CloseWindow(view(i));
    if (view_count() == views_before) DeleteView(i);
  }
}
