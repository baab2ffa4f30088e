/*
 * Copy serializes a page block before it opens the clipboard, then offers the block and its text
 * as two formats. Paste asks for the block first and falls back to the text, so its result holds
 * one or the other. The caller then runs ComeInto and, if that succeeds, InsertInto for the same
 * page. Copy, CanPaste and Paste report through Conclude, which keeps the reason for last_error().
 */
#include "views/text/clipboard.h"

#include "krel/ole/clip_format.h"
#include "krel/system/global_memory.h"

namespace {

// Programs that watch the clipboard hold it for a moment after every change.
constexpr int kOpenAttempts = 20;
constexpr DWORD kOpenPauseMs = 10;

class COpenClipboard {
 public:
  explicit COpenClipboard(const CWindow& owner) {
    // Pauses fall only between attempts: 20 attempts make 19 pauses of 10 ms, so it gives up after
    // about 190 ms.
    for (int attempt = 0; attempt < kOpenAttempts && !is_open_; ++attempt) {
      if (attempt > 0) Sleep(kOpenPauseMs);
      is_open_ = OpenClipboard(owner.handle());
    }
  }
  COpenClipboard(const COpenClipboard&) = delete;
  COpenClipboard& operator=(const COpenClipboard&) = delete;
  ~COpenClipboard() {
    if (is_open_) CloseClipboard();
  }

  bool is_open() const { return is_open_; }

 private:
  bool is_open_ = false;
};

// The bytes, and so many zeros behind them.
bool PutOnClipboard(UINT format, std::string_view bytes, size_t zeros) {
  GlobalBlock block = AllocateGlobalBlock(bytes.size() + zeros);
  // The lock lives only as long as this if statement, so the memory is unlocked again before the
  // clipboard receives it.
  if (const CGlobalLock lock(block.get()); lock.is_locked()) {
    bytes.copy(lock.bytes().data(), bytes.size());
  } else {
    return false;
  }
  if (!SetClipboardData(format, block.get())) return false;
  // After a successful SetClipboardData the memory belongs to the system, and freeing it here
  // would pull it from under the clipboard. On failure it is still ours, and the block frees it.
  static_cast<void>(block.release());
  return true;
}

}  // namespace

bool ClipboardContents::ComeInto(const CRoot& root, int page) {
  // After No the block is empty, and so is plain_text beside a pasted block, which makes the
  // result false.
  if (block) block = block->CopiesFor(root, page);
  return block || !plain_text.empty();
}

bool ClipboardContents::InsertInto(CRoot& root, int page, int offset) const {
  if (block) return block->InsertUnchanged(root, page, offset);
  if (!root.text().InsertText(page, offset, plain_text)) return false;
  root.page(page).handle().SetModified(true);
  return true;
}

CClipboard::CClipboard(const CWindow& owner) : owner_(owner), format_(CClipFormat(kPageBlockFormat).format()) {}

bool CClipboard::Copy(const CRoot& root, int page, TextRange range) {
  const CPageBlock block(root, page, range);
  const std::optional<CString> bytes = block.Serialize();
  if (!bytes) return Conclude(ClipboardError::NoBlock);

  const COpenClipboard clipboard(owner_);
  // Emptying makes the owner's window the clipboard's owner and has to come before the data is
  // set. The chain stops at the first step that fails.
  const bool copied = clipboard.is_open() && EmptyClipboard() && PutOnClipboard(format_, *bytes, 0) &&
                      PutOnClipboard(CF_TEXT, block.text(), 1);
  return Conclude(copied ? ClipboardError::None : ClipboardError::System);
}

bool CClipboard::CanPaste() {
  const bool available = IsClipboardFormatAvailable(format_) || IsClipboardFormatAvailable(CF_TEXT);
  return Conclude(available ? ClipboardError::None : ClipboardError::NothingToPaste);
}

std::optional<ClipboardContents> CClipboard::Paste() {
  if (!CanPaste()) return std::nullopt;
  const COpenClipboard clipboard(owner_);
  if (!Conclude(clipboard.is_open() ? ClipboardError::None : ClipboardError::System)) return std::nullopt;

  ClipboardContents contents;
  contents.block = CPageBlock::Parse(CGlobalLock(GetClipboardData(format_)).view());
  if (!contents.block) {
    const CGlobalLock text(GetClipboardData(CF_TEXT));
    // A global block can be larger than its text, so the text ends at the first zero: "abc" with
    // two zeros behind it gives "abc". Without a zero all of it is taken.
    contents.plain_text = text.view().substr(0, text.view().find('\0'));
  }
  if (!Conclude(contents.length() > 0 ? ClipboardError::None : ClipboardError::NothingToPaste)) return std::nullopt;
  return contents;
}

bool CClipboard::Conclude(ClipboardError error) {
  last_error_ = error;
  return error == ClipboardError::None;
}
