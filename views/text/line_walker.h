// Steps through one line of a page the way it is shown: a byte takes one column, a tab runs to the next tab stop, and a
// sub-page is a tag, its title between two brackets. The text must not change while a walker is in use.
#pragma once

#include <string_view>

#include "document/page.h"
#include "document/text/root_text.h"

class CLineWalker {
 public:
  CLineWalker(const CPage& page, int line_start, int tab_size);

  // On the line end, or at the end of the page.
  bool AtEnd() const { return tag_ == nullptr && (bytes_.empty() || IsLineEndByte(bytes_.front())); }
  int offset() const { return offset_; }
  int column() const { return column_; }

  // The rest is about what stands at offset(), and holds only before the end.
  const CPage* tag() const { return tag_; }  // null for a byte
  char byte() const { return bytes_.front(); }
  int width() const;
  void Advance();

 private:
  void Read();

  const CPage& page_;
  int tab_size_;
  int offset_;
  int column_ = 0;
  std::string_view bytes_;  // the page's own bytes from offset_ on, as far as they lie together
  const CPage* tag_ = nullptr;
};
