// How a page with a linked file, and the sub-pages that have none of their own, lie in that file.
#pragma once

#include <vector>

#include "document/container/root_record.h"
#include "document/folds/fold_marks.h"

class CBinaryFile;
class CRoot;

// What a page has of the file between one of its sub-pages and the next, or its own ends.
struct FileSegment {
  int page = 0;
  // More than one where sub-pages that are not written into the file stand in between. A range may be empty.
  std::vector<TextRange> ranges;
  FoldStep then = FoldStep::End;  // with Open, the next segment is the first of the page that opens
};

// In the order of the file; the counterpart of CFoldSyntax::Split.
std::vector<FileSegment> LayOutFile(const CRootRecord& root, int file_page);

// Writes the file of a page, with fold lines when the root asks for them. Each fold line stands on a line of its own:
// where text comes before it on its line, it goes to the next line, taking along the line end that follows it when
// there is one. It ends with the line end of the line before it, but never with a CR that an LF after it would join.
void WriteFileText(CBinaryFile& file, const CRoot& root, int file_page);
