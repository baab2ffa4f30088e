// What is measured. Each function gives rows of the table.
#pragma once

#include <vector>

#include "bench/bench_editor.h"

// It holds when the figure is at most `limit` times the yardstick's.
struct Row {
  CString work;
  double figure;
  CString yardstick;
  double yardstick_figure;
  double limit;
  const char* unit = "ms";
};

using Rows = std::vector<Row>;

// responses.cpp
Rows MeasureKeys(CBenchEditor& editor);
Rows MeasureStart(CBenchEditor& editor);

// large_file.cpp
Rows MeasureJumpToEnd(CBenchEditor& editor);
Rows MeasureSearch(CBenchEditor& editor);
Rows MeasureSave(CBenchEditor& editor);

// growth.cpp
Rows MeasureGrowth(CBenchEditor& editor);

// footprint.cpp
Rows MeasureMemory(CBenchEditor& editor);
Rows MeasureIdle(CBenchEditor& editor);
