// The find engine: what to look for, and the forward search through one root.
// A hit lies wholly in one piece of one page's own text, so replacing it never touches a marker or another page.
#pragma once

#include <optional>

#include "document/text/root_text.h"
#include "krel/core/string.h"

class CDocument;

// The numbers are those of the setting Text.FindScope.
enum class FindScope { Page = 0, Root = 1, Document = 2 };
enum class FindStart { Caret, Beginning };

// The program has one of these, shared by the dialogs, the scripts and the find-next command.
struct CFindParams {
  CString text;
  CString replacement;
  FindScope scope = FindScope::Root;
  bool match_case = false;
  bool whole_words = true;  // a hit must not touch a letter or digit
  FindStart start = FindStart::Caret;

  // Of the most recent search.
  int hit_page = kNoPage;
  CDocument* document = nullptr;  // where a search of the whole document is
  int root_index = 0;
  bool other_window = false;  // the hit lies in another window than the one that began the search
};

// The offset of the next hit for a window that shows `page`; sets hit_page. The search never wraps around. In the
// scope of a page it leaves the sub-pages out, otherwise the pages that call a macro.
std::optional<int> FindNext(CFindParams& params, const CRootText& text, int page, int caret);
// Whether the range of a page's own text is one that a search of the page could have given.
bool IsHit(const CFindParams& params, const CRootText& text, int page, TextRange range);
