/*
 * Measures the tree's lines once per Rebuild and answers later questions about positions by
 * arithmetic on the results. Rebuild takes the cell from the letter A, then the lines from the
 * document, then the width of each title in the font that its line uses.
 */
#include "views/tree/tree_layout.h"

#include <algorithm>

void CTreeLayout::LoadFonts(std::string_view description, const CDC& dc) {
  normal_font_ = std::make_unique<CWeightedFont>(description, FontWeight::Normal, dc);
  bold_font_ = std::make_unique<CWeightedFont>(description, FontWeight::Bold, dc);
}

void CTreeLayout::Rebuild(const CDocument* document, CDC& dc) {
  dc.SelectFont(normal_font_.get());
  const SIZE letter = dc.GetTextExtent("A");
  // Other code divides by both, so neither may be 0.
  letter_ = {std::max(letter.cx, 1L), std::max(letter.cy, 1L)};

  lines_ = document ? CTreeLines(*document) : CTreeLines();
  title_widths_.assign(lines_.count(), 0);
  widest_line_ = 0;
  if (!document) return;
  // One font after the other: changing it costs more than measuring.
  MeasureTitles(*document, *normal_font_, dc);
  MeasureTitles(*document, *bold_font_, dc);
}

void CTreeLayout::MeasureTitles(const CDocument& document, const CFont& font, CDC& dc) {
  dc.SelectFont(&font);
  for (int line = 0; line < lines_.count(); ++line) {
    // Compares addresses: each line is measured in just one of the two passes.
    if (&FontOf(line) != &font) continue;
    title_widths_[line] = dc.GetTextExtent(document.page(lines_[line].place).title).cx;
    widest_line_ = std::max<int>(widest_line_, TitleRect(line).right);
  }
}

std::optional<int> CTreeLayout::LineAt(int y) const {
  // The sign is tested first, because -5 / 16 rounds to 0 and would hit the first line.
  if (y < 0 || y / line_height() >= lines_.count()) return std::nullopt;
  return y / line_height();
}

RECT CTreeLayout::TitleRect(int line) const {
  const int left = CellLeft(lines_[line].depth) + icon_width_;
  return {left, line * line_height(), left + title_widths_[line], (line + 1) * line_height()};
}

bool CTreeLayout::IsInFoldZone(int line, int x, int client_width) const {
  // With a widest line of 150 and a client width of 300 the margin is 280 to 299.
  const int margin = std::max(widest_line_, client_width - kRightMargin);
  const bool on_box = x >= CellLeft(lines_[line].depth - 1) && x < TitleRect(line).left;
  return on_box || (x >= margin && x < margin + kRightMargin);
}
