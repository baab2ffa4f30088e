// Measures the editor from outside, through the real keyboard and screen, and prints a table in Markdown. The arguments
// choose among the benchmarks; scripts/bench runs it.
#include <algorithm>
#include <cstdio>

#include "bench/benchmarks.h"

namespace {

struct Benchmark {
  std::string_view name;
  Rows (*measure)(CBenchEditor&);
};

constexpr Benchmark kBenchmarks[] = {
    {"keys", MeasureKeys}, {"start", MeasureStart},   {"end", MeasureJumpToEnd}, {"search", MeasureSearch},
    {"save", MeasureSave}, {"growth", MeasureGrowth}, {"memory", MeasureMemory}, {"idle", MeasureIdle},
};

CString Figure(double figure, const char* unit) {
  return CString::Format("%.*f %s", figure < 10 ? 2 : figure < 100 ? 1 : 0, figure, unit);
}

void Print(const Row& row) {
  const double ratio = row.figure / row.yardstick_figure;
  std::printf("| %s | %s | %s | %s | %.2f | %.3g | %s |\n", row.work.c_str(), Figure(row.figure, row.unit).c_str(),
              row.yardstick.c_str(), Figure(row.yardstick_figure, row.unit).c_str(), ratio, row.limit,
              ratio <= row.limit ? "yes" : "**no**");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Benchmark> chosen;
  for (const std::string_view name : std::vector(argv + 1, argv + argc)) {
    const auto* found = std::ranges::find(kBenchmarks, name, &Benchmark::name);
    if (found == std::end(kBenchmarks)) {
      std::fprintf(stderr, "There is no benchmark \"%s\".\n", name.data());
      return 2;
    }
    chosen.push_back(*found);
  }
  if (chosen.empty()) chosen.assign(std::begin(kBenchmarks), std::end(kBenchmarks));

  std::puts("| work | median | yardstick | its median | ratio | limit | holds |\n|---|--:|---|--:|--:|--:|---|");
  for (const Benchmark& benchmark : chosen) {
    CBenchEditor editor;
    const Rows rows = benchmark.measure(editor);
    // The figures of work that has not been done mean nothing.
    if (testing::Test::HasFailure()) return 1;
    std::ranges::for_each(rows, Print);
  }
  return 0;
}
