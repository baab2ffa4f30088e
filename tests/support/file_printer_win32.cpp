/*
 * Installs a PostScript printer whose port is a file in the scratch folder, makes it the default,
 * and reads the jobs in that file back as positioned text. The constructor adds the driver before
 * the printer, which refers to it by name. Sheets takes the job from Output and goes through it by
 * line: a page comment opens a sheet, a moveto opens a piece of text, and each glyphshow adds a
 * character to that piece. The destructor removes the printer while the folder of its port still
 * exists, since members are destroyed after its body.
 */
#include "tests/support/file_printer.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "krel/win32.h"

// After the rest of Windows, which it needs.
#include <winspool.h>

namespace {

constexpr char kOutputName[] = "job.ps";

// The resolution sets the unit of the positions in PrintedText: 72 points of the page sizes below
// are 300 pixels.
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

void RemovePrinter(const CString& name) {
  HANDLE printer = nullptr;
  // Usually there is no such printer when the constructor calls this, so failing to open it is no
  // error.
  if (!OpenPrinterA(Writable(name.c_str()), &printer, nullptr)) return;
  DeletePrinter(printer);
  ClosePrinter(printer);
}

// The driver shows every character by the name of its glyph. One that is not listed stays a name, in braces.
CString CharacterOf(const std::string& glyph) {
  static const std::map<std::string, const char*> kCharacters = {
      {"zero", "0"},    {"one", "1"},        {"two", "2"},       {"three", "3"},       {"four", "4"},
      {"five", "5"},    {"six", "6"},        {"seven", "7"},     {"eight", "8"},       {"nine", "9"},
      {"space", " "},   {"uni00A0", " "},    {"period", "."},    {"colon", ":"},       {"less", "<"},
      {"greater", ">"}, {"backslash", "\\"}, {"ampersand", "&"}, {"bracketleft", "["}, {"bracketright", "]"}};
  // The glyph "A" is its own character, "colon" is found in the table, and "comma" comes out as
  // "{comma}".
  if (glyph.size() == 1) return glyph;
  return kCharacters.contains(glyph) ? kCharacters.at(glyph) : "{" + glyph + "}";
}

}  // namespace

std::vector<CString> TextsOf(const std::vector<PrintedSheet>& sheets) {
  std::vector<CString> texts;
  for (const PrintedSheet& sheet : sheets) {
    CString& joined = texts.emplace_back();
    for (const PrintedText& piece : sheet) joined += joined.empty() ? piece.text : "|" + piece.text;
  }
  return texts;
}

CFilePrinter::CFilePrinter(std::string_view name) : name_(name) {
  RemovePrinter(name_);  // a test that crashed may have left it

  CString description = folder_.Write("file_printer.ppd", kDescription);
  DRIVER_INFO_3A driver = {};
  driver.cVersion = 3;
  // The driver keeps this name whatever the printer is called, so printers with different names
  // share it.
  driver.pName = Writable(kName);
  driver.pDriverPath = driver.pConfigFile = Writable("wineps.drv");
  driver.pDataFile = description.data();
  driver.pDefaultDataType = Writable("RAW");
  EXPECT_TRUE(
      AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY));

  CString port = folder_.Path(kOutputName);
  PRINTER_INFO_2A printer = {};
  printer.pPrinterName = name_.data();
  printer.pDriverName = Writable(kName);
  printer.pPortName = port.data();
  printer.pPrintProcessor = Writable("WinPrint");
  printer.pDatatype = Writable("RAW");
  // Closing a null handle fails, so this one check also covers a printer that could not be added.
  EXPECT_TRUE(ClosePrinter(AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer))));
  EXPECT_TRUE(SetDefaultPrinterA(name_.c_str()));
}

CFilePrinter::~CFilePrinter() { RemovePrinter(name_); }

CString CFilePrinter::Output() const { return folder_.Read(kOutputName); }

std::vector<PrintedSheet> CFilePrinter::Sheets() const {
  std::vector<PrintedSheet> sheets;
  // Before the first job this holds "(no file)", in which no line matches, so the result is empty.
  std::istringstream job(Output().str());
  for (std::string line; std::getline(job, line);) {
    if (line.starts_with("%%EOF")) {
      // A moveto that no glyph followed has left a piece without text.
      for (PrintedSheet& sheet : sheets) std::erase_if(sheet, [](const auto& piece) { return piece.text.empty(); });
      return sheets;
    }
    if (line.starts_with("%%Page:")) {
      sheets.emplace_back();
    } else if (line.ends_with(" moveto")) {
      PrintedText& piece = sheets.back().emplace_back();
      // The coordinates precede the operator: "300 450 moveto" gives x = 300 and y = 450.
      std::istringstream(line) >> piece.x >> piece.y;
    } else if (line.ends_with(" glyphshow")) {
      // Takes the name between the slash and the space: in "/colon glyphshow" the space is at 6,
      // so 5 characters from index 1 give "colon".
      sheets.back().back().text += CharacterOf(line.substr(1, line.find(' ') - 1));
    }
  }
  return {};
}

void CFilePrinter::ForgetJob() { std::filesystem::remove(folder_.NativePath(kOutputName)); }

// A folder in the place of the output file keeps the port from creating it. The old job has to go
// first, since no folder can be made where a file lies.
void CFilePrinter::Break() {
  ForgetJob();
  std::filesystem::create_directory(folder_.NativePath(kOutputName));
}
