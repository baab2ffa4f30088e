/*
 * Decides whether a new name may turn a page into a call that loses text of its own. MayRename
 * chooses by kind: for a macro it searches the document for another page that the name would
 * catch, and refuses; for any other page it looks at that page alone, and asks. Both ways weigh
 * the loss with CallCostsText.
 */
#include "document/macros/call_losses.h"

#include "document/document.h"
#include "document/document_host.h"
#include "document/macros/macro_names.h"

bool CallCostsText(std::string_view text, bool has_pages, const std::optional<CString>& macro_text) {
  // Sub-pages count as a loss even where the text equals the macro's. With no macro text to
  // compare, any text that is not empty counts.
  return has_pages || (!text.empty() && !(macro_text && text == *macro_text));
}

const CPage* PageThatACallWouldCost(const CDocument& document, std::string_view name, const CPage* macro,
                                    std::string_view text) {
  // Any page but a macro and a root's first one calls by its title, whatever its kind or file.
  return document.FindPage([&](const CPage& page) {
    const bool would_call = &page != macro && !page.IsMacro() && !page.IsFirstPage() && NamesMatch(page.title, name);
    return would_call && CallCostsText(page.GetText(), page.HasSubPages(), CString(text));
  });
}

bool MayNameMacro(const CDocument& document, std::string_view name, const CPage* macro, std::string_view text) {
  if (!PageThatACallWouldCost(document, name, macro, text)) return true;
  document_host().Report(Problem::CallWouldLoseText, name);
  return false;
}

bool MayBecomeCall(const CDocument& document, std::string_view name, std::string_view text, bool has_pages) {
  const CPage* macro = document.handle().FindMacroPage(name);
  if (!macro && !FindMacroVariable(name)) return true;
  const std::optional<CString> macro_text = macro ? std::optional(macro->GetMacroText()) : std::nullopt;
  // The user is asked only when something would be lost: otherwise the left side is true and
  // Confirm does not run.
  return !CallCostsText(text, has_pages, macro_text) ||
         document_host().Confirm(Question::BecomeCall, name) == Answer::Yes;
}

bool MayRename(const CPage& page, std::string_view name, PageKind kind) {
  const CDocument& document = page.document();
  if (kind == PageKind::Macro) {
    // Arguments do not count: a macro "Foo(a)" that becomes "foo(b)" keeps its name, so neither
    // check below is needed.
    if (page.IsMacro() && NamesMatch(name, page.title)) return true;
    if (!document.handle().IsMacroNameUnique(name, &page)) {
      document_host().Report(Problem::MacroNameInUse, name);
      return false;
    }
    return MayNameMacro(document, name, &page, page.GetText());
  }
  // A call's text is the macro's already.
  const bool may_call = !page.IsFirstPage() && !page.calls_macro();
  return !may_call || MayBecomeCall(document, name, page.GetText(), page.HasSubPages());
}
