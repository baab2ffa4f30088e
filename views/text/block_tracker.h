// Knows whether a line of a page starts inside the first block of its language, a comment as a rule, without colouring
// all the text above it. It starts from its last answer, and reads only the lines that hold one of the block's tokens.
#pragma once

#include "views/text/line_formatter.h"

class CBlockTracker {
 public:
  // For another page, or another language.
  void Reset() { known_.reset(); }
  void OnTextChanged(const TextChange& change);

  bool StartsInBlock(const CPage& page, const LineStyle& style, int line_start);

 private:
  struct Finding {
    int line_start;
    bool in_block;
  };

  std::optional<Finding> known_;
  const CSyntax* syntax_ = nullptr;  // that known_ is about; only compared, for it may be gone
};
