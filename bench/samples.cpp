/*
 * Builds each sample from one function, repeated between two copies of the same row. The variants
 * differ in what they wrap around the function: nothing, fold marks or page lines.
 */
#include "bench/samples.h"

namespace {

constexpr char kRow[] = "  if (count > kLimit) return Report(\"too many items\", count + 1);  // once";

// "Accumulate" must stand here just once, as MeasureGrowth expects one hit for each function, and
// "Accelerate" not at all, as MeasureSearch expects none.
constexpr const char* kFunctionLines[] = {
    "// Adds up the weights of the items, as far as they are known.",
    "static double Accumulate(const std::vector<Item>& items, int first) {",
    "  double sum = 0;",
    "  for (size_t i = first; i < items.size(); ++i) {",
    "    if (items[i].name == \"unknown\" || items[i].unit == '?') continue;",
    "    sum += items[i].weight * 1000 / kScale;",
    "  }",
    "  return sum;",
    "}",
};

CString Function(std::string_view margin = {}) {
  CString text;
  for (const char* line : kFunctionLines) text += CString(margin) + line + "\r\n";
  return text;
}

// A "%d" in the pattern stands for the number of the repetition.
CString Repeat(const CString& pattern, int count) {
  CString text = CString(kRow) + "\r\n";
  for (int number = 0; number < count; ++number) text += pattern.Substitute(number);
  // No line break follows, so the row itself ends the text.
  text += kRow;
  return text;
}

}  // namespace

// The division rounds down and leaves out the two rows; a size below one function's length gives
// the rows alone.
CString SourceOfSize(int size) { return SourceOfFunctions(size / Function().GetLength()); }

CString SourceOfFunctions(int count) { return Repeat(Function(), count); }

CString FoldedSource(int count) { return Repeat("//{{{ Part %d\r\n" + Function() + "//}}}\r\n", count); }

CString OutlineSource(int count, std::string_view file_name) {
  return "@foldmarks\n@root Parts [file=" + CString(file_name) + "]\n" +
         Repeat("@page Part %d\n" + Function("  ") + "@end\n", count);
}
