// Distributes the lines of a job over sheets, once and for all: counting, previewing and printing read the one result.
#pragma once

#include <span>
#include <vector>

#include "shell/print/print_scope.h"

// Where a page begins that follows another.
enum class PrintMode {
  Compact,  // on the same sheet, as long as two of its lines fit
  Medium,   // on the same sheet if it fits whole
  Large,    // on a new sheet
};

// Heights are in the printer's pixels.
struct SheetRules {
  int height = 0;  // between the margins
  int line_height = 0;
  int title_band_height = 0;
  PrintMode mode = PrintMode::Compact;
  bool first_title = true;  // every later page has its title anyway
};

// As much of a page as lies on one sheet.
struct SheetBlock {
  PageLines lines;
  int y = 0;  // from the top margin
  bool has_title = false;
};

using Sheet = std::vector<SheetBlock>;

// No sheets when one would not hold a title band and a line.
std::vector<Sheet> LayOutSheets(std::span<const PageLines> pages, const SheetRules& rules);
