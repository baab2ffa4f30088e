// The texts that the macro variables stand for.
#pragma once

#include <optional>
#include <string_view>

#include "document/macros/macro_names.h"
#include "krel/core/string.h"

class CDocument;
class CPage;

// `arguments` is the calling title from its "(" on, and `file_page` the page whose file the text ends up in, if any.
// Nothing when something that the variable needs is missing. Each expansion of a counter counts.
std::optional<CString> ExpandMacroVariable(const CDocument& document, MacroVariable variable,
                                           std::string_view arguments, const CPage* file_page);
