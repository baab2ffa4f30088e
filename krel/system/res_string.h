// Texts from the program's string table.
#pragma once

#include "krel/core/string.h"

// A missing entry gives the empty text. To fill in a pattern: CResString(IDS_UNABLE_TO_SAVE).Substitute(path).
class CResString : public CPlainString {
 public:
  explicit CResString(int id);
};
