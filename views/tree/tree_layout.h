// Where everything in the tree stands, in pixels from the top left corner of its first line, whatever is scrolled away.
// A line is one cell for each level, of which the last holds the page's branch or box; then the picture; then the
// title.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "document/tree_lines.h"
#include "views/fonts.h"

class CTreeLayout {
 public:
  // Behind the widest line; a click there folds.
  static constexpr int kRightMargin = 20;

  // Both take effect at the next Rebuild.
  void LoadFonts(std::string_view description, const CDC& dc);
  void set_icon_width(int width) { icon_width_ = width; }
  // Null leaves no line.
  void Rebuild(const CDocument* document, CDC& dc);

  const CTreeLines& lines() const { return lines_; }
  // Bold for a page with sub-pages.
  const CFont& FontOf(int line) const { return lines_[line].has_children ? *bold_font_ : *normal_font_; }
  // Half a cell.
  int indent_step() const { return letter_.cx; }
  int line_height() const { return letter_.cy; }
  int icon_width() const { return icon_width_; }
  int widest_line() const { return widest_line_; }

  std::optional<int> LineAt(int y) const;
  int CellLeft(int level) const { return 2 * indent_step() * level; }
  RECT TitleRect(int line) const;
  // The box with the picture behind it, or the margin at the right of a window of that width.
  bool IsInFoldZone(int line, int x, int client_width) const;

 private:
  void MeasureTitles(const CDocument& document, const CFont& font, CDC& dc);

  std::unique_ptr<CWeightedFont> normal_font_;
  std::unique_ptr<CWeightedFont> bold_font_;
  SIZE letter_ = {1, 1};
  int icon_width_ = 0;

  CTreeLines lines_;
  std::vector<int> title_widths_;  // by line
  int widest_line_ = 0;
};
