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

// Whether pieces of a file have the steps of the segments, so that each piece stands for its segment.
bool HasTheSteps(const std::vector<FileSegment>& segments, const std::vector<FoldPiece>& pieces);
// Gives the pages of a file the forms of fold lines that the file has, as pieces of it that match the segments: whether
// each follows text on its line, what stands between its braces and its title or closing part, and its line end.
void TakeFoldLineForms(CRootRecord& root, const std::vector<FileSegment>& segments,
                       const std::vector<FoldPiece>& pieces);
// Before the file of a page is written: pages that do not know the forms of their fold lines, since an earlier version
// made them, take those that the file has as it stands, where it still has their steps. Reads the file only then.
void TakeUnknownFoldLineForms(CRoot& root, int file_page);

// The object file that the fold lines of a page's file wait for, when the document writes them and sub-pages lie in
// the file, but no prefix for its extension is to be had: that of the language, which lacks it, or, without a language,
// those that did not load. Written without them, the file would lose its fold lines, so it is not written then. Empty
// when it may be written, also when no language is missing.
CString ObjectFileThatFoldLinesNeed(const CRoot& root, int file_page);

// What is written for the file of a page, and where its fold lines stand in it.
struct WrittenFile {
  CString bytes;
  std::vector<TextRange> fold_lines;  // in the order of the file
};

// The file of a page, with fold lines when the root asks for them. A fold line that followed text on its line when the
// file was read follows it again. Any other stands on a line of its own: where text comes before it on its line, it
// goes to the next line, taking along the line end that follows it when there is one. A fold line ends with the line
// end of the line before it, but never with a CR that an LF after it would join.
WrittenFile LayOutFileText(const CRoot& root, int file_page);
// Whether reading the file gives the same pages again, each with the text that was written for it.
bool ReadsBackTheSame(const CRoot& root, int file_page, const WrittenFile& written);
// Writes the file of a page, as laid out above. False when a text holds what reads as a fold line, so that the file
// will not give the same pages again: the user is to be told once the file is in place.
bool WriteFileText(CBinaryFile& file, const CRoot& root, int file_page);
