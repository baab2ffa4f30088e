// A range of a root's text together with the pages inside it: what is copied, dragged and pasted. A block is always
// sound: its pages nest inside its text, each behind a marker byte.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "document/root.h"
#include "krel/core/string.h"

constexpr char kPageBlockFormat[] = "Quillvane Structurated Text Ver1.0";

class CPageBlock {
 public:
  // Takes a range of the page's text, which holds whole sub-pages only.
  CPageBlock(const CRoot& root, int page, TextRange range);
  // Reads the clipboard format, which may be followed by padding. Nothing when the bytes are not a sound block.
  static std::optional<CPageBlock> Parse(std::string_view bytes);

  // The clipboard format, text included. Long titles are cut; nothing when a linked file's name does not fit.
  std::optional<CString> Serialize() const;

  const CString& text() const { return text_; }
  // The pages inside the range, at every depth.
  int page_count() const { return static_cast<int>(pages_.size()); }

  // The block as it comes into that page: its pages are copies, which have never read their linked files, and a macro
  // whose name is taken becomes a plain page that calls it. A page that would lose text of its own as a call, a macro
  // that would make a page of the document a call at that cost, and a page whose file another one holds are asked
  // about first; a page that called a macro where it came from calls its namesake here unasked, and Yes to the file
  // unbinds the copy. Nothing after No.
  std::optional<CPageBlock> CopiesFor(const CRoot& root, int page) const;
  // CopiesFor and InsertUnchanged in one.
  bool Paste(CRoot& root, int page, int offset) const;
  // Inserts the text and its pages into a page as they are, for pages that are being moved or are copies already, and
  // marks them all as modified. False when the root cannot hold the block: the user has been told, and nothing has
  // changed.
  bool InsertUnchanged(CRoot& root, int page, int offset) const;

 private:
  CPageBlock() = default;

  // What a page of some title would call: a macro, whose text it gets, or a macro variable, which fills it.
  struct Callee {
    std::optional<CString> macro_text;  // nothing for a macro variable
  };

  // Nothing when it would call nothing.
  std::optional<Callee> CalleeOf(const CDocument& document, std::string_view title) const;
  // Whether the page at this index of pages_ holds others.
  bool HasSubPages(int index) const;
  std::string_view OwnText(int index) const;
  // Of the asking steps of CopiesFor.
  bool MayBecomeCalls(const CDocument& document) const;
  bool MayBringMacros(const CDocument& document) const;
  bool MayLeaveFiles(const CRoot& root, int page);
  // Of the page at this index of pages_, as it would be in the document; empty when it has no file.
  CString LinkedPath(const CDocument& document, int index) const;
  // The title of the page of the document, or of the block before it, that is bound to the same file.
  std::optional<CString> HolderOf(const CDocument& document, int index) const;
  // The file that the page's text goes into without its own, put into that page of the root; empty for none.
  CString NewFileOf(const CRoot& root, int page, int index) const;

  PageDraft whole_;               // the range itself, with the fields of the page that it was taken from
  std::vector<PageDraft> pages_;  // in pre-order; their ranges count from the start of the text
  int first_page_ = 0;            // the index that the first of them had in its root
  CString text_;
};
