// Which page a file belongs to. A file is written by one page of a document only: every way that binds a page to a file
// (the root and page dialogs, a paste, a drop, a script, a rename in the tree) asks the user first, or refuses, when
// another page holds that file, and a save that still finds two pages on one file unbinds those that never read it, as
// a last resort. A file is one file whatever its name (IsSameFile).
#pragma once

#include <string_view>

class CDocument;
class CPage;

// The page of the document, other than `except`, that is bound to the file at this absolute path; null when none is.
CPage* PageBoundTo(const CDocument& document, std::string_view path, const CPage* except = nullptr);

// Whether the page may be bound to the file of this name, relative to the document's folder: when it names the page's
// own file, no file, or a file that no other page of the document is bound to. Otherwise the user is told which page
// holds it.
bool MayBind(const CPage& page, std::string_view name);
// The same for a page or a root that is still to be made, bound to the file at this absolute path.
bool MayBindNew(const CDocument& document, std::string_view path);
