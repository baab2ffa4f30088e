// A real printer, the default one for as long as it lives, whose jobs arrive as PostScript in a file.
#pragma once

#include "krel/core/string.h"
#include "tests/support/scratch_folder.h"

class CFilePrinter {
 public:
  static constexpr char kName[] = "File printer";

  CFilePrinter();
  CFilePrinter(const CFilePrinter&) = delete;
  CFilePrinter& operator=(const CFilePrinter&) = delete;
  ~CFilePrinter();

  // The last job; "(no file)" before the first.
  CString Output() const;

 private:
  CScratchFolder folder_;
};
