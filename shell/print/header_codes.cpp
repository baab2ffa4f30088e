#include "shell/print/header_codes.h"

std::vector<HeaderSegment> ExpandHeaderCodes(std::string_view pattern, const CDocument& document, int sheet_number) {
  std::vector<HeaderSegment> segments(1);
  for (int i = 0; i < Length(pattern); ++i) {
    CString& text = segments.back().text;
    if (pattern[i] != '&') {
      text += pattern[i];
      continue;
    }
    if (++i == Length(pattern)) break;
    switch (ToLower(pattern[i])) {
      case 'f':
        text += pattern[i] == 'F' ? document.GetFullDisplayName() : document.GetDisplayName();
        break;
      case 'p':
        text += CString::Format("%d", sheet_number);
        break;
      case 'l':
        segments.push_back({{}, DT_LEFT});
        break;
      case 'c':
        segments.push_back({{}, DT_CENTER});
        break;
      case 'r':
        segments.push_back({{}, DT_RIGHT});
        break;
    }
  }
  std::erase_if(segments, [](const HeaderSegment& segment) { return segment.text.empty(); });
  return segments;
}
