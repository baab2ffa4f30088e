/*
 * Prints short jobs to a file printer, through a device found by the print dialog, and looks for
 * the title and page count in the output.
 */
#include <gmock/gmock.h>

#include "krel/dialogs/common_dialogs.h"
#include "krel/drawing/printer_dc.h"
#include "tests/support/file_printer.h"

namespace {

void PrintPages(CPrinterDC& dc, int count) {
  dc.StartDoc("Sample job");
  for (int page = 0; page < count; ++page) {
    dc.StartPage();
    dc.TextOut(100, 100, "Text");
    dc.EndPage();
  }
  dc.EndDoc();
}

TEST(Printer, PrintsOnTheOneThatTheDialogFinds) {
  const CFilePrinter printer;
  // PD_RETURNDEFAULT makes DoModal answer with the default printer without showing a box.
  CPrintDialog dialog(nullptr, PD_RETURNDEFAULT | PD_RETURNDC);
  EXPECT_EQ(dialog.GetDeviceName(), "");
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetDeviceName(), CFilePrinter::kName);
  CPrinterDC named(dialog);
  PrintPages(named, 2);
  EXPECT_THAT(printer.Output().str(), testing::HasSubstr("%%Title: Sample job"));
  EXPECT_THAT(printer.Output().str(), testing::HasSubstr("%%Pages: 2"));

  ASSERT_EQ(dialog.DoModal(), IDOK);
  CPrinterDC returned(dialog.TakeDC());
  // Three pages this time, so the output of the first job cannot satisfy the check.
  PrintPages(returned, 3);
  EXPECT_THAT(printer.Output().str(), testing::HasSubstr("%%Pages: 3"));
}

// No CFilePrinter lives during this test, so there is no default printer to return.
TEST(Printer, TheDialogFailsWithoutOne) { EXPECT_EQ(CPrintDialog(nullptr, PD_RETURNDEFAULT).DoModal(), IDCANCEL); }

}  // namespace
