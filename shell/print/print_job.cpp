#include "shell/print/print_job.h"

#include <algorithm>
#include <cmath>

#include "krel/system/standard_cursors.h"
#include "language/language.h"
#include "shell/print/header_codes.h"
#include "views/text/line_formatter.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr UINT kOneLine = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | DT_EXTERNALLEADING | DT_NOPREFIX;

// In millimetres.
constexpr float kTitleSpacing = 2;
constexpr float kTitleFrameInset = 1;
constexpr float kTitleFrameWidth = 0.3F;
constexpr float kTitleIndent = 3;
constexpr float kLongestLength = 10000;  // beyond any paper, and far from overflowing in pixels

int InTenths(float millimeters) {
  return TruncateToInt(std::round(std::clamp(millimeters, 0.0F, kLongestLength) * 10));
}

// The font as the screen has it, enlarged to the printer's resolution.
CFont TextFontFor(const CDC& printer) {
  const CWindowDC screen;
  const LOGFONTA font = CTextFont(Language().Text("Print", "Font"), screen).log_font();
  const int height = font.lfHeight * printer.GetDeviceCaps(LOGPIXELSY) / screen.GetDeviceCaps(LOGPIXELSY);
  return CFont(0, height, font.lfFaceName, font.lfWeight, false);
}

// These fonts have no first-start value: where no object file names one, the text's serves.
CTextFont FontSetting(std::string_view name, const CDC& printer) {
  return CTextFont(Language().Value("Print", name, Language().Text("Print", "Font")), printer);
}

std::vector<PageLines> LinesOf(const PrintSubject& subject) {
  if (subject.range) return LinesOfRange(subject.page, *subject.range);
  if (Language().ValueIs("Print", "Scope", "All")) return LinesOfDocument(subject.page.document());
  return LinesOfRoot(subject.page.root());
}

}  // namespace

CPrintJob::CPrintJob(const CPrintSettings& settings, const PrintSubject& subject)
    : printer_(settings.printer()),
      document_(subject.page.document()),
      includes_(settings.includes()),
      text_font_(TextFontFor(printer_)),
      title_font_(FontSetting("PageFont", printer_)),
      header_font_(FontSetting("HeaderFont", printer_)),
      footer_font_(FontSetting("FooterFont", printer_)),
      paper_{printer_.GetDeviceCaps(HORZRES), printer_.GetDeviceCaps(VERTRES)},
      body_(BodyRect()),
      line_height_(LineHeight(text_font_)),
      title_band_height_(LineHeight(title_font_) + MillimetersY(kTitleSpacing)),
      tab_size_(Language().Integer("Text", "TabSize")) {
  if (IsRectEmpty(&body_)) return;
  sheets_ = LayOutSheets(LinesOf(subject), {.height = body_.bottom - body_.top,
                                            .line_height = line_height_,
                                            .title_band_height = title_band_height_,
                                            .mode = PrintModeSetting(),
                                            .first_title = includes_.first_title});
  if (!sheets_.empty()) document_.header().print_time = HeaderTimeNow();
}

int CPrintJob::MillimetersX(float length) const { return TruncateToInt(printer_.ConvertUnitsX(InTenths(length))); }

int CPrintJob::MillimetersY(float length) const { return TruncateToInt(printer_.ConvertUnitsY(InTenths(length))); }

int CPrintJob::LineHeight(const CFont& font) const {
  printer_.SelectFont(&font);
  const TEXTMETRICA metrics = printer_.GetTextMetrics();
  return metrics.tmHeight + metrics.tmExternalLeading;
}

RECT CPrintJob::BodyRect() const {
  const auto margin = [](bool included, std::string_view name) {
    return included ? Language().Number("Print", name) : 0.0F;
  };
  return {.left = MillimetersX(margin(includes_.left_margin, "LeftMargin")),
          .top = MillimetersY(margin(includes_.top_margin, "TopMargin")),
          .right = paper_.cx - MillimetersX(margin(includes_.right_margin, "RightMargin")),
          .bottom = paper_.cy - MillimetersY(margin(includes_.bottom_margin, "BottomMargin"))};
}

void CPrintJob::Print() const {
  const CWaitCursor wait;
  if (printer_.StartDoc(document_.GetDisplayName()) <= 0) return;
  for (int sheet = 0; sheet < sheet_count(); ++sheet) {
    if (printer_.StartPage() <= 0) return printer_.AbortDoc();
    PrintOnePage(printer_, sheet);
    if (printer_.EndPage() <= 0) return printer_.AbortDoc();
  }
  printer_.EndDoc();
}

void CPrintJob::PrintOnePage(CDC& dc, int sheet) const {
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kBlack);
  if (includes_.header) PrintHeader(dc, "Header", header_font_, {body_.left, 0, body_.right, body_.top}, sheet);
  for (const SheetBlock& block : sheets_[sheet]) {
    const int top = body_.top + block.y;
    if (block.has_title) PrintTitleBand(dc, *block.lines.page, top);
    PrintPageLines(dc, block.lines, block.has_title ? top + title_band_height_ : top);
  }
  if (includes_.footer) {
    PrintHeader(dc, "Footer", footer_font_, {body_.left, body_.bottom, body_.right - 1, paper_.cy - 1}, sheet);
  }
  // Some systems reset the context between two sheets.
  dc.RestoreObjects();
}

void CPrintJob::PrintHeader(CDC& dc, std::string_view setting, const CFont& font, RECT band, int sheet) const {
  if (IsRectEmpty(&band)) return;
  dc.SelectFont(&font);
  for (const auto& [text, alignment] : ExpandHeaderCodes(Language().Text("Print", setting), document_, sheet + 1)) {
    dc.DrawText(text, band, kOneLine | alignment);
  }
}

void CPrintJob::PrintTitleBand(CDC& dc, const CPage& page, int top) const {
  const SIZE inset = {MillimetersX(kTitleFrameInset), MillimetersY(kTitleFrameInset)};
  const int frame_top = top + inset.cy;
  const int frame_bottom = frame_top + title_band_height_ - MillimetersY(kTitleSpacing);
  const CPen pen(PS_SOLID, MillimetersX(kTitleFrameWidth), kBlack);
  const CBrush no_fill(StockBrush::Null);
  dc.SelectPen(&pen);
  dc.SelectBrush(&no_fill);
  dc.Rectangle(body_.left + inset.cx, frame_top, body_.right - inset.cx, frame_bottom);

  RECT caption = {body_.left + MillimetersX(kTitleIndent), frame_top, body_.right + inset.cx, frame_bottom};
  dc.SelectFont(&title_font_);
  dc.DrawText(page.title, caption, kOneLine);
}

void CPrintJob::PrintPageLines(CDC& dc, PageLines lines, int top) const {
  dc.SelectFont(&text_font_);
  printer_.SelectFont(&text_font_);
  CLineFormatter formatter(*lines.page, {.tab_size = tab_size_});
  std::optional<int> offset = lines.offset;
  for (int line = 0; line < lines.count && offset; ++line) {
    offset = formatter.FormatLine(*offset);
    const std::string_view text = formatter.line().text();
    // The screen rounds the width of every letter: with the printer's, a long line is cut where it will be on paper.
    const std::vector<int> advances = &dc == &printer_ ? std::vector<int>() : printer_.GetAdvances(text);
    dc.ExtTextOut(body_.left, top + line * line_height_, text, body_, advances);
  }
}
