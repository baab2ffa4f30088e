// What printing remembers for the run of the program: the chosen printer, and what to include. All else is in the
// settings of the Print object, which each job reads anew.
#pragma once

#include <memory>

#include "krel/dialogs/common_dialogs.h"
#include "krel/drawing/printer_dc.h"
#include "shell/print/sheet_layout.h"

struct PrintIncludes {
  bool tree = false;  // has no effect
  bool header = true;
  bool footer = true;
  bool first_title = true;
  bool top_margin = true;
  bool right_margin = true;
  bool bottom_margin = true;
  bool left_margin = true;
};

class CPrintSettings {
 public:
  // Takes the default printer unless there is one already. False, after telling the user why, when none can be had.
  bool EnsurePrinter(const CWindow* owner);
  // Lets the user choose the printer and its paper.
  void SetupPrinter(CWindow& owner);
  // Lets the user choose Print.Font.
  void ChooseTextFont(CWindow& owner);

  // There must be one. SetupPrinter replaces it.
  CPrinterDC& printer() const { return *printer_; }
  PrintIncludes& includes() { return includes_; }
  const PrintIncludes& includes() const { return includes_; }

 private:
  void RunPrintDialog(const CWindow* owner, DWORD flags);

  CPrintDialog dialog_{nullptr, 0};  // knows the last choice
  std::unique_ptr<CPrinterDC> printer_;
  PrintIncludes includes_;
};

// The setting Print.Mode.
PrintMode PrintModeSetting();
