// Loading and editing a root's text, and the lookups between offsets and pages.

#include "document/text/root_text.h"

#include "document/container/document_file.h"
#include "document/document_host.h"
#include "krel/core/assertion.h"

namespace {

constexpr char kModule[] = "text";

// Gives false so that a caller can report and fail in one expression.
bool Refuse() {
  document_host().Report(Problem::TextTooLarge, {});
  return false;
}

}  // namespace

void CRootText::AddObserver(CTextObserver& observer) { observers_.push_back(&observer); }

void CRootText::RemoveObserver(CTextObserver& observer) { std::erase(observers_, &observer); }

bool CRootText::Load() {
  // The chain comes in pieces, so `offset` gathers their lengths. LoadWith has already made room
  // for all of them.
  return LoadWith([this] {
    int offset = 0;
    return root_.file().ReadText(root_.IndexInFile(), [&](std::string_view piece) {
      buffer_.WriteBytes(offset, piece);
      offset += Length(piece);
    });
  });
}

bool CRootText::Load(const Filler& fill) {
  return LoadWith([&] { return Fill({0, length()}, fill); });
}

bool CRootText::LoadWith(const std::function<bool()>& fill_buffer) {
  buffer_ = CSegmentedBuffer(SegmentSizeForFileSize(root_.text_length));
  // Room for a part of the text counts as failure too. The buffer is then empty while the pages
  // still describe their text, which is why IsEditable also looks at length().
  if (buffer_.MakeRoom(0, root_.text_length) != root_.text_length || !fill_buffer()) {
    buffer_ = CSegmentedBuffer();
    return false;
  }
  // Waits for the whole text, and tells no observer.
  for (int page = 0; page < root_.page_count(); ++page) RecountLines(page);
  return true;
}

void CRootText::WriteChain() const {
  root_.file().WriteText(length(), [this](int offset) { return buffer_.ByteAt(offset); });
}

bool CRootText::Fill(TextRange gap, const Filler& fill) {
  // The buffer lies in segments, so one gap may take several calls of `fill`, each for the bytes
  // up to a segment's or the gap's end.
  for (int offset = gap.start; offset < gap.end();) {
    const std::span<char> room = buffer_.RoomAt(offset);
    const int count = std::min(static_cast<int>(room.size()), gap.end() - offset);
    if (!fill(room.first(count))) return false;
    offset += count;
  }
  return true;
}

// Subtracting from the limit keeps a huge `growth` from overflowing; a negative one passes.
bool CRootText::CheckRoomFor(int64_t growth) const { return growth <= kMaxTextLength - length() || Refuse(); }

bool CRootText::InsertText(int page, int offset, std::string_view text) {
  return InsertGap(page, offset, Length(text), [&text](std::span<char> room) {
    // Each call copies what fits and drops it from `text`, so the next call goes on behind it.
    text.remove_prefix(text.copy(room.data(), room.size()));
    return true;
  });
}

bool CRootText::InsertGap(int page, int offset, int count, const Filler& fill) {
  if (!Assert(count >= 0 && IsEditable(page, offset), kModule, "InsertText outside the page's own text")) return false;
  if (count == 0) return true;
  // Has to be counted before the buffer changes. An "x" put between CR and LF turns one line end
  // into two, so `lines` becomes 2 - 1 = 1.
  const int old_lines = CountLinesTouching(page, {offset, 0});
  if (buffer_.MakeRoom(offset, count) == 0) return Refuse();
  if (!Fill({offset, count}, fill)) {
    // The pages have not been resized yet, so taking the gap out of the buffer restores
    // everything.
    buffer_.DeleteBytes(offset, count);
    return false;
  }
  // The count below finds its way by the page ranges, so they must fit the new text first.
  root_.ResizePage(page, offset, count);
  Publish({page, offset, count, CountLinesTouching(page, {offset, count}) - old_lines});
  return true;
}

void CRootText::DeleteText(int page, int offset, int count) {
  if (count <= 0) return;
  // Only the two ends are tested: whole sub-pages may lie between them, but neither end may be
  // inside one.
  const bool is_own = IsEditable(page, offset) && IsEditable(page, offset + count);
  if (!Assert(is_own, kModule, "DeleteText outside the page's own text")) return;

  const int old_lines = CountLinesTouching(page, {offset, count});
  // Looked up while the offsets are still the old ones. If sub-page 1 holds page 2, and page 3
  // follows, a range around sub-page 1 gives 1 and 3: two records go.
  const int first_page = PageIndexAfter(page, offset);
  root_.DeletePages(first_page, PageIndexAfter(page, offset + count) - first_page);
  buffer_.DeleteBytes(offset, count);
  root_.ResizePage(page, offset, -count);
  Publish({page, offset, -count, CountLinesTouching(page, {offset, 0}) - old_lines});
}

bool CRootText::ReplaceText(int page, TextRange range, std::string_view text) {
  // Inserting comes first because it can fail. A position at the range's start stays there either way.
  if (!InsertText(page, range.start, text)) return false;
  // The insertion has pushed the old text back: replacing {10, 3} by "ab" inserts at 10 and
  // deletes three bytes at 12. Observers hear of two changes.
  DeleteText(page, range.start + Length(text), range.length);
  return true;
}

