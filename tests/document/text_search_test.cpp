/*
 * Searches small outlines written with braces and compares the places of the hits. Hits repeats
 * FindNext from the beginning until it finds nothing, while IsHit is asked about single ranges. A
 * place is a page number and an offset into the text of the whole root, where an opening brace
 * takes one byte, the page's marker, and a closing brace none.
 */
#include "document/text/text_search.h"

#include <gmock/gmock.h>

#include "tests/document/braced_text.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Every hit from the beginning on, as repeated "find next" gives them.
std::vector<TextPlace> Hits(const CBracedText& outline, CFindParams params, int page = 0) {
  std::vector<TextPlace> hits;
  params.start = FindStart::Beginning;
  // The caret moves past the whole hit, so hits do not overlap. An empty pattern that matched
  // would leave the caret in place and the loop would not end.
  for (int caret = 0; const auto hit = FindNext(params, outline.text, page, caret); params.start = FindStart::Caret) {
    hits.push_back({params.hit_page, *hit});
    caret = *hit + params.text.GetLength();
  }
  return hits;
}

CFindParams Looking(const char* text, FindScope scope, bool whole_words = false, bool match_case = false) {
  CFindParams params;
  params.text = text;
  params.scope = scope;
  params.whole_words = whole_words;
  params.match_case = match_case;
  return params;
}

TEST(TextSearch, WholeWordsAndCase) {
  // A digit continues a word but an underscore does not: "ab1" at 8 is no whole word, "Ab_" at 0
  // is one. Ignoring case does not join \xE4 and \xC4.
  const CBracedText outline("Ab_ xab ab1 (AB) \xE4 \xC4 ab");
  EXPECT_THAT(Hits(outline, Looking("ab", FindScope::Root, true)),
              ElementsAre(TextPlace{0, 0}, TextPlace{0, 13}, TextPlace{0, 21}));
  EXPECT_THAT(Hits(outline, Looking("ab", FindScope::Root, false, true)),
              ElementsAre(TextPlace{0, 5}, TextPlace{0, 8}, TextPlace{0, 21}));
  EXPECT_THAT(Hits(outline, Looking("\xC4", FindScope::Root)), ElementsAre(TextPlace{0, 19}));
  EXPECT_THAT(Hits(outline, Looking("", FindScope::Root)), IsEmpty());
}

TEST(TextSearch, APageLeavesOutItsSubPagesAndARootItsMacroCalls) {
  // The x's are at 0, 3, 5, 6, 7 and 9. The one at 5 belongs to page 3, which the flag turns into
  // a macro call, so a search of the root passes over it.
  CBracedText outline("x{}{x{x}x}x{x}");
  outline.root.page(3).flags = kPageCallsMacro;
  EXPECT_THAT(Hits(outline, Looking("x", FindScope::Page)), ElementsAre(TextPlace{0, 0}, TextPlace{0, 7}));
  EXPECT_THAT(Hits(outline, Looking("x", FindScope::Page), 2), ElementsAre(TextPlace{2, 3}, TextPlace{2, 6}));
  EXPECT_THAT(Hits(outline, Looking("x", FindScope::Root), 2),
              ElementsAre(TextPlace{0, 0}, TextPlace{2, 3}, TextPlace{2, 6}, TextPlace{0, 7}, TextPlace{4, 9}));
}

TEST(TextSearch, AHitCoversNoMarkerAndNoPageEnd) {
  const CBracedText outline("a{b a}b{}");
  for (const FindScope scope : {FindScope::Page, FindScope::Root}) {
    // "ab" would join the a at 4, the last byte of page 1, to the b at 5, which is back in the
    // root. "a b" at 0 would have to take the marker at 1 for a blank.
    for (const char* text : {"a b", "ab", "b  "}) EXPECT_THAT(Hits(outline, Looking(text, scope)), IsEmpty()) << text;
  }
  EXPECT_THAT(Hits(outline, Looking(" ", FindScope::Page)), IsEmpty());
  EXPECT_THAT(Hits(outline, Looking(" ", FindScope::Root)), ElementsAre(TextPlace{1, 3}));
}

TEST(TextSearch, TellsAHitFromOtherText) {
  const CBracedText outline("Ab ab abc{ab}ab");
  // A range is a start and a length. {3, 3} fails because it is longer than the pattern, {8, 3}
  // because it covers the marker at 9, and {6, 2} as a whole word because a c follows.
  const struct {
    const char* text;
    TextRange range;
    bool whole_words;
    bool match_case;
    bool is_hit;
  } cases[] = {
      {"ab", {0, 2}, true, false, true},   {"ab", {0, 2}, true, true, false},    {"ab", {3, 2}, true, true, true},
      {"ab", {6, 2}, true, false, false},  {"ab", {6, 2}, false, false, true},   {"ab", {3, 3}, false, false, false},
      {"ab", {12, 2}, false, false, true}, {"c a", {8, 3}, false, false, false}, {"", {0, 0}, false, false, false},
  };
  for (const auto& [text, range, whole_words, match_case, is_hit] : cases) {
    EXPECT_EQ(IsHit(Looking(text, FindScope::Page, whole_words, match_case), outline.text, 0, range), is_hit)
        << text << " at " << range.start;
  }
}

}  // namespace
