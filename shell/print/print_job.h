// One printout, laid out for the printer and the settings of the moment. It draws its sheets on the printer or in the
// preview. The document and the printer must stay as they are for as long as it lives.
#pragma once

#include <string_view>
#include <vector>

#include "shell/print/print_settings.h"
#include "shell/print/sheet_layout.h"
#include "views/fonts.h"

class CPrintJob {
 public:
  // The settings must have a printer. Stores the document's time of last printing.
  CPrintJob(const CPrintSettings& settings, const PrintSubject& subject);

  // 0 when the margins leave no room.
  int sheet_count() const { return static_cast<int>(sheets_.size()); }
  // What the printer can reach of a sheet, in its pixels.
  SIZE paper() const { return paper_; }

  // Sends all sheets to the printer. The first step that fails ends the job.
  void Print() const;
  // Draws a sheet, counted from 0, on a context whose logical units are the printer's pixels.
  void PrintOnePage(CDC& dc, int sheet) const;

 private:
  int MillimetersX(float length) const;
  int MillimetersY(float length) const;
  int LineHeight(const CFont& font) const;
  RECT BodyRect() const;

  void PrintHeader(CDC& dc, std::string_view setting, const CFont& font, RECT band, int sheet) const;
  void PrintTitleBand(CDC& dc, const CPage& page, int top) const;
  void PrintPageLines(CDC& dc, PageLines lines, int top) const;

  CPrinterDC& printer_;
  CDocument& document_;
  const PrintIncludes includes_;
  const CFont text_font_;
  const CTextFont title_font_;
  const CTextFont header_font_;
  const CTextFont footer_font_;
  const SIZE paper_;
  const RECT body_;  // between the margins
  const int line_height_;
  const int title_band_height_;
  const int tab_size_;
  std::vector<Sheet> sheets_;
};