void CRootText::PutByte(int page, int offset, char value) {
  // IsEditable also admits a sub-page's marker and the page's end, where no byte of its own text
  // stands to be overwritten.
  const bool is_own = IsEditable(page, offset) && offset < OwnTextEnd(page, offset);
  if (!Assert(is_own, kModule, "PutByte outside the page's own text")) return;
  const int old_lines = CountLinesTouching(page, {offset, 1});
  buffer_.PutByte(offset, value);
  Publish({page, offset, 0, CountLinesTouching(page, {offset, 1}) - old_lines});
}

void CRootText::RecountLines(int page) { root_.page(page).line_count = CountPageLines(page); }

// An edit anywhere else would tear the page tree.
bool CRootText::IsEditable(int page, int offset) const {
  if (page < 0 || page >= root_.page_count()) return false;
  const TextRange range = root_.page(page).range();
  if (offset < range.start || offset > range.end() || offset > length()) return false;
  // An offset on a marker passes, since that sub-page does not begin before it; what is inserted
  // there lands in front of the marker.
  const int child = LastChildBefore(page, offset);
  return child == kNoPage || root_.page(child).end() <= offset;
}

// With one more byte on either side, since an edit can join or part a CR and an LF.
int CRootText::CountLinesTouching(int page, TextRange range) const {
  // Stays within the piece around the range's start. For {10, 3} inside a piece this counts over
  // bytes 9 to 13.
  const int start = std::max(range.start - 1, OwnTextAround(page, range.start).start);
  return CountLines(page, {start, range.end() + 1 - start});
}

void CRootText::Publish(const TextChange& change) {
  // The record comes first, so that observers read the new count. They must not add or remove
  // observers meanwhile, as the loop runs over the vector itself.
  root_.page(change.page).line_count += change.lines;
  for (CTextObserver* observer : observers_) observer->OnTextChanged(change);
}

int CRootText::PageAt(int offset) const {
  // The last page to start at or before the offset may have ended already; then one of the pages
  // around it holds the byte, or none does.
  int page = root_.FirstPageBeyond(offset) - 1;
  while (page != kNoPage && root_.page(page).end() <= offset) page = root_.ParentOf(page);
  return page;
}

int CRootText::ChildPageAt(int page, int offset) const {
  // With `offset` + 1, a marker right at the offset counts as before it.
  const int child = LastChildBefore(page, offset + 1);
  return child != kNoPage && offset < root_.page(child).end() ? child : kNoPage;
}

int CRootText::NextChildPage(int page, int offset) const {
  if (!root_.HasChildren(page)) return kNoPage;
  const int next = PageIndexAfter(page, offset);
  // The next page in order may lie behind this one and belong to a page further out.
  return next < root_.page_count() && root_.page(next).start() <= root_.page(page).end() ? next : kNoPage;
}

int CRootText::LastChildBefore(int page, int offset) const {
  if (!root_.HasChildren(page)) return kNoPage;
  // Cutting the offset at the page's end keeps pages behind it out. The page found may be nested
  // deeper, so the loop climbs until its parent is `page`.
  int child = root_.FirstPageBeyond(std::min(offset, root_.page(page).end())) - 1;
  if (child <= page) return kNoPage;
  while (root_.ParentOf(child) > page) child = root_.ParentOf(child);
  return child;
}

int CRootText::PageIndexAfter(int page, int offset) const { return std::max(root_.FirstPageBeyond(offset), page + 1); }

TextRange CRootText::OwnTextAround(int page, int offset) const {
  const int child = LastChildBefore(page, offset);
  const int start = child == kNoPage ? root_.page(page).start() : root_.page(child).end();
  // Searches from the piece's start: an offset inside a sub-page could otherwise find a page
  // nested in that one.
  return {start, OwnTextEnd(page, start) - start};
}

int CRootText::OwnTextEnd(int page, int offset) const {
  const int child = NextChildPage(page, offset);
  return child == kNoPage ? root_.page(page).end() : root_.page(child).marker();
}

std::optional<TextRange> CRootText::NextOwnText(int page, TextRange piece) const {
  const int child = NextChildPage(page, piece.end());
  if (child == kNoPage) return std::nullopt;
  // Between sub-pages that touch, the piece is empty but still returned, so a walk goes on past
  // it.
  const int start = root_.page(child).end();
  return TextRange{start, OwnTextEnd(page, start) - start};
}

// An offset inside a sub-page gives the piece behind that.
TextRange CRootText::OwnTextFrom(int page, int offset) const {
  const TextRange piece = OwnTextAround(page, offset);
  // With a sub-page from marker 5 to end 9 in a page that ends at 20, offset 7 gives {9, 11} and
  // offset 12 gives {12, 8}.
  const int start = std::clamp(offset, piece.start, piece.end());
  return {start, piece.end() - start};
}
