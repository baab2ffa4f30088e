// The system's clipboard. What is copied goes there twice: as a page block, which keeps its sub-pages, and as plain
// text for other programs. Nothing here shows a message.
#pragma once

#include <optional>

#include "document/page_block.h"
#include "krel/windows/window.h"

enum class ClipboardError { None = 0, System = 1, NothingToPaste = 2, NoBlock = 3 };

// What the clipboard held: a page block, or else a text.
struct ClipboardContents {
  std::optional<CPageBlock> block;  // as the clipboard held it, until it is made the copies that come into a page
  CString plain_text;

  int length() const { return block ? block->text().GetLength() : plain_text.GetLength(); }
  // Makes the block the copies that come into that page (see CPageBlock::CopiesFor), which may ask the user first.
  // False after No.
  bool ComeInto(const CRoot& root, int page);
  // Of contents that have come into that page. False when the root cannot hold them: the user has been told, and
  // nothing has changed.
  bool InsertInto(CRoot& root, int page, int offset) const;
};

class CClipboard {
 public:
  // The owner needs its window only by the time of the first copy.
  explicit CClipboard(const CWindow& owner);

  // When no block can be built, the clipboard keeps what it has.
  bool Copy(const CRoot& root, int page, TextRange range);
  bool CanPaste();
  // Never empty. A block that is not sound counts as absent.
  std::optional<ClipboardContents> Paste();

  UINT format() const { return format_; }
  ClipboardError last_error() const { return last_error_; }

 private:
  bool Conclude(ClipboardError error);

  const CWindow& owner_;
  UINT format_;
  ClipboardError last_error_ = ClipboardError::None;
};
