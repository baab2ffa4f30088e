#include "language/value.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

int TruncateToInt(float number) {
  if (std::isnan(number)) return 0;
  return static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

float ParseNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  // Words such as "inf" are not numbers here.
  return std::isfinite(number) ? static_cast<float>(number) : 0;
}

CString FormatNumber(float number) { return CString::Format("%f", number); }
