// Bringing files into a document and writing them back, without any window. A full save is PropagateAllMacros, then
// SaveTextFiles, then WriteContainer. Each step clears the modified marks only of what it has put safely on the disk.
#pragma once

#include <optional>
#include <string_view>

#include "document/document.h"
#include "krel/core/string.h"

enum class LoadResult {
  Container,
  TextFile,
  CannotLoad,    // missing, unreadable or damaged
  TooLarge,      // a text file that is longer than a root can hold
  NewerVersion,  // header().version tells which
  Unfinished,    // another program is still writing it
};

// Whether the fold marks of a plain text file become sub-pages.
enum class Explode : bool { No, Yes };

// Fills an empty document from the file at an absolute path: a container with all its texts, or a text file as one page
// that is bound to it. Every root has a window record afterwards, and no file stays open. Reporting a failure is the
// caller's task, who then drops the document.
LoadResult LoadDocument(CDocument& document, const CString& path, Explode explode);

// Whether the file can be read and is no container, not even a damaged or unfinished one.
bool IsPlainTextFile(const CString& path);
// Appends a root, as AddRoot does, that is named after the file, is bound to it and holds its text: TextFile, and the
// root is the document's last. CannotLoad or TooLarge, with nothing added and nothing reported, when the file cannot
// be read.
LoadResult AddTextFileRoot(CDocument& document, const CString& path);

struct Binding {
  CString document_path;
  PagePlace place;
};
// The first document in the text file's folder that has a page bound to it.
std::optional<Binding> FindBindingDocument(const CString& text_file);

// From better to worse.
enum class SaveResult {
  Saved,
  Skipped,    // the user kept a file that another program had changed; all others were written
  Failed,     // the user has been told; the other files were still written
  Cancelled,  // at the question about a changed file; the remaining ones were not looked at
};

// Writes the linked files of all roots that are missing or out of step. A document that has a container is left
// modified by that, since the container holds the files' times.
SaveResult SaveTextFiles(CDocument& document);

// Writes the container under the document's full name, with all texts and the present time, and clears the document's
// modified mark. On failure the old file is untouched and the user has been told; also when another program wrote it
// since this document read or wrote it, and the user said No to replacing that.
bool WriteContainer(CDocument& document);
