// What a page loses by becoming a call of a macro page or of a macro variable: every save replaces its text and its
// sub-pages with the macro's. Every way by which a page gets its title or a macro comes into a document (the page
// dialogs, New macro, the tree's rename, a paste, a drop) decides here whether that costs the user text, and the
// functions that ask do so through the host.
#pragma once

#include <optional>
#include <string_view>

#include "document/container/page_record.h"
#include "krel/core/string.h"

class CDocument;
class CPage;

// Whether a page that holds `text`, and sub-pages when it has them, loses what is its own as a call of a macro whose
// text is `macro_text`, or of a macro variable when that is nothing. An empty page may have been made to become a call,
// and one that holds the macro's text already loses nothing.
bool CallCostsText(std::string_view text, bool has_pages, const std::optional<CString>& macro_text);

// The page of the document, other than `macro`, that a macro of that name and text would make its call at the cost of
// text of its own; null when none would.
const CPage* PageThatACallWouldCost(const CDocument& document, std::string_view name, const CPage* macro,
                                    std::string_view text);

// Whether a macro of that name and text may come into being, or `macro` take that name: refuses, telling the user, when
// it would cost another page its text.
bool MayNameMacro(const CDocument& document, std::string_view name, const CPage* macro, std::string_view text);

// Whether a page that holds `text` (and sub-pages, if it has them) may take a name that makes it a call: asks, unless
// it would lose nothing.
bool MayBecomeCall(const CDocument& document, std::string_view name, std::string_view text, bool has_pages);

// Whether the page, which is or is about to become of that kind, may take the name: a macro's name has to be free and
// cost no page its text, and a page that becomes a call asks first. Tells or asks the user.
bool MayRename(const CPage& page, std::string_view name, PageKind kind);
