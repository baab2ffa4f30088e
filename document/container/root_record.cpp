/*
 * Keeps a root's pages, their ranges and the windows that show them in step. The tree is derived
 * from the ranges: the queries compare starts with ends, and parents are remembered up to
 * known_parents_, which changes to the page list or to a single range lower again. Edits move the
 * pages behind them through one pending shift, so starts must be read with start(), not from the
 * stored field. Creating or deleting pages settles that shift at the place of the change,
 * renumbers the records, and then updates the user views and the windows.
 */
#include "document/container/root_record.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "document/container/document_file.h"
#include "document/text/segmented_buffer.h"

namespace {

constexpr CPageViewState kNewPageEntry = {.fold_state = 1};

// Gives every window of the root, and of its entry in each user view, the page indexes that `renumber` makes of its
// present ones.
void RenumberWindowPages(CRootRecord& root, const auto& renumber) {
  const auto follow = [&renumber](WindowFields& window) {
    const int shown_before = window.shown_page;
    window.opened_page = renumber(window.opened_page);
    window.shown_page = renumber(window.shown_page);
    return window.shown_page != shown_before;
  };
  for (CViewState& user : root.file().view_states()) {
    std::ranges::for_each(user.roots[root.IndexInFile()].windows, follow);
  }

  // All windows have their new indexes before the first Activate, so none is activated while
  // another still holds an old one.
  std::vector<CViewRecord*> moved;
  for (int view = 0; view < root.view_count(); ++view) {
    if (follow(root.view(view))) moved.push_back(&root.view(view));
  }
  if (!root.file().keep_counts()) return;
  for (CViewRecord* view : moved) view->Activate();
}

}  // namespace

bool FormPageTree(std::span<const TextRange> ranges, int text_length) {
  if (ranges.empty() || text_length < 0 || text_length > kMaxTextLength) return false;
  // Nothing outside the first page would be shown, or written to its file.
  if (ranges.front() != TextRange{0, text_length}) return false;
  // A stack, innermost page last. With {0, 20}, {3, 10}, {5, 4} and {14, 2} it holds 20, 13, 9
  // before the last range; 14 drops 9 and 13, and the page lies in the first one. A page that
  // starts exactly at another's end still lies in it, since its marker byte is inside.
  std::vector<int> open_ends = {text_length};  // of the pages that the next one may lie in
  int previous_start = 0;
  for (const TextRange& range : ranges.subspan(1)) {
    // No start passes text_length, so the first entry of open_ends is never popped and the stack
    // never runs empty.
    if (range.start <= previous_start || range.start > text_length || range.length < 0) return false;
    while (open_ends.back() < range.start) open_ends.pop_back();
    // Subtracting instead of adding start and length keeps a huge length from overflowing.
    if (range.length > open_ends.back() - range.start) return false;
    open_ends.push_back(range.end());
    previous_start = range.start;
  }
  return true;
}

// Looks at this page alone, not at its ancestors; NextInSameFile passes over the whole subtree of
// a page that fails here.
bool CPageRecord::IsPartOfRootFile() const {
  if (index_ == 0) return true;
  if (kind() == PageKind::Macro || kind() == PageKind::MacroFunction || (flags & kPageDisabled) != 0) return false;
  return linked_file.empty();
}

int CViewRecord::IndexInRoot() const {
  for (int index = 0; index < root_.view_count(); ++index) {
    if (&root_.view(index) == this) return index;
  }
  return -1;
}

// A page's parent is the page before it or one of that page's ancestors. Those that are passed over have ended and are
// never looked at again, so all parents together take linear time.
int CRootRecord::ParentOf(int page) const {
  for (; known_parents_ <= page; ++known_parents_) {
    CPageRecord& child = *pages_[known_parents_];
    // For page 0 this is already kNoPage. Otherwise the search climbs through parents worked out
    // in earlier rounds, which is why the loop fills them in order.
    int parent = known_parents_ - 1;
    while (parent != kNoPage && pages_[parent]->end() < child.start()) parent = pages_[parent]->parent_;
    child.parent_ = parent;
  }
  return pages_[page]->parent_;
}

bool CRootRecord::HasChildren(int page) const {
  // In pre-order a first child comes directly after its parent, so one comparison is enough.
  return page + 1 < page_count() && pages_[page + 1]->start() <= pages_[page]->end();
}

int CRootRecord::CountChildren(int page, Descendants which) const {
  const int end = SubtreeEnd(page);
  if (which == Descendants::All) return end - page - 1;
  int count = 0;
  for (int next = NextInSameFile(page + 1, end); next < end; next = NextInSameFile(next + 1, end)) ++count;
  return count;
}

int CRootRecord::NextInSameFile(int page, int end) const {
  while (page < end && !pages_[page]->IsPartOfRootFile()) page = SubtreeEnd(page);
  return page;
}

int CRootRecord::SubtreeEnd(int page) const {
  return HasChildren(page) ? FirstPageBeyond(pages_[page]->end()) : page + 1;
}

int CRootRecord::FirstPageBeyond(int offset) const {
  // The search relies on rising starts; start() includes the pending shift, so it also holds
  // between edits.
  const auto beyond =
      std::ranges::partition_point(pages_, [offset](const auto& page) { return page->start() <= offset; });
  return static_cast<int>(beyond - pages_.begin());
}

bool CRootRecord::WritesFoldLines(int /*page*/) const { return file_.header().fold_marks(); }

CPageRecord& CRootRecord::CreatePage(int index, TextRange range) {
  CreatePages(index, {&range, 1});
  return page(index);
}

