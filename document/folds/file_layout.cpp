#include "document/folds/file_layout.h"

std::vector<FileSegment> LayOutFile(const CRootRecord& root, int file_page) {
  std::vector<FileSegment> segments{{file_page, {}}};
  int done = root.page(file_page).start();
  int next = file_page + 1;
  while (true) {
    FileSegment& segment = segments.back();
    const CPageRecord& page = root.page(segment.page);
    if (next < root.page_count() && root.page(next).start() <= page.end()) {
      const CPageRecord& child = root.page(next);
      segment.ranges.push_back({done, child.marker() - done});
      if (child.IsPartOfRootFile()) {
        segment.then = FoldStep::Open;
        segments.push_back({next++, {}});
        done = child.start();
      } else {
        next = root.SubtreeEnd(next);
        done = child.end();
      }
      continue;
    }
    segment.ranges.push_back({done, page.end() - done});
    if (segment.page == file_page) return segments;
    segment.then = FoldStep::Close;
    segments.push_back({root.ParentOf(segment.page), {}});
    done = page.end();
  }
}
