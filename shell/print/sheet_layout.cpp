#include "shell/print/sheet_layout.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kFewestLinesUnderTitle = 2;

PageLines WithoutFirstLines(PageLines lines, int count) {
  const CPage& page = *lines.page;
  const std::optional<int> offset = page.root().text().LinesForward(page.IndexInRoot(), lines.offset, count);
  return {&page, offset.value_or(page.end()), lines.count - count};
}

class CSheetFiller {
 public:
  explicit CSheetFiller(const SheetRules& rules) : rules_(rules) {}

  void AddPage(PageLines lines) {
    bool has_title = lines.offset == lines.page->start() && (rules_.first_title || !sheets_.empty());
    if (!BeginsOnThisSheet(lines)) NewSheet();
    for (int room; (room = RoomForLines(has_title)) < lines.count; has_title = false) {
      Place({lines.page, lines.offset, room}, has_title);
      lines = WithoutFirstLines(lines, room);
      NewSheet();
    }
    Place(lines, has_title);
  }

  // The last of them ends above the bottom margin.
  int RoomForLines(bool under_title) const {
    return (rules_.height - 1 - y_ - BandHeight(under_title)) / rules_.line_height;
  }

  std::vector<Sheet> TakeSheets() { return std::move(sheets_); }

 private:
  int BandHeight(bool has_title) const { return has_title ? rules_.title_band_height : 0; }

  bool BeginsOnThisSheet(PageLines lines) const {
    if (sheets_.empty() || rules_.mode == PrintMode::Large) return false;
    const int needed = rules_.mode == PrintMode::Compact ? std::min(lines.count, kFewestLinesUnderTitle) : lines.count;
    return RoomForLines(true) >= needed;
  }

  void NewSheet() {
    sheets_.emplace_back();
    y_ = 0;
  }

  void Place(PageLines lines, bool has_title) {
    sheets_.back().push_back({lines, y_, has_title});
    y_ += BandHeight(has_title) + lines.count * rules_.line_height;
  }

  const SheetRules& rules_;
  std::vector<Sheet> sheets_;
  int y_ = 0;  // the height used on the last sheet
};

}  // namespace

std::vector<Sheet> LayOutSheets(std::span<const PageLines> pages, const SheetRules& rules) {
  CSheetFiller filler(rules);
  if (rules.line_height < 1 || filler.RoomForLines(true) < 1) return {};
  for (const PageLines& lines : pages) filler.AddPage(lines);
  return filler.TakeSheets();
}