void CRootRecord::CreatePages(int index, std::span<const TextRange> ranges) {
  const int count = static_cast<int>(ranges.size());
  const bool had_pages = !pages_.empty();
  std::vector<std::unique_ptr<CPageRecord>> created;
  for (const TextRange& range : ranges) {
    CPageRecord& page = *created.emplace_back(file_.NewPage(*this));
    page.unshifted_start_ = range.start;
    page.length_ = range.length;
  }
  // The new starts are final, so the new pages must stand before first_shifted_. With index 2 and
  // three pages, the boundary goes to 2 and then to 5, where the old page 2 now is.
  MoveShiftTo(index);
  pages_.insert(pages_.begin() + index, std::move_iterator(created.begin()), std::move_iterator(created.end()));
  first_shifted_ += count;
  RenumberPagesFrom(index);

  for (CViewState& user : file_.view_states()) {
    std::vector<CPageViewState>& entries = user.roots[index_].pages;
    entries.insert(entries.begin() + index, count, kNewPageEntry);
  }
  // In a root that had no pages, the windows' indexes already mean the pages now made and must not
  // move.
  if (had_pages) RenumberWindowPages(*this, [=](int page) { return page >= index ? page + count : page; });
}

void CRootRecord::DeletePages(int first, int count) {
  if (count <= 0) return;
  OnDeletingPages(first, count);

  // The records are destroyed last, when the root is whole again.
  const int end = first + count;
  // Settles the starts of the deleted pages and of those before them, so that after the erasure
  // the boundary is simply `first`.
  MoveShiftTo(end);
  const std::vector deleted(std::move_iterator(pages_.begin() + first), std::move_iterator(pages_.begin() + end));
  for (const auto& page : deleted) page->index_ = kNoPage;
  pages_.erase(pages_.begin() + first, pages_.begin() + end);
  first_shifted_ = first;
  RenumberPagesFrom(first);

  for (CViewState& user : file_.view_states()) {
    std::vector<CPageViewState>& entries = user.roots[index_].pages;
    entries.erase(entries.begin() + first, entries.begin() + end);
  }
  // The text of a page that calls a macro is not for editing.
  const int refuge = first > 0 && !page(first - 1).calls_macro() ? first - 1 : 0;
  // With first 2 and count 3, page 6 becomes 3, page 1 stays, and pages 2 to 4 give way to the
  // refuge.
  RenumberWindowPages(*this, [=](int page) { return page < first ? page : page >= end ? page - count : refuge; });
}

void CRootRecord::SetPageRange(int page, TextRange range) {
  // Takes the pending shift off, because start() adds it again.
  pages_[page]->unshifted_start_ = range.start - ShiftOf(page);
  pages_[page]->length_ = range.length;
  known_parents_ = std::min(known_parents_, page);
}

void CRootRecord::ResizePage(int page, int offset, int count) {
  // Parents are worked out from the ranges, so before any of these changes.
  ParentOf(page);
  // With starts 0, 5 and 12, three bytes inserted at offset 7 of page 1 put the boundary at page
  // 2, which then starts at 15. Pages 1 and 0 keep their starts and grow by 3.
  MoveShiftTo(std::max(FirstPageBeyond(offset), page + 1));
  shift_ += count;
  for (int grown = page; grown != kNoPage; grown = pages_[grown]->parent_) pages_[grown]->length_ += count;
  text_length += count;
}

// Moves the boundary without changing what start() returns: pages it passes going up get the shift
// added to their stored start, pages it passes going down get it taken off. When no page lacks the
// shift it is dropped, and with a shift of 0 the boundary jumps without touching a page.
void CRootRecord::MoveShiftTo(int page) {
  if (first_shifted_ == page_count()) shift_ = 0;
  if (shift_ == 0) first_shifted_ = page;
  for (; first_shifted_ < page; ++first_shifted_) pages_[first_shifted_]->unshifted_start_ += shift_;
  for (; first_shifted_ > page; --first_shifted_) pages_[first_shifted_ - 1]->unshifted_start_ -= shift_;
}

void CRootRecord::RenumberPagesFrom(int first) {
  for (int index = first; index < page_count(); ++index) pages_[index]->index_ = index;
  // A parent is found through the pages before it, so those remembered from here on may be wrong.
  known_parents_ = std::min(known_parents_, first);
}

CViewRecord& CRootRecord::CreateView(int index) {
  const bool is_first = views_.empty();
  CViewRecord& view = **views_.insert(views_.begin() + index, file_.NewView(*this));
  if (!file_.keep_counts()) return view;
  if (!is_first && current_view >= index) ++current_view;
  for (CViewState& user : file_.view_states()) {
    std::vector<CWindowViewState>& windows = user.roots[index_].windows;
    if (is_first && windows.empty()) windows.emplace_back();
  }
  return view;
}

void CRootRecord::DeleteView(int index) {
  // Held until the function returns, so the record is destroyed after the list and current_view
  // are right again.
  const std::unique_ptr<CViewRecord> view = std::move(views_[index]);
  views_.erase(views_.begin() + index);
  if (current_view == index) current_view = 0;
  // With window 3 current, deleting window 1 makes it 2. The 0 set above is never greater than an
  // index.
  if (current_view > index) --current_view;
  // All users have their own windows; only the root's first one is everybody's.
  if (!views_.empty() || !file_.keep_counts() || index_ < 0) return;
  for (CViewState& user : file_.view_states()) {
    CRootViewState& entry = user.roots[index_];
    entry.windows.clear();
    entry.current_view = 0;
  }
}
