/*
 * Moves the find parameters between a CFindParams and the settings of the Text object. The two
 * functions mirror each other: setting names, flag bits and the number that stands for the scope
 * have to change in both together.
 */
#include "shell/find_settings.h"

#include <algorithm>

#include "language/language.h"

namespace {

// The bits of the setting Text.FindFlags.
constexpr int kFindWholeWords = 1;
constexpr int kFindMatchCase = 2;

}  // namespace

void LoadFindParams(CFindParams& params) {
  // The fallback is 1 | 2 = 3, which switches both options on.
  const int flags = Language().Integer("Text", "FindFlags", kFindWholeWords | kFindMatchCase);
  params.whole_words = (flags & kFindWholeWords) != 0;
  params.match_case = (flags & kFindMatchCase) != 0;
  params.text = Language().Value("Text", "FindText", "");
  params.replacement = Language().Value("Text", "ReplaceText", "");
  const FindScope scope{Language().Integer("Text", "FindScope", static_cast<int>(FindScope::Root))};
  // A number outside Page to Document is pulled to the nearer end, so params never gets an unknown
  // scope.
  params.scope = std::clamp(scope, FindScope::Page, FindScope::Document);
}

void StoreFindParams(const CFindParams& params) {
  const int flags = (params.whole_words ? kFindWholeWords : 0) | (params.match_case ? kFindMatchCase : 0);
  Language().SetValue("Text", "FindFlags", flags);
  Language().SetValue("Text", "FindText", params.text);
  Language().SetValue("Text", "ReplaceText", params.replacement);
  Language().SetValue("Text", "FindScope", static_cast<int>(params.scope));
}
