/*
 * Flattens the shown pages of all roots into one list and looks pages up in it. The constructor
 * walks each root from page 0 with a single collector, which adds a line per page and links it to
 * its parent's line. The lookups are binary searches that need the lines ordered by root, then
 * page; Find and Step both build on FindNearest.
 */
#include "document/tree_lines.h"

#include <algorithm>
#include <utility>

#include "document/tree_walker.h"

namespace {

class CLineCollector final : public CTreeWalker {
 public:
  CLineCollector(const CDocument& document, std::vector<TreeLine>& lines)
      : CTreeWalker(document), document_(document), lines_(lines) {}

 private:
  void VisitLeaf(const WalkedPage& page) override {
    ancestors_.resize(page.depth);
    const int parent = ancestors_.empty() ? kNoLine : ancestors_.back();
    ancestors_.push_back(static_cast<int>(lines_.size()));
    lines_.push_back({page.place, page.depth, parent, page.last_child, PageHasChildren(document_, page.place)});
  }

  const CDocument& document_;
  std::vector<TreeLine>& lines_;
  std::vector<int> ancestors_;  // the last line of each depth
};

std::pair<int, int> OrderOf(PagePlace place) { return {place.root, place.page}; }

}  // namespace

CTreeLines::CTreeLines(const CDocument& document) {
  CLineCollector collector(document, lines_);
  for (int root = 0; root < document.root_count(); ++root) collector.Visit({root, 0});
}

std::optional<int> CTreeLines::Find(PagePlace place) const {
  const std::optional<int> line = FindNearest(place);
  return line && lines_[*line].place == place ? line : std::nullopt;
}

std::optional<int> CTreeLines::FindNearest(PagePlace place) const {
  const auto beyond =
      std::ranges::upper_bound(lines_, OrderOf(place), {}, [](const TreeLine& line) { return OrderOf(line.place); });
  // If pages 0, 1 and 5 have lines, page 3 gets the line of page 1. A place before the first line
  // gives -1, which is kNoLine.
  const int line = static_cast<int>(beyond - lines_.begin()) - 1;
  if (line == kNoLine || lines_[line].place.root != place.root) return std::nullopt;
  return line;
}

PagePlace CTreeLines::Step(PagePlace from, int lines) const {
  const std::optional<int> line = FindNearest(from);
  if (!line) return from;
  // From a hidden page, the first step up is to the line that hides it.
  if (lines < 0 && lines_[*line].place != from) ++lines;
  return lines_[std::clamp(*line + lines, 0, count() - 1)].place;
}
