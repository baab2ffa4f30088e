// Giving the calling pages the texts of their macros and variables. A macro may hold calls itself, so it is brought up
// to date, for the file that its caller lies in, before it is copied.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "document/document.h"
#include "document/macros/macro_names.h"
#include "document/macros/macro_variables.h"
#include "document/outline_change.h"

namespace {

constexpr char kInvalidCallTitle[] = "Invalid";

template <typename Predicate>
bool AnyInSubtree(const CPage& top, Predicate accepts) {
  const CRoot& root = top.root();
  const int end = root.SubtreeEnd(top.IndexInRoot());
  for (int i = top.IndexInRoot(); i < end; ++i) {
    if (accepts(root.page(i))) return true;
  }
  return false;
}

bool IsEdited(const CPage& macro) {
  return AnyInSubtree(macro, [](const CPage& page) { return page.modified; });
}

// Whether a macro stands among the caller's sub-pages, where it has no other copy.
bool HoldsMacro(const CPage& caller) {
  return AnyInSubtree(caller, [&](const CPage& page) { return &page != &caller && page.IsMacro(); });
}

// A caller's sub-pages give way to the macro's text and pages, unless a macro stands among them.
bool ClearCaller(CPage& caller) {
  if (HoldsMacro(caller)) return false;
  caller.root().handle().DeleteSubPages(caller.IndexInRoot());
  return true;
}

// Whether the sub-pages of two pages stand at the same places in their texts, with the same titles, and are left out
// of files alike.
bool HaveLikePages(const CPage& a, const CPage& b) {
  const int first_a = a.IndexInRoot() + 1;
  const int first_b = b.IndexInRoot() + 1;
  const int count = a.root().SubtreeEnd(a.IndexInRoot()) - first_a;
  if (b.root().SubtreeEnd(b.IndexInRoot()) - first_b != count) return false;
  for (int i = 0; i < count; ++i) {
    const CPage& in_a = a.root().page(first_a + i);
    const CPage& in_b = b.root().page(first_b + i);
    if (in_a.start() - a.start() != in_b.start() - b.start() || in_a.length() != in_b.length() ||
        in_a.title != in_b.title || in_a.IsDisabled() != in_b.IsDisabled()) {
      return false;
    }
  }
  return true;
}

// Whether the caller holds what a copy of the macro would give it.
bool HoldsCopyOf(const CPage& caller, const CPage& macro) {
  if (macro.IsDisabled()) return caller.length() == 0;
  return caller.length() == macro.length() && HaveLikePages(caller, macro) && caller.GetText() == macro.GetText();
}

// The macro's sub-pages as the pages of a call: the text of a page that has a file of its own goes into the call's
// file with the rest, and a macro among them becomes a page that calls it.
std::vector<PageDraft> CopiesOfPages(const CPage& macro) {
  std::vector<PageDraft> copies;
  const CRoot& root = macro.root();
  const int end = root.SubtreeEnd(macro.IndexInRoot());
  for (int i = macro.IndexInRoot() + 1; i < end; ++i) {
    const CPage& page = root.page(i);
    PageDraft& copy = copies.emplace_back(PageDraft{{page.start() - macro.start(), page.length()}, page});
    PageFields& fields = copy.fields;
    if (fields.kind() == PageKind::Macro) fields.set_kind(PageKind::Text);
    fields.flags &= ~(kPageCallsMacro | kPageCallsVariable);
    fields.linked_file = {};
    fields.file_time = 0;
    fields.file_stamp.reset();
    fields.ShowFromTop();
  }
  return copies;
}

class CMacroPropagation {
 public:
  explicit CMacroPropagation(CDocument& document);

  void PropagateMacros(CPage& top);

 private:
  // How often the calls inside a macro can give it another text.
  enum class Varies { Never, PerFile, PerCall };

  struct Macro {
    CPage* page = nullptr;
    bool busy = false;     // being walked: a call of it now would never end
    bool walked = false;   // at least once; the rest is known from then on
    bool edited = false;   // by the user, before this propagation
    bool changed = false;  // by this propagation
    Varies varies = Varies::Never;
    const CPage* file_page = nullptr;  // of the last walk
  };

  // The walk through a root or a macro. Chains of macros come from files, so these do not go on the call stack.
  struct Walk {
    CPage* top;
    CPage* position;
    Macro* macro;  // null for a root
  };

  CPage* NextCaller(const Walk& walk) const;
  void Call(CPage& caller);
  void ExpandVariable(CPage& caller, MacroVariable variable, const CPage* file_page);
  void CopyMacro(CPage& caller, const Macro& macro);
  void Note(Varies varies, bool changed);

