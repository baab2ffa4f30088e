// How a page with a linked file, and the sub-pages that have none of their own, lie in that file.
#pragma once

#include <vector>

#include "document/container/root_record.h"
#include "document/folds/fold_marks.h"

// What a page has of the file between one of its sub-pages and the next, or its own ends.
struct FileSegment {
  int page = 0;
  // More than one where sub-pages that are not written into the file stand in between. A range may be empty.
  std::vector<TextRange> ranges;
  FoldStep then = FoldStep::End;  // with Open, the next segment is the first of the page that opens
};

// In the order of the file; the counterpart of CFoldSyntax::Split.
std::vector<FileSegment> LayOutFile(const CRootRecord& root, int file_page);
