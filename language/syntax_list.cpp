#include <algorithm>
#include <utility>

#include "krel/core/assertion.h"
#include "language/module.h"
#include "language/object.h"
#include "language/syntax.h"

namespace {

constexpr char kModule[] = "misc";

template <typename Predicate>
const CSyntax* FindLast(const std::vector<std::unique_ptr<CSyntax>>& slots, Predicate matches) {
  const auto found =
      std::find_if(slots.rbegin(), slots.rend(), [&](const auto& slot) { return slot && matches(*slot); });
  return found == slots.rend() ? nullptr : found->get();
}

}  // namespace

std::vector<const CSyntax*> CSyntaxList::All() const {
  std::vector<const CSyntax*> syntaxes;
  for (auto slot = slots_.rbegin(); slot != slots_.rend(); ++slot) {
    if (*slot) syntaxes.push_back(slot->get());
  }
  return syntaxes;
}

const CSyntax* CSyntaxList::FindSyntax(std::string_view text, SyntaxKey key) const {
  const auto is_text = [text](const CString& candidate) { return EqualsNoCase(candidate, text); };
  return FindLast(slots_, [&](const CSyntax& syntax) {
    return key == SyntaxKey::Name ? is_text(syntax.name()) : std::ranges::any_of(syntax.extensions(), is_text);
  });
}

const CSyntax* CSyntaxList::FindSyntax(int number) const {
  return FindLast(slots_, [number](const CSyntax& syntax) { return syntax.number() == number; });
}

FoldMarkSettings CSyntaxList::FoldMarksForExtension(std::string_view extension) const {
  const CSyntax* syntax = FindSyntax(extension, SyntaxKey::Extension);
  const auto prefix = [&](int index) { return syntax->GetString("FoldMark", index).value_or(CString()); };
  if (!syntax) return {};
  return {prefix(0), prefix(1), prefix(2), syntax->object().module().full_name()};
}

bool CSyntaxList::Enter(std::unique_ptr<CSyntax> syntax) {
  if (const CSyntax* namesake = FindSyntax(syntax->name(), SyntaxKey::Name)) DeleteSyntax(*namesake);
  if (const auto free_slot = std::find(slots_.rbegin(), slots_.rend(), nullptr); free_slot != slots_.rend()) {
    *free_slot = std::move(syntax);
    return true;
  }
  if (std::ssize(slots_) == kCapacity) return false;
  slots_.push_back(std::move(syntax));
  return true;
}

void CSyntaxList::DeleteSyntax(const CSyntax& syntax) {
  const auto slot = std::ranges::find_if(slots_, [&](const auto& owner) { return owner.get() == &syntax; });
  if (Assert(slot != slots_.end(), kModule, "Syntax does not exist")) slot->reset();
}
