// The lines of the tree: the shown pages of all roots, from top to bottom. A snapshot; whoever keeps one makes a new
// one when pages come, go or fold. Making it takes time in proportion to the pages, and finding a page in it a
// logarithm.
#pragma once

#include <optional>
#include <vector>

#include "document/document.h"

constexpr int kNoLine = -1;

struct TreeLine {
  PagePlace place;
  int depth = 0;         // 0 for a root's line
  int parent = kNoLine;  // the line of the page that this one lies in
  bool last_child = true;
  bool has_children = false;  // that the tree shows, or would if the page were not collapsed
};

class CTreeLines {
 public:
  CTreeLines() = default;
  explicit CTreeLines(const CDocument& document);

  int count() const { return static_cast<int>(lines_.size()); }
  const TreeLine& operator[](int line) const { return lines_[line]; }

  std::optional<int> Find(PagePlace place) const;
  // The same or, for a page that has no line, the last line of its root before it: the collapsed page that hides it.
  std::optional<int> FindNearest(PagePlace place) const;
  // The page so many lines below this one, or above it for a negative number; at most as far as the lines go.
  PagePlace Step(PagePlace from, int lines) const;

 private:
  std::vector<TreeLine> lines_;  // their places rise
};
