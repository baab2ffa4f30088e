/*
 * Holds a piece of a page's text together with the pages inside it, for copying and pasting. A
 * block is taken from a root or parsed from bytes, and its page ranges count from the start of its
 * own text. Paste first has CopiesFor prepare a copy and put every question to the user, and only
 * then does InsertBlock touch the root, text first and page records after. InsertUnchanged goes
 * straight to that last step.
 */
#include "document/page_block.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>

#include "document/document.h"
#include "document/document_host.h"
#include "document/files/bindings.h"
#include "document/files/paths.h"
#include "document/fixed_fields.h"
#include "document/macros/call_losses.h"
#include "document/macros/macro_names.h"
#include "document/outline_change.h"
#include "krel/core/file_system.h"

namespace {

// The format is a header, one record for the range and one for each page, two kinds of record that nothing uses, and
// the text. All numbers are little-endian.
constexpr int kHeaderSize = 20;
// The numbers take 33 bytes, which leaves 512 for the two name fields of 256 each.
constexpr int kPageRecordSize = 545;
// Records of the two spare kinds are only stepped over when Parse works out where the text starts;
// Serialize writes none.
constexpr int kLongSpareRecordSize = 260;
constexpr int kShortSpareRecordSize = 4;

// The order and widths of the fields must stay the same as in ReadRecord, and their sum equal to
// kPageRecordSize.
void WriteRecord(CFieldWriter& out, const PageDraft& page) {
  const PageFields& fields = page.fields;
  out.Number(fields.flags, 1);
  out.Number(page.range.start, 4);
  out.Number(page.range.length, 4);
  out.Name(fields.title);
  out.Number(fields.line_count, 4);
  out.Number(fields.shortcut, 2);
  out.Number(fields.fold_state, 2);
  out.Number(fields.created_by, 2);
  out.Number(fields.modified_by, 2);
  out.Name(fields.linked_file);
  out.Number(fields.top_line, 4);
  out.Number(fields.left_column, 4);
  out.Number(fields.caret_column, 2);
  out.Number(fields.caret_row, 2);
}

// Nothing for a record that reaches beyond the text.
std::optional<PageDraft> ReadRecord(std::string_view record, uint32_t text_length) {
  CFieldReader in(record);
  PageFields fields;
  fields.flags = static_cast<uint8_t>(in.Number(1));
  const uint32_t start = in.Number(4);
  const uint32_t length = in.Number(4);
  const auto title = in.Name();
  in.Skip(4);  // the lines are counted anew
  fields.shortcut = in.Number(2);
  fields.fold_state = static_cast<uint8_t>(in.Number(2));
  fields.created_by = static_cast<int>(in.Number(2));
  fields.modified_by = static_cast<int>(in.Number(2));
  // The format has no room for the forms of fold lines: the page is one of this editor's, with lines of their own.
  fields.fold_lines = kFoldLinesKnown;
  const auto linked_file = in.Name();
  // The start is tested first, so the subtraction cannot wrap around. In a text of 100, a page
  // that starts at 90 may be at most 10 long; adding start and length instead could overflow.
  if (!title || !linked_file || start > text_length || length > text_length - start) return std::nullopt;
  fields.title = *title;
  fields.linked_file = *linked_file;
  return PageDraft{{static_cast<int>(start), static_cast<int>(length)}, std::move(fields)};
}

bool Nest(const std::vector<PageDraft>& pages, int text_length) {
  // The whole text leads as the outermost range. The tree is formed on a copy, and only whether it
  // could be formed is used.
  std::vector<TextRange> ranges{{0, text_length}};
  for (const PageDraft& page : pages) ranges.push_back(page.range);
  return FormPageTree(ranges, text_length);
}

// Makes new pages of copies, which have been neither shown nor written yet. A second macro of a name would hide the
// first, so it becomes a plain page, and so calls it: not as a page that called it where it came from.
std::vector<PageDraft> AsCopies(std::vector<PageDraft> pages, const CDocument& document) {
  if (pages.empty()) return pages;
  std::unordered_set<std::string> macros;
  document.ForEachPage([&](const CPage& page) {
    if (page.IsMacro()) macros.insert(MacroKey(page.title));
  });
  for (PageDraft& page : pages) {
    PageFields& fields = page.fields;
    // The insertion fails when the name is taken by the document or by an earlier page of the
    // block. Of two macros "Sig" that are new to the document, the first stays a macro and the
    // second becomes text.
    if (fields.kind() == PageKind::Macro && !macros.insert(MacroKey(fields.title)).second) {
      fields.set_kind(PageKind::Text);
      // MayBecomeCalls passes over pages that are marked as callers, so with the marks left on,
      // the user would not be asked about this one.
      fields.flags &= ~(kPageCallsMacro | kPageCallsVariable);
    }
    fields.file_time = 0;
    fields.file_stamp.reset();
    fields.ShowFromTop();
  }
  return pages;
}

bool InsertBlock(CRoot& root, int page, int offset, std::string_view text, std::vector<PageDraft> pages) {
  const int count = static_cast<int>(pages.size());
  // Room for the records is checked before the text goes in, or the text could end up in the root
  // without its pages.
  if (!root.HasRoomForPages(count) || !root.text().InsertText(page, offset, text)) return false;
  if (count > 0) {
    // The bracket covers the records and their files, so the macro states are worked out once,
    // with all the new pages in place. Text without pages needs none.
    const COutlineChange change(root);
    // Taken before the records go in, so it is the index that the first new page will get: with 3
    // and two new pages, the loop below handles 3 and 4.
    const int first = root.FirstPageBeyond(offset);
    for (PageDraft& draft : pages) draft.range.start += offset;
    root.InsertPages(page, pages);
    for (int i = first; i < first + count; ++i) {
      root.page(i).modified = true;
      root.document().RecallFileOfPastedPage(root.page(i));
    }
  }
  root.page(page).handle().SetModified(true);
  return true;
}

}  // namespace

