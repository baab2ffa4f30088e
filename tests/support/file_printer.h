// A real printer, the default one for as long as it lives, whose jobs arrive as PostScript in a file.
#pragma once

#include <vector>

#include "krel/core/string.h"
#include "tests/support/scratch_folder.h"

// What was drawn in one piece. It starts at (x, y), on its base line, in pixels of 1/300 inch.
struct PrintedText {
  int x = 0;
  int y = 0;
  CString text;
};

// In the order of drawing.
using PrintedSheet = std::vector<PrintedText>;

// The texts of each sheet, joined by "|".
std::vector<CString> TextsOf(const std::vector<PrintedSheet>& sheets);

class CFilePrinter {
 public:
  static constexpr char kName[] = "File printer";

  // Each printer that exists at the same time needs a name of its own.
  explicit CFilePrinter(std::string_view name = kName);
  CFilePrinter(const CFilePrinter&) = delete;
  CFilePrinter& operator=(const CFilePrinter&) = delete;
  ~CFilePrinter();

  // The last job; "(no file)" before the first.
  CString Output() const;
  // The last job, read back; nothing until it has ended.
  std::vector<PrintedSheet> Sheets() const;
  // Has further jobs fail at their start.
  void Break();
  void ForgetJob();

 private:
  CString name_;
  CScratchFolder folder_;
};
