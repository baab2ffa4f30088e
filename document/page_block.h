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

  // Inserts the text and its pages into a page, and marks them all as modified. The new pages have never read their
  // linked files, and a macro whose name is taken becomes a plain page. False when the root cannot hold the block: the
  // user has been told, and nothing has changed.
  bool Paste(CRoot& root, int page, int offset) const;
  // The same for pages that are being moved, and so stay what they are.
  bool InsertUnchanged(CRoot& root, int page, int offset) const;

 private:
  CPageBlock() = default;

  PageDraft whole_;               // the range itself, with the fields of the page that it was taken from
  std::vector<PageDraft> pages_;  // in pre-order; their ranges count from the start of the text
  int first_page_ = 0;            // the index that the first of them had in its root
  CString text_;
};
