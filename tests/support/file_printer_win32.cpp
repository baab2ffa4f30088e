#include "tests/support/file_printer.h"

#include <gtest/gtest.h>

#include "krel/win32.h"

// After the rest of Windows, which it needs.
#include <winspool.h>

namespace {

constexpr char kOutputName[] = "job.ps";

constexpr char kDescription[] = R"(*PPD-Adobe: "4.3"
*NickName: "File printer"
*LanguageLevel: "2"
*ColorDevice: True
*DefaultResolution: 300dpi
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 18 577 824"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)";

// The system's records take texts that are not const, but only read them.
char* Writable(const char* text) { return const_cast<char*>(text); }

void RemovePrinter() {
  HANDLE printer = nullptr;
  if (!OpenPrinterA(Writable(CFilePrinter::kName), &printer, nullptr)) return;
  DeletePrinter(printer);
  ClosePrinter(printer);
}

}  // namespace

CFilePrinter::CFilePrinter() {
  RemovePrinter();  // a test that crashed may have left it

  CString description = folder_.Write("file_printer.ppd", kDescription);
  DRIVER_INFO_3A driver = {};
  driver.cVersion = 3;
  driver.pName = Writable(kName);
  driver.pDriverPath = driver.pConfigFile = Writable("wineps.drv");
  driver.pDataFile = description.data();
  driver.pDefaultDataType = Writable("RAW");
  EXPECT_TRUE(
      AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY));

  CString port = folder_.Path(kOutputName);
  PRINTER_INFO_2A printer = {};
  printer.pPrinterName = printer.pDriverName = Writable(kName);
  printer.pPortName = port.data();
  printer.pPrintProcessor = Writable("WinPrint");
  printer.pDatatype = Writable("RAW");
  EXPECT_TRUE(ClosePrinter(AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer))));
  EXPECT_TRUE(SetDefaultPrinterA(kName));
}

CFilePrinter::~CFilePrinter() { RemovePrinter(); }

CString CFilePrinter::Output() const { return folder_.Read(kOutputName); }
