// The checks of a page's new name that keep a save from replacing text of the user's: the page dialogs, the new macro
// and the tree's rename all go through them. Each tells or asks the user before it answers.
#pragma once

#include <string_view>

#include "document/container/page_record.h"

class CDocument;
class CPage;
class CWindow;

// Whether a page of that name other than the macro would become its call, and so take `text` at every save in place of
// text of its own. Tells the user so.
bool WouldLoseTextAsCall(const CWindow& owner, const CDocument& document, std::string_view name, const CPage* macro,
                         std::string_view text);

// Whether a text page that holds `text` (and sub-pages, if it has them) may take a name that makes it a call, whose
// text and pages the macro's replace at every save: asks, unless it would lose nothing.
bool MayBecomeCall(const CWindow& owner, const CDocument& document, std::string_view name, std::string_view text,
                   bool has_pages);

// Whether the page, which is or is about to become of that kind, may take the name: a macro's name has to be free and
// cost no page its text, and a page that becomes a call asks first.
bool MayRename(const CWindow& owner, const CPage& page, std::string_view name, PageKind kind);
