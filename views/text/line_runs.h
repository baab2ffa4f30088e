// One formatted row: its characters from column 0, and the colours of its columns.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "views/page_colors.h"

class CLineRuns {
 public:
  static constexpr int kMaxColumns = 512;
  static constexpr int kMaxRuns = 64;
  // An end column that lies beyond the edge of any window.
  static constexpr int kRestOfRow = 1 << 20;

  // A run reaches to the start of the next one, and the last one over the rest of the row, however wide.
  struct Run {
    int start = 0;
    ColorPair colors;
  };

  // No text, and one run.
  void Reset(ColorPair colors);
  // Both drop what would fall beyond the last column.
  void Append(char character);
  void Append(std::string_view characters);
  // Recolours the columns [start, end), unless that takes more than kMaxRuns runs.
  void SetColors(int start, int end, ColorPair colors);
  // The same for what has to show on any row, however many runs it has.
  void ForceColors(int start, int end, ColorPair colors);

  // Gives runs of nothing but blanks the text colour of the run before, so that there are fewer to draw.
  void AbsorbBlanks();

  std::string_view text() const { return text_; }
  std::span<const Run> runs() const { return runs_; }
  ColorPair ColorsAt(int column) const;

 private:
  void Recolor(int start, int end, ColorPair colors, size_t most_runs);

  std::string text_;
  std::vector<Run> runs_ = {Run()};  // the first starts at column 0; neighbours differ in colour
};