CPageBlock::CPageBlock(const CRoot& root, int page, TextRange range)
    : whole_{{0, range.length}, root.page(page)}, text_(root.text().GetString(range)) {
  const RangeMeasure measure = root.text().MeasureRange(page, range);
  whole_.fields.line_count = measure.lines;
  first_page_ = measure.first_page;
  for (int i = first_page_; i < first_page_ + measure.pages; ++i) {
    const CPage& inside = root.page(i);
    // Positions become relative to the block: a page at 120 in a range that starts at 100 is kept
    // at 20, and InsertBlock adds the new offset.
    pages_.push_back({{inside.start() - range.start, inside.length()}, inside});
  }
}

std::optional<CPageBlock> CPageBlock::Parse(std::string_view bytes) {
  if (bytes.size() < kHeaderSize) return std::nullopt;
  CFieldReader header(bytes);
  header.Skip(2);
  // The counts are held in 64 bits, so the sum for text_start cannot overflow, even with the
  // largest 32-bit counts, before the limits are checked.
  const uint64_t records = header.Number(4);
  const uint64_t long_spares = header.Number(4);
  const uint64_t short_spares = header.Number(4);
  const uint32_t text_length = header.Number(4);
  const uint64_t text_start = kHeaderSize + records * kPageRecordSize + long_spares * kLongSpareRecordSize +
                              short_spares * kShortSpareRecordSize;
  // The range has a record of its own, so there is at least one even without pages.
  if (records < 1 || records > kMaxPages || text_length > kMaxTextLength) return std::nullopt;
  // This also covers the records, which lie before the text. Bytes after the text are ignored.
  if (text_start + text_length > bytes.size()) return std::nullopt;

  CPageBlock block;
  block.first_page_ = static_cast<int16_t>(header.Number(2));
  // Record 0 is the range and the others are its pages, so three records make a block of two
  // pages.
  for (size_t i = 0; i < records; ++i) {
    auto record = ReadRecord(bytes.substr(kHeaderSize + i * kPageRecordSize), text_length);
    if (!record) return std::nullopt;
    (i == 0 ? block.whole_ : block.pages_.emplace_back()) = std::move(*record);
  }
  if (!Nest(block.pages_, static_cast<int>(text_length))) return std::nullopt;
  block.text_ = bytes.substr(static_cast<size_t>(text_start), text_length);
  return block;
}

std::optional<CString> CPageBlock::Serialize() const {
  // A name that is cut would bind the pasted page to another file.
  for (const PageDraft& page : pages_) {
    if (page.fields.linked_file.GetLength() >= kNameFieldSize) return std::nullopt;
  }
  CFieldWriter out;
  out.Number(0, 2);
  out.Number(page_count() + 1, 4);
  out.Number(0, 4);
  out.Number(0, 4);
  out.Number(text_.GetLength(), 4);
  out.Number(first_page_, 2);
  WriteRecord(out, whole_);
  for (const PageDraft& page : pages_) WriteRecord(out, page);
  return out.FinishWith(text_);
}

// Works on a copy, so the block stays as it was and can be pasted again. AsCopies must come first,
// because the questions depend on which pages are still macros. A single refusal yields nothing,
// with the document untouched.
std::optional<CPageBlock> CPageBlock::CopiesFor(const CRoot& root, int page) const {
  CPageBlock copies = *this;
  copies.pages_ = AsCopies(pages_, root.document());
  if (!copies.MayBecomeCalls(root.document()) || !copies.MayBringMacros(root.document()) ||
      !copies.MayLeaveFiles(root, page)) {
    return std::nullopt;
  }
  return copies;
}

bool CPageBlock::Paste(CRoot& root, int page, int offset) const {
  const std::optional<CPageBlock> copies = CopiesFor(root, page);
  return copies && copies->InsertUnchanged(root, page, offset);
}

bool CPageBlock::InsertUnchanged(CRoot& root, int page, int offset) const {
  return InsertBlock(root, page, offset, text_, pages_);
}

bool CPageBlock::HasSubPages(int index) const {
  // In pre-order, the next page lies in this one, or after it.
  return index + 1 < page_count() && pages_[index + 1].range.start <= pages_[index].range.end();
}