  std::unordered_map<std::string, Macro> table_;
  std::vector<Walk> walks_;
  bool out_of_room_ = false;
};

CMacroPropagation::CMacroPropagation(CDocument& document) {
  document.ForEachPage([&](CPage& page) {
    if (page.IsMacro()) table_.try_emplace(MacroKey(page.title), Macro{.page = &page});
  });
}

void CMacroPropagation::PropagateMacros(CPage& top) {
  walks_ = {{&top, &top, nullptr}};
  while (!out_of_room_) {
    if (CPage* caller = NextCaller(walks_.back())) {
      walks_.back().position = caller;
      Call(*caller);
      continue;
    }
    Macro* finished = walks_.back().macro;
    if (!finished) return;
    finished->busy = false;
    walks_.pop_back();
    CopyMacro(*walks_.back().position, *finished);
  }
}

CPage* CMacroPropagation::NextCaller(const Walk& walk) const {
  const CRoot& root = walk.top->root();
  const int end = root.SubtreeEnd(walk.top->IndexInRoot());
  // The pages of a call are copies of its macro's, which is up to date already.
  const CPage& done = *walk.position;
  const bool copied = &done != walk.top && !HoldsMacro(done) && table_.contains(MacroKey(done.title));
  for (int i = copied ? root.SubtreeEnd(done.IndexInRoot()) : done.IndexInRoot() + 1; i < end;) {
    CPage& page = root.page(i);
    if (page.calls_macro() && !page.IsMacro()) return &page;
    i = page.IsMacro() ? root.SubtreeEnd(i) : i + 1;
  }
  return nullptr;
}

void CMacroPropagation::Call(CPage& caller) {
  const Macro* outer = walks_.back().macro;
  const CPage* file_page = outer ? outer->file_page : caller.handle().FilePage();
  if (const auto variable = FindMacroVariable(caller.title)) return ExpandVariable(caller, *variable, file_page);

  const auto found = table_.find(MacroKey(caller.title));
  if (found == table_.end() || HoldsMacro(caller)) return;
  Macro& macro = found->second;
  if (macro.busy) {
    ClearCaller(caller);
    caller.handle().SetPageText({});
    caller.Rename(kInvalidCallTitle, RenameFile::No);
    return;
  }
  const bool up_to_date =
      macro.varies == Varies::Never || (macro.varies == Varies::PerFile && macro.file_page == file_page);
  if (macro.walked && up_to_date) return CopyMacro(caller, macro);

  if (!macro.walked) macro.edited = IsEdited(*macro.page);
  macro.busy = macro.walked = true;
  macro.file_page = file_page;
  walks_.push_back({macro.page, macro.page, &macro});
}

void CMacroPropagation::ExpandVariable(CPage& caller, MacroVariable variable, const CPage* file_page) {
  const std::string_view arguments = caller.title.view().substr(MacroName(caller.title).size());
  const auto text = ExpandMacroVariable(caller.document(), variable, arguments, file_page);
  const bool changes = text && ClearCaller(caller) && (caller.modified || caller.GetText() != *text);
  if (changes) out_of_room_ = !caller.handle().SetPageText(*text);
  Note(text && variable == MacroVariable::FileCounter ? Varies::PerCall : Varies::PerFile, changes);
}

void CMacroPropagation::CopyMacro(CPage& caller, const Macro& macro) {
  const CPage& source = *macro.page;
  // Pages that the caller holds may be the user's, from before it called the macro.
  const bool may_differ = macro.changed || macro.varies != Varies::Never || source.IsDisabled() ||
                          source.HasSubPages() || caller.HasSubPages();
  const bool changes = macro.edited || IsEdited(caller) || (may_differ && !HoldsCopyOf(caller, source));
  if (changes) out_of_room_ = !ClearCaller(caller) || !caller.handle().CopyMacroInto(source);
  Note(macro.varies, changes);
}

// Records what a call has done to the macro that it lies in.
void CMacroPropagation::Note(Varies varies, bool changed) {
  Macro* outer = walks_.back().macro;
  if (!outer) return;
  outer->varies = std::max(outer->varies, varies);
  outer->changed |= changed;
}

}  // namespace

void CDocumentHandle::PropagateAllMacros() const {
  CMacroPropagation propagation(document_);
  for (int i = 0; i < document_.root_count(); ++i) propagation.PropagateMacros(document_.root(i).page(0));
}

bool CPageHandle::CopyMacroInto(const CPage& macro) const {
  const std::vector<PageDraft> copies = macro.IsDisabled() ? std::vector<PageDraft>() : CopiesOfPages(macro);
  CRoot& root = page_.root();
  if (!root.HasRoomForPages(static_cast<int>(copies.size())) || !SetPageText(macro.GetMacroText())) return false;
  if (copies.empty()) return true;
  const COutlineChange change(root);
  std::vector<PageDraft> placed = copies;
  for (PageDraft& copy : placed) copy.range.start += page_.start();
  const int first = page_.IndexInRoot() + 1;
  root.InsertPages(page_.IndexInRoot(), placed);
  for (int i = first; i < first + static_cast<int>(placed.size()); ++i) root.page(i).handle().MarkModified();
  return true;
}

void CPageHandle::PropagateToCallers() const {
  const bool edited = IsEdited(page_);
  const std::vector<CPage*> callers = Callers();
  // From the last one: clearing a caller deletes the callers inside it.
  std::for_each(callers.rbegin(), callers.rend(), [&](CPage* caller) {
    if ((edited || caller->modified) && ClearCaller(*caller)) caller->handle().CopyMacroInto(page_);
  });
}
