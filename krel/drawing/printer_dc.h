// The device context of a printer. The steps of a job return the system's result, and report one of 0 or less unless
// it is the user who has cancelled.
#pragma once

#include <string_view>

#include "krel/core/string.h"
#include "krel/drawing/dc.h"

class CPrintDialog;

class CPrinterDC : public CDC {
 public:
  CPrinterDC() = default;
  // Takes the context over, as from CPrintDialog::TakeDC.
  explicit CPrinterDC(HDC dc);
  // A null `mode` is the device's own settings.
  CPrinterDC(std::string_view driver, std::string_view device, const DEVMODEA* mode);
  // On the printer that the dialog has chosen.
  explicit CPrinterDC(const CPrintDialog& dialog);
  ~CPrinterDC() override;

  int StartDoc(std::string_view name);
  int StartPage();
  int EndPage();
  int EndDoc();
  // Ends a job that has failed.
  void AbortDoc() { ::AbortDoc(handle()); }

 private:
  CString document_name_;
};
