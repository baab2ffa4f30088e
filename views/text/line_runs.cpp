/*
 * Keeps a row as text beside a sorted list of colour runs. Reset starts a new row, Append adds
 * characters, and SetColors and ForceColors both go through Recolor, differing only in how many
 * runs they may leave. AbsorbBlanks needs the text in place, since it looks there for blanks.
 */
#include "views/text/line_runs.h"

#include <algorithm>
#include <cstdint>
#include <utility>

void CLineRuns::Reset(ColorPair colors) {
  text_.clear();
  runs_.assign(1, {0, colors});
}

void CLineRuns::Append(char character) {
  if (text_.size() < kMaxColumns) text_ += character;
}

void CLineRuns::Append(std::string_view characters) { text_ += characters.substr(0, kMaxColumns - text_.size()); }

void CLineRuns::SetColors(int start, int end, ColorPair colors) { Recolor(start, end, colors, kMaxRuns); }

void CLineRuns::ForceColors(int start, int end, ColorPair colors) { Recolor(start, end, colors, SIZE_MAX); }

void CLineRuns::AbsorbBlanks() {
  for (size_t i = 1; i < runs_.size(); ++i) {
    // A run that starts behind the text finds no ink either, and counts as blank.
    const size_t ink = text_.find_first_not_of(' ', runs_[i].start);
    const bool is_blank =
        ink == std::string::npos || (i + 1 < runs_.size() && std::cmp_greater_equal(ink, runs_[i + 1].start));
    if (is_blank) runs_[i].colors.text = runs_[i - 1].colors.text;
  }
  const auto joined = std::ranges::unique(runs_, {}, &Run::colors);
  runs_.erase(joined.begin(), joined.end());
}

ColorPair CLineRuns::ColorsAt(int column) const {
  // Needs a column of at least 0: the first run starts there, so there is one to step back to.
  return std::prev(std::ranges::upper_bound(runs_, column, {}, &Run::start))->colors;
}

void CLineRuns::Recolor(int start, int end, ColorPair colors, size_t most_runs) {
  if (start >= end) return;
  const ColorPair behind = ColorsAt(end);
  const bool opens_run = start == 0 || ColorsAt(start - 1) != colors;
  const bool closes_run = behind != colors;
  // Runs that start in [start, end] go, the one at end included, as its colours are kept in
  // behind. With A on the whole row, B over [3, 5) leaves A from 0, B from 3 and A from 5.
  const auto first = std::ranges::lower_bound(runs_, start, {}, &Run::start);
  const auto last = std::ranges::upper_bound(runs_, end, {}, &Run::start);
  if (runs_.size() - (last - first) + opens_run + closes_run > most_runs) return;

  auto place = runs_.erase(first, last);
  if (closes_run) place = runs_.insert(place, {end, behind});
  if (opens_run) runs_.insert(place, {start, colors});
}
