#include "shell/print/print_scope.h"

#include <algorithm>

namespace {

void AppendPages(const CRoot& root, int first, int count, std::vector<PageLines>& lines) {
  for (int index = first; index < first + count;) {
    const CPage& page = root.page(index);
    // A call's pages are copies of its macro's, which is printed.
    if (page.handle().IsLinkPage()) {
      index = root.SubtreeEnd(index);
      continue;
    }
    lines.push_back({&page, page.start(), page.line_count + 1});
    ++index;
  }
}

}  // namespace

std::vector<PageLines> LinesOfDocument(const CDocument& document) {
  std::vector<PageLines> lines;
  for (int index = 0; index < document.root_count(); ++index) {
    AppendPages(document.root(index), 0, document.root(index).page_count(), lines);
  }
  return lines;
}

std::vector<PageLines> LinesOfRoot(const CRoot& root) {
  std::vector<PageLines> lines;
  AppendPages(root, 0, root.page_count(), lines);
  return lines;
}

std::vector<PageLines> LinesOfRange(const CPage& page, TextRange range) {
  const CRootText& text = page.root().text();
  const int index = page.IndexInRoot();
  const RangeMeasure measure = text.MeasureRange(index, range);
  const bool ends_within_line = text.LineStart(index, range.end()) < range.end();
  const int count = std::max(1, measure.lines + ends_within_line);

  std::vector<PageLines> lines = {{&page, text.LineStart(index, range.start), count}};
  AppendPages(page.root(), measure.first_page, measure.pages, lines);
  return lines;
}
