// Adding a root, with its window, to an open document. The new root becomes the active one, and the document is
// modified.
#pragma once

#include <optional>
#include <string_view>

#include "document/document.h"
#include "document/files/document_io.h"

class CWindow;

// An empty root, named "New" and a number.
CRoot& AddNewRoot(CDocument& document);
// A root that is bound to the file and holds its text. Null, after telling the user, when the file cannot be read or
// is another page's.
CRoot* AddRootFromFile(CWindow* owner, CDocument& document, const CString& path);

// Has the user choose a file, again and again until it is a text file that can be read. Nothing for Cancel.
std::optional<CString> ChooseTextFile(CWindow* owner, std::string_view folder);

// "Unable to load", with the reason when it is that the file is longer than a root holds: the result TooLarge.
CString UnreadableFileMessage(const CString& path, LoadResult result);
void ReportUnreadableFile(CWindow* owner, const CString& path, LoadResult result = LoadResult::CannotLoad);
