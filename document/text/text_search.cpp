/*
 * Searches one root's text forward and decides which raw matches count as hits. Page scope goes
 * through the page's own pieces one by one; the other scopes search the root's bytes in one run
 * and then ask which page a match lies in. Both ways, and IsHit, go through FindWord, so case and
 * whole words are treated alike.
 */
#include "document/text/text_search.h"

namespace {

// The first occurrence in the range that passes the whole-word test.
std::optional<int> FindWord(const CFindParams& params, const CRootText& text, TextRange range) {
  const MatchCase match_case = params.match_case ? MatchCase::Yes : MatchCase::No;
  for (int from = range.start;;) {
    const std::optional<int> hit = text.buffer().Find(from, range.end() - from, params.text, match_case);
    if (!hit || !params.whole_words) return hit;
    const int end = *hit + params.text.GetLength();
    if (!IsLetterOrDigit(text.GetByte(*hit - 1)) && !IsLetterOrDigit(text.GetByte(end))) return hit;
    // Goes on by one byte, since matches can overlap: in "ba a a", the text "a a" fails at 1 but
    // passes at 3.
    from = *hit + 1;
  }
}

std::optional<TextPlace> SearchPage(const CFindParams& params, const CRootText& text, int page, int start) {
  for (std::optional piece = text.OwnTextFrom(page, start); piece; piece = text.NextOwnText(page, *piece)) {
    if (const auto hit = FindWord(params, text, *piece)) return TextPlace{page, *hit};
  }
  return std::nullopt;
}

std::optional<TextPlace> SearchPages(const CFindParams& params, const CRootText& text, int start) {
  while (const auto hit = FindWord(params, text, {start, text.length() - start})) {
    const int page = text.PageAt(*hit);
    const bool is_wanted = page != kNoPage && !text.root().page(page).calls_macro();
    // The run of bytes crosses page borders, so a match must also fit into what is left of its
    // page's piece.
    if (is_wanted && params.text.GetLength() <= text.OwnTextFrom(page, *hit).length) return TextPlace{page, *hit};
    start = *hit + 1;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> FindNext(CFindParams& params, const CRootText& text, int page, int caret) {
  const bool from_caret = params.start == FindStart::Caret;
  std::optional<TextPlace> hit;
  if (params.scope == FindScope::Page) {
    hit = SearchPage(params, text, page, from_caret ? caret : text.root().page(page).start());
  } else if (params.scope == FindScope::Root || params.scope == FindScope::Document) {
    hit = SearchPages(params, text, from_caret ? caret : 0);
  }
  if (!hit) return std::nullopt;
  params.hit_page = hit->page;
  return hit->offset;
}

bool IsHit(const CFindParams& params, const CRootText& text, int page, TextRange range) {
  if (params.text.empty() || range.length != params.text.GetLength()) return false;
  if (text.OwnTextFrom(page, range.start).length < range.length) return false;
  // The range has room for one start only, but the whole-word test still reads the bytes on either
  // side of it.
  return FindWord(params, text, range) == range.start;
}
