#include "language/syntax.h"

#include <algorithm>

#include "language/object.h"

namespace {

constexpr std::string_view kTypePrefix = "Type ";
constexpr int kDefaultLanguageNumber = 1;
// The index of a member is one digit.
constexpr int kMaxMemberIndex = 9;

std::vector<std::string_view> SplitIntoTokens(std::string_view text) {
  constexpr std::string_view kSeparators = " \t\r\n";
  std::vector<std::string_view> tokens;
  for (size_t start = text.find_first_not_of(kSeparators); start != std::string_view::npos;) {
    const size_t end = text.find_first_of(kSeparators, start);
    tokens.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSeparators, end);
  }
  return tokens;
}

CValue MemberValue(const CObject& object, std::string_view stem, int index) {
  CString name = stem;
  if (index != 0) name += static_cast<char>('0' + index);
  const VariablePtr member = object.FindDataMember(name);
  return member ? member->value : CValue();
}

}  // namespace

std::optional<std::string_view> GetSyntaxTypeName(std::string_view object_name) {
  if (!object_name.starts_with(kTypePrefix)) return std::nullopt;
  return object_name.substr(std::min(object_name.find_first_not_of(' ', kTypePrefix.size()), object_name.size()));
}

// The same for both cases, so that it serves either kind of language.
size_t CSyntax::WordHash::operator()(std::string_view word) const {
  size_t hash = 0;
  for (const char c : word) hash = hash * 31 + static_cast<uint8_t>(ToUpper(c));
  return hash;
}

bool CSyntax::WordEquality::operator()(std::string_view a, std::string_view b) const {
  return case_sensitive ? a == b : EqualsNoCase(a, b);
}

CSyntax::CSyntax(const CObject& object, bool second_color_set)
    : object_(object),
      second_color_set_(second_color_set),
      name_(GetSyntaxTypeName(object.name()).value_or("")),
      options_(GetString("Option").value_or("")),
      case_sensitive_(HasOption('c')),
      tag_mode_(HasOption('h')),
      escaped_quotes_(HasOption('q')),
      number_(static_cast<uint8_t>(TruncateToInt(GetNumber("LanguageID").value_or(kDefaultLanguageNumber)))),
      extensions_(GetStrings("Extention")),
      word_index_(0, WordHash(), WordEquality{case_sensitive_}) {
  ReadWords();
  IndexWords();
  ReadBlocks();
  ReadSymbols();
}

bool CSyntax::HasOption(char letter) const {
  return std::ranges::any_of(options_, [letter](char option) { return ToUpper(option) == ToUpper(letter); });
}

std::optional<CString> CSyntax::GetString(std::string_view stem, int index) const {
  const CValue value = MemberValue(object_, stem, index);
  return value.is_text() ? std::optional(value.text()) : std::nullopt;
}

std::optional<float> CSyntax::GetNumber(std::string_view stem, int index) const {
  const CValue value = MemberValue(object_, stem, index);
  return value.is_number() ? std::optional(value.number()) : std::nullopt;
}

const CSyntaxWord* CSyntax::FindWord(std::string_view text) const {
  const auto found = word_index_.find(text);
  return found == word_index_.end() ? nullptr : found->second.last;
}

const CSyntaxWord* CSyntax::FindWordAfter(std::string_view text, const CSyntaxWord* head) const {
  const auto found = word_index_.find(text);
  if (found == word_index_.end()) return nullptr;
  if (!head) return found->second.last_alone;
  for (const CSyntaxWord& word : std::span(head + 1, words_.data() + words_.size())) {
    if (word.kind != WordKind::PhraseContinuation) break;
    if (word_index_.key_eq()(word.text, text)) return &word;
  }
  return nullptr;
}

// The numbered members from 1 up to the first that is missing.
std::vector<CString> CSyntax::GetStrings(std::string_view stem) const {
  std::vector<CString> texts;
  for (int index = 1; index <= kMaxMemberIndex; ++index) {
    std::optional<CString> text = GetString(stem, index);
    if (!text) break;
    texts.push_back(std::move(*text));
  }
  return texts;
}

// A list without a colour keeps that of the list before it.
int CSyntax::GetColor(std::string_view stem, int index, int previous) const {
  const std::optional<float> color = GetNumber(CString(stem) + (second_color_set_ ? "_" : ""), index);
  return color ? TruncateToInt(*color) : previous;
}

void CSyntax::ReadWords() {
  int text_color = kViewColor;
  int background_color = kViewColor;
  WordKind unmarked_kind = WordKind::Plain;
  for (const CString& list : GetStrings("Word")) {
    ++word_list_count_;
    text_color = GetColor("WordColor", word_list_count_, text_color);
    background_color = GetColor("WordBkColor", word_list_count_, background_color);
    for (std::string_view token : SplitIntoTokens(list)) {
      WordKind kind = unmarked_kind;
      if (token.starts_with("!!")) {
        token.remove_prefix(2);
        kind = unmarked_kind = WordKind::Plain;
      } else if (token.starts_with('!')) {
        token.remove_prefix(1);
        kind = WordKind::PhraseHead;
        unmarked_kind = WordKind::PhraseContinuation;
      }
      if (!token.empty()) words_.push_back({token, text_color, background_color, kind});
    }
  }
}

void CSyntax::IndexWords() {
  word_index_.reserve(words_.size());
  for (const CSyntaxWord& word : words_) {
    WordMatches& matches = word_index_[word.text];
    matches.last = &word;
    if (word.kind != WordKind::PhraseContinuation) matches.last_alone = &word;
  }
}

void CSyntax::ReadBlocks() {
  CSyntaxBlock block;
  for (const CString& definition : GetStrings("Block")) {
    const int index = static_cast<int>(blocks_.size());
    std::vector<std::string_view> tokens = SplitIntoTokens(definition);
    tokens.resize(2);
    block = {tokens[0], tokens[1], GetColor("BlockColor", index + 1, block.text_color),
             GetColor("BlockBkColor", index + 1, block.background_color)};
    if (!block.start_token.empty()) Traits(block.start_token[0]).starts_block = index;
    if (!block.end_token.empty()) Traits(block.end_token[0]).ends_block = index;
    blocks_.push_back(block);
  }
}

void CSyntax::ReadSymbols() {
  int color = kViewColor;
  for (const CString& symbols : GetStrings("Symbol")) {
    color = GetColor("SymbolColor", ++symbol_list_count_, color);
    for (const char symbol : symbols) Traits(symbol).symbol_color = color;
  }
}
