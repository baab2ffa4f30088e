/*
 * Read finds either a tag or a stretch of bytes at the offset, and Advance uses that up and reads
 * again once no bytes are left.
 */
#include "views/text/line_walker.h"

#include "document/root.h"

CLineWalker::CLineWalker(const CPage& page, int line_start, int tab_size)
    : page_(page), tab_size_(tab_size), offset_(line_start) {
  Read();
}

int CLineWalker::width() const {
  if (tag_) return tag_->title.GetLength() + 2;
  return byte() == '\t' ? TabWidth(column_, tab_size_) : 1;
}

void CLineWalker::Advance() {
  // Comes first, as the width depends on the tag or byte still being left.
  column_ += width();
  if (tag_) {
    offset_ = tag_->end();
  } else {
    ++offset_;
    bytes_.remove_prefix(1);
  }
  if (bytes_.empty()) Read();
}

void CLineWalker::Read() {
  const CRoot& root = page_.root();
  const int child = root.text().NextChildPage(page_.IndexInRoot(), offset_);
  const int end = child == kNoPage ? page_.end() : root.page(child).marker();
  tag_ = child != kNoPage && end == offset_ ? &root.page(child) : nullptr;
  // Empty on a tag, where end equals the offset, so Advance reads afresh behind it.
  bytes_ = root.text().buffer().ByteAt(offset_).substr(0, std::max(0, end - offset_));
}
