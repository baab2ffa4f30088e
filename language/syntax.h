// Syntax-colouring languages. Every loaded object named "Type <language>" defines one through its data members; a
// CSyntax is what the painter needs of them, copied when the language is built.
//
// A language is destroyed when its file is unloaded and when it is built again. Look it up for each paint, and keep no
// pointer to it while scripts or dialogs can run.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "document/document_host.h"
#include "krel/core/string.h"

class CObject;

// Colours are COLORREF numbers, or this: the colour of the view.
constexpr int kViewColor = -1;

enum class WordKind { Plain, PhraseHead, PhraseContinuation };

struct CSyntaxWord {
  CString text;
  int text_color = kViewColor;
  int background_color = kViewColor;
  WordKind kind = WordKind::Plain;
};

// A comment, a string or the like. Only block 0 continues over a line end.
struct CSyntaxBlock {
  CString start_token;  // empty only when the member holds no token: the block then never opens
  CString end_token;    // may be empty
  int text_color = kViewColor;
  int background_color = kViewColor;
};

// The language that an object of this name defines; nothing for any other object.
std::optional<std::string_view> GetSyntaxTypeName(std::string_view object_name);

class CSyntax {
 public:
  static constexpr int kNoBlock = -1;
  static constexpr int kNotASymbol = -2;

  // `second_color_set` selects the colour members with "_" before their digit.
  CSyntax(const CObject& object, bool second_color_set);
  CSyntax(const CSyntax&) = delete;
  CSyntax& operator=(const CSyntax&) = delete;

  const CObject& object() const { return object_; }  // outlives the language
  const CString& name() const { return name_; }
  int number() const { return number_; }                               // by which pages choose it; 0 to 255
  std::span<const CString> extensions() const { return extensions_; }  // with their points
  const CString& options() const { return options_; }
  bool HasOption(char letter) const;
  bool case_sensitive() const { return case_sensitive_; }  // option "c"
  bool tag_mode() const { return tag_mode_; }              // option "h"
  bool escaped_quotes() const { return escaped_quotes_; }  // option "q"
  int word_list_count() const { return word_list_count_; }
  int symbol_list_count() const { return symbol_list_count_; }

  // The object's member as it is now: `stem` for index 0, else with the digit behind it. Nothing when it is missing or
  // of the other type.
  std::optional<CString> GetString(std::string_view stem, int index = 0) const;
  std::optional<float> GetNumber(std::string_view stem, int index = 0) const;

  // The last entry with this text, or null. A hash lookup.
  const CSyntaxWord* FindWord(std::string_view text) const;
  // For tag mode. With the `head` of a phrase: the first of its continuations with this text. With null: the last
  // entry with this text that is no continuation.
  const CSyntaxWord* FindWordAfter(std::string_view text, const CSyntaxWord* head) const;

  std::span<const CSyntaxBlock> blocks() const { return blocks_; }
  // The index of the last block whose token begins with the character, or kNoBlock.
  int BlockStartingWith(char c) const { return Traits(c).starts_block; }
  int BlockEndingWith(char c) const { return Traits(c).ends_block; }

  bool IsSymbol(char c) const { return SymbolColor(c) != kNotASymbol; }
  int SymbolColor(char c) const { return Traits(c).symbol_color; }

 private:
  struct CharacterTraits {
    int symbol_color = kNotASymbol;
    int starts_block = kNoBlock;
    int ends_block = kNoBlock;
  };
  struct WordHash {
    size_t operator()(std::string_view word) const;
  };
  struct WordEquality {
    bool operator()(std::string_view a, std::string_view b) const;
    bool case_sensitive;
  };
  struct WordMatches {
    const CSyntaxWord* last = nullptr;
    const CSyntaxWord* last_alone = nullptr;  // that is no continuation
  };

  const CharacterTraits& Traits(char c) const { return characters_[static_cast<uint8_t>(c)]; }
  CharacterTraits& Traits(char c) { return characters_[static_cast<uint8_t>(c)]; }
  std::vector<CString> GetStrings(std::string_view stem) const;
  int GetColor(std::string_view stem, int index, int previous) const;
  void ReadWords();
  void IndexWords();
  void ReadBlocks();
  void ReadSymbols();

  const CObject& object_;
  bool second_color_set_;
  CString name_;
  CString options_;
  bool case_sensitive_;
  bool tag_mode_;
  bool escaped_quotes_;
  int number_;
  std::vector<CString> extensions_;
  int word_list_count_ = 0;
  int symbol_list_count_ = 0;
  std::vector<CSyntaxWord> words_;
  std::unordered_map<std::string_view, WordMatches, WordHash, WordEquality> word_index_;  // points into words_
  std::vector<CSyntaxBlock> blocks_;
  std::array<CharacterTraits, 256> characters_;
};

enum class SyntaxKey { Name, Extension };

// The loaded languages: CLanguage::syntaxes(). Names and extensions are compared without regard to case.
class CSyntaxList {
 public:
  static constexpr int kCapacity = 32;

  // From the last slot to the first, which is also the order in which FindSyntax searches.
  std::vector<const CSyntax*> All() const;

  // Null when there is none.
  const CSyntax* FindSyntax(std::string_view text, SyntaxKey key) const;
  const CSyntax* FindSyntax(int number) const;
  // All empty when no language has the extension.
  FoldMarkSettings FoldMarksForExtension(std::string_view extension) const;

  // Replaces any language of the same name. False when the list is full.
  bool Enter(std::unique_ptr<CSyntax> syntax);
  void DeleteSyntax(const CSyntax& syntax);

 private:
  std::vector<std::unique_ptr<CSyntax>> slots_;  // null when free
};
