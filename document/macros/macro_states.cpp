// Which page calls which macro: the part of the handles that keeps and reads the calling marks.
#include <string>
#include <unordered_map>

#include "document/document.h"
#include "document/document_host.h"
#include "document/macros/macro_names.h"

namespace {

// A title that names a variable gets both marks whatever has_macro says, so a test of
// kPageCallsMacro alone finds both sorts of call. The old marks go first, so a page that no longer
// calls anything ends with none.
MacroCall SetMacroState(CPage& page, bool has_macro) {
  page.flags &= ~(kPageCallsMacro | kPageCallsVariable);
  if (FindMacroVariable(page.title)) {
    page.flags |= kPageCallsMacro | kPageCallsVariable;
  } else if (has_macro) {
    page.flags |= kPageCallsMacro;
  }
  return page.handle().MacroState();
}

}  // namespace

CPage* CDocumentHandle::FindMacroPage(std::string_view name) const {
  return document_.FindPage([&](const CPage& page) { return page.IsMacro() && NamesMatch(page.title, name); });
}

bool CDocumentHandle::IsMacroNameUnique(std::string_view name, const CPage* page) const {
  const CPage* namesake = nullptr;  // the last one met
  // The page itself is no obstacle, but it is remembered, so that a namesake inside or around it
  // is found too. Comparing with the last one met relies on an outer page being met before those
  // in it: after a namesake that ends at 20, one that starts at 20 lies in it, one that starts at
  // 21 beside it.
  const auto stands_in_the_way = [&](const CPage& other) {
    if (&other != page && !NamesMatch(other.title, name)) return false;
    // As a caller it would lose its sub-pages, or call itself.
    if (namesake && &namesake->root() == &other.root() && other.start() <= namesake->end()) return true;
    namesake = &other;
    return &other != page && ((other.flags & ~kPageCallsMacro) != 0 || other.handle().HasLinkedFile());
  };
  // Every untitled page would call a macro without a name.
  return !MacroName(name).empty() && !FindMacroVariable(name) && !document_.FindPage(stands_in_the_way);
}

void CDocumentHandle::UpdateMacroStates() const {
  std::unordered_map<std::string, int> macros;  // how many have the name
  document_.ForEachPage([&](const CPage& page) {
    if (page.IsMacro()) ++macros[MacroKey(page.title)];
  });
  // This takes a second walk, because a macro may come after its callers. It is needed without
  // macros too, to clear old marks and to mark the variables.
  document_.ForEachPage([&](CPage& page) {
    const auto found = macros.empty() ? macros.end() : macros.find(MacroKey(page.title));
    // A macro is in the count itself. With one macro of a name, 1 > 1 leaves that macro unmarked,
    // while 1 > 0 marks a text page with the same title.
    SetMacroState(page, found != macros.end() && found->second > (page.IsMacro() ? 1 : 0));
  });
}

MacroCall CPageHandle::MacroState() const {
  if (page_.flags & kPageCallsVariable) return MacroCall::Variable;
  return page_.flags & kPageCallsMacro ? MacroCall::Page : MacroCall::None;
}

MacroCall CPageHandle::UpdateMacroState() const {
  const CPage* macro = page_.document().FindPage(
      [&](const CPage& other) { return other.IsMacro() && &other != &page_ && NamesMatch(other.title, page_.title); });
  return SetMacroState(page_, macro != nullptr);
}

bool CPageHandle::IsLinkPage() const { return !page_.IsFirstPage() && page_.calls_macro(); }

bool CPageHandle::IsMacroLike() const { return page_.IsMacro() || page_.calls_macro(); }

// Goes by kinds and titles, not by the marks, so the answer holds even while the marks are out of
// date.
bool CPageHandle::CallsMacro(const CPage& macro) const {
  return macro.IsMacro() && !page_.IsFirstPage() && page_.kind() == PageKind::Text && !HasLinkedFile() &&
         NamesMatch(page_.title, macro.title);
}

CPage* CPageHandle::FirstCaller() const {
  return page_.document().FindPage([&](const CPage& other) { return other.handle().CallsMacro(page_); });
}

std::vector<CPage*> CPageHandle::Callers() const {
  std::vector<CPage*> callers;
  page_.document().ForEachPage([&](CPage& other) {
    if (other.handle().CallsMacro(page_)) callers.push_back(&other);
  });
  return callers;
}

void CPageHandle::MarkCallers(bool set) const {
  if (!page_.IsMacro()) return;
  // With `set` false, a caller whose title names a variable still keeps its marks.
  for (CPage* caller : Callers()) SetMacroState(*caller, set);
  document_host().OutlineChanged(page_.document());
}

CPage* CPageHandle::LinkTarget() const {
  if (MacroState() == MacroCall::None) return nullptr;
  if (MacroState() == MacroCall::Page) return page_.document().handle().FindMacroPage(page_.title);
  // A variable has no macro page to lead to, so the target is a page whose linked file has the
  // name taken from the title, in whatever case.
  const CString name = LinkTargetName(page_.title);
  return page_.document().FindPage([&](const CPage& other) {
    return other.handle().HasLinkedFile() && name.EqualsNoCase(LinkTargetName(other.linked_file));
  });
}