// A view into the block's text, sub-pages and markers included; it must not outlive the block.
std::string_view CPageBlock::OwnText(int index) const {
  const TextRange range = pages_[index].range;
  return std::string_view(text_).substr(range.start, range.length);
}

std::optional<CPageBlock::Callee> CPageBlock::CalleeOf(const CDocument& document, std::string_view title) const {
  // A variable comes before macros, as it does in SetMacroState, and has no macro text to compare.
  // The document's macro comes before one that the block brings along.
  if (FindMacroVariable(title)) return Callee{};
  if (const CPage* macro = document.handle().FindMacroPage(title)) return Callee{macro->GetMacroText()};
  for (int i = 0; i < page_count(); ++i) {
    const PageFields& macro = pages_[i].fields;
    if (macro.kind() != PageKind::Macro || !NamesMatch(macro.title, title)) continue;
    return Callee{(macro.flags & kPageDisabled) != 0 ? CString() : CString(OwnText(i))};
  }
  return std::nullopt;
}

// A page that called a macro where it came from calls its namesake here: that is how a call travels.
bool CPageBlock::MayBecomeCalls(const CDocument& document) const {
  for (int i = 0; i < page_count(); ++i) {
    const PageFields& fields = pages_[i].fields;
    if (fields.kind() == PageKind::Macro || fields.calls_macro()) continue;
    const std::optional<Callee> callee = CalleeOf(document, fields.title);
    if (!callee) continue;
    // The user is asked only when the call would cost the page some text; otherwise it becomes a
    // caller without a question.
    if (!CallCostsText(OwnText(i), HasSubPages(i), callee->macro_text)) continue;
    if (document_host().Confirm(Question::PastedPageCalls, fields.title) != Answer::Yes) return false;
  }
  return true;
}

bool CPageBlock::MayBringMacros(const CDocument& document) const {
  // The counterpart of MayBecomeCalls: there a pasted page may start to call, here a page of the
  // document may, because a pasted macro has its title.
  for (int i = 0; i < page_count(); ++i) {
    const PageFields& macro = pages_[i].fields;
    if (macro.kind() != PageKind::Macro) continue;
    const std::string_view text = (macro.flags & kPageDisabled) != 0 ? std::string_view() : OwnText(i);
    if (!PageThatACallWouldCost(document, macro.title, nullptr, text)) continue;
    if (document_host().Confirm(Question::PastedMacroCalls, macro.title) != Answer::Yes) return false;
  }
  return true;
}

CString CPageBlock::LinkedPath(const CDocument& document, int index) const {
  const CString& name = pages_[index].fields.linked_file;
  return name.empty() ? CString() : MakeAbsolutePath(name, document.folder());
}

std::optional<CString> CPageBlock::HolderOf(const CDocument& document, int index) const {
  const CString path = LinkedPath(document, index);
  if (const CPage* bound = PageBoundTo(document, path)) return bound->title;
  // Only earlier pages of the block are searched, so the first of several pages with one file
  // keeps it, and the later ones are asked about.
  for (int i = 0; i < index; ++i) {
    if (IsSameFile(LinkedPath(document, i), path)) return pages_[i].fields.title;
  }
  return std::nullopt;
}

CString CPageBlock::NewFileOf(const CRoot& root, int page, int index) const {
  const TextRange range = pages_[index].range;
  // In pre-order, the nearest page around it comes last.
  for (int i = index - 1; i >= 0; --i) {
    const TextRange outer = pages_[i].range;
    // The start has to be smaller, since a sub-page's marker comes before its text. For a page
    // from 10 to 20, one from 0 to 50 lies around it, and one from 0 to 9 does not.
    const bool around = outer.start < range.start && range.end() <= outer.end();
    if (around && !pages_[i].fields.linked_file.empty()) return LinkedPath(root.document(), i);
  }
  // With no page around it in the block that has a file, the text goes where the receiving page's
  // text is kept.
  const CPage* file_page = root.page(page).handle().FilePage();
  return file_page ? file_page->LinkedPath() : CString();
}

bool CPageBlock::MayLeaveFiles(const CRoot& root, int page) {
  for (int i = 0; i < page_count(); ++i) {
    const CString path = LinkedPath(root.document(), i);
    // A name that came from another folder may mean the document here, which its text would go over.
    if (IsSameFile(path, root.document().full_name())) {
      document_host().Report(Problem::FileIsTheDocument, path);
      return false;
    }
    const std::optional<CString> holder = path.empty() ? std::nullopt : HolderOf(root.document(), i);
    if (!holder) continue;
    PageFields& fields = pages_[i].fields;
    const CString new_file = NewFileOf(root, page, i);
    if (document_host().ConfirmLeavingFile({fields.title, path, *holder, new_file}) != Answer::Yes) return false;
    // Changes only the copy, so a later refusal loses nothing. Once cleared, this page no longer
    // counts as a holder or as the file of pages inside it.
    fields.linked_file.Clear();
  }
  return true;
}
