/*
 * Runs a print job: StartDoc, then StartPage and EndPage for each page, then EndDoc, each result
 * passing through Checked. The constructors that name a printer create a context and hand it to
 * the one that takes a handle.
 */
#include "krel/drawing/printer_dc.h"

#include "krel/core/assertion.h"
#include "krel/dialogs/common_dialogs.h"

namespace {

// The default argument is evaluated at the call, so a report points to the step that failed.
int Checked(int result, std::source_location step = std::source_location::current()) {
  // Read at once, before another system call can replace it.
  const DWORD error = GetLastError();
  const bool cancelled = result == SP_USERABORT || error == ERROR_CANCELLED || error == ERROR_PRINT_CANCELLED;
  Assert(result > 0 || cancelled, "dc", {}, step);
  return result;
}

}  // namespace

CPrinterDC::CPrinterDC(HDC dc) { Open(dc); }

CPrinterDC::CPrinterDC(std::string_view driver, std::string_view device, const DEVMODEA* mode)
    : CPrinterDC(CreateDCA(CString(driver).c_str(), CString(device).c_str(), nullptr, mode)) {}

CPrinterDC::CPrinterDC(const CPrintDialog& dialog)
    : CPrinterDC(dialog.GetDriverName(), dialog.GetDeviceName(), dialog.LockDevMode()) {}

CPrinterDC::~CPrinterDC() { Delete(); }

int CPrinterDC::StartDoc(std::string_view name) {
  // Kept as a member, since a string_view need not end in a null.
  document_name_ = name;
  DOCINFOA document = {};
  document.cbSize = sizeof document;
  document.lpszDocName = document_name_.c_str();
  return Checked(StartDocA(handle(), &document));
}

int CPrinterDC::StartPage() { return Checked(::StartPage(handle())); }

int CPrinterDC::EndPage() { return Checked(::EndPage(handle())); }

int CPrinterDC::EndDoc() { return Checked(::EndDoc(handle())); }
