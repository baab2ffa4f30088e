/*
 * Checks how objects named Type plus a name become syntaxes that look up words, phrases, blocks,
 * symbols and fold marks. Define writes such an object into a numbered file and loads it; the
 * tests then query the returned syntax or the language that holds it. Files stay loaded until a
 * test unloads them, so later definitions meet earlier ones. Changed members reach the lookups
 * only once LoadSyntax has built the syntax again.
 */
#include "krel/core/file_name.h"
#include "tests/language/language_fixture.h"

namespace {

class Syntax : public CLanguageTest {
 protected:
  // Loads a language whose constructor has these lines.
  const CSyntax& Define(std::string_view name, std::initializer_list<const char*> lines) {
    // The name goes in as given, so " Demo" puts two blanks behind Type, and the lookup below has
    // to clip it. The object must become a syntax, because the result is dereferenced.
    CString source = CString("@object Type ") + name + "\n@constructor\n";
    for (const char* line : lines) source += CString("  ") + line + '\n';
    // The first call writes 1.qvo and the second 2.qvo; tests unload and expect files by these
    // numbers.
    Load(CString::Format("%d.qvo", ++file_count_), source);
    return *Named(Clip(name));
  }

  const CSyntax* Named(std::string_view name) { return language_->syntaxes().FindSyntax(name, SyntaxKey::Name); }

  int file_count_ = 0;
};

TEST_F(Syntax, IsFoundByNameExtensionAndNumberUntilItsFileGoes) {
  // Neither object gives a syntax: TypeA has no blank behind Type, and type B begins with a small
  // letter.
  Load("none.qvo", "@object TypeA\n@constructor\n@object type B\n@constructor");
  EXPECT_TRUE(language_->syntaxes().All().empty());

  // Extention3 is missing, which ends the list, so .d is not claimed. LanguageID 259 is 256 + 3,
  // and the syntax is found under 3.
  const CSyntax& demo =
      Define(" Demo", {R"(Extention1 = ".a")", R"(Extention2 = ".b")", R"(Extention4 = ".d")", "LanguageID = 259"});
  EXPECT_EQ(Named("DEMO"), &demo);
  EXPECT_EQ(language_->syntaxes().FindSyntax(".B", SyntaxKey::Extension), &demo);
  EXPECT_EQ(language_->syntaxes().FindSyntax(".d", SyntaxKey::Extension), nullptr);
  EXPECT_EQ(language_->syntaxes().FindSyntax(3), &demo);

  // The name differs only in case, so this takes the place of the first syntax; without a
  // LanguageID its number is 1. Unloading the first file must then leave the second one's syntax
  // alone.
  EXPECT_EQ(Define("demo", {}).number(), 1);
  EXPECT_EQ(language_->syntaxes().All().size(), 1U);
  Unload("1.qvo");
  EXPECT_NE(Named("demo"), nullptr);
  Unload("2.qvo");
  EXPECT_EQ(Named("demo"), nullptr);
}

TEST_F(Syntax, WordsTakeTheColoursOfTheLastListThatHasThem) {
  // Tabs, line breaks and blanks separate words. List 1 sets no colours and gets kViewColor; list
  // 3 sets only a background, so its text colour 2 is carried over from list 2.
  const CSyntax& syntax =
      Define("Demo", {R"(Word1 = "begin\ttwice")", R"(Word2 = " end\r\n ! twice ")", "WordColor2 = 2",
                      "WordBkColor2 = 20", R"(Word3 = "else")", "WordBkColor3 = 30"});
  const struct {
    const char* word;
    int text_color;
    int background_color;
  } cases[] = {{"BEGIN", kViewColor, kViewColor}, {"end", 2, 20}, {"twice", 2, 20}, {"Else", 2, 30}};
  for (const auto& [word, text_color, background_color] : cases) {
    ASSERT_NE(syntax.FindWord(word), nullptr) << word;
    EXPECT_EQ(syntax.FindWord(word)->text_color, text_color) << word;
    EXPECT_EQ(syntax.FindWord(word)->background_color, background_color) << word;
  }
  EXPECT_EQ(syntax.FindWord("begi"), nullptr);
  EXPECT_EQ(syntax.FindWord(""), nullptr);

  const CSyntax& exact = Define("Exact", {R"(Option = "C")", R"(Word1 = "begin")"});
  EXPECT_NE(exact.FindWord("begin"), nullptr);
  EXPECT_EQ(exact.FindWord("BEGIN"), nullptr);
}

TEST_F(Syntax, APhraseOwnsTheWordsUpToTheNextMark) {
  // A single mark opens a phrase, which runs on into the next list: GROUP owns BY and ALL of
  // Word2. The double mark ends it, so FROM is plain again. Owned words are stored right behind
  // their head, hence order + 1 and group + 2, and without that head they are not found.
  const CSyntax& syntax = Define("Demo", {R"(Word1 = "!ORDER BY !GROUP")", R"(Word2 = "BY ALL !!SELECT FROM")"});
  const CSyntaxWord* order = syntax.FindWordAfter("order", nullptr);
  const CSyntaxWord* group = syntax.FindWordAfter("group", nullptr);
  ASSERT_TRUE(order && group);
  EXPECT_EQ(order->kind, WordKind::PhraseHead);
  EXPECT_EQ(syntax.FindWordAfter("by", nullptr), nullptr);
  EXPECT_EQ(syntax.FindWordAfter("by", order), order + 1);
  EXPECT_EQ(syntax.FindWordAfter("all", order), nullptr);
  EXPECT_EQ(syntax.FindWordAfter("all", group), group + 2);
  EXPECT_EQ(syntax.FindWordAfter("from", group), nullptr);
  EXPECT_EQ(syntax.FindWordAfter("from", nullptr)->kind, WordKind::Plain);
}

TEST_F(Syntax, BlocksAndSymbolsAreIndexedByCharacter) {
  // A block's third word is ignored, and a block without a colour takes the one before it. Symbol1
  // is no raw string, because the compiler must turn \xE9 into one byte; as a signed char it is
  // negative, yet it has to index the table.
  const CSyntax& syntax = Define("Demo", {R"(Block1 = " /* */ ignored")", "BlockColor1 = 5", R"(Block2 = "//")",
                                          R"(Block3 = " ")", "Symbol1 = \" +\xE9\"", "SymbolColor1 = 7"});
  ASSERT_EQ(syntax.blocks().size(), 3U);
  EXPECT_EQ(syntax.blocks()[0].start_token + syntax.blocks()[0].end_token, "/**/");
  EXPECT_EQ(syntax.blocks()[1].end_token, "");
  EXPECT_EQ(syntax.blocks()[1].text_color, 5);
  // Blocks 0 and 1 both start with a slash, and the later one is returned. Block 2 is blank and
  // has no first character, so the zero character must not find it.
  EXPECT_EQ(syntax.BlockStartingWith('/'), 1);
  EXPECT_EQ(syntax.BlockEndingWith('*'), 0);
  EXPECT_EQ(syntax.BlockStartingWith('\0'), CSyntax::kNoBlock);
  EXPECT_EQ(syntax.SymbolColor('\xE9'), 7);
  EXPECT_TRUE(syntax.IsSymbol(' '));
  EXPECT_FALSE(syntax.IsSymbol('a'));
}

TEST_F(Syntax, ChangesTakeEffectWhenItIsBuiltAgain) {
  Load("base.qvo", "@object Text\n@constructor: ColorSet = 0");
  // WordColor1 counts while ColorSet is 0 and WordColor_1 once it is 1, so the colour goes from 1
  // to 2 together with the new word.
  Define("Demo", {R"(Word1 = "old")", "WordColor1 = 1", "WordColor_1 = 2"});
  language_->SetValue("Type Demo", "Word1", "new");
  language_->SetValue("Text", "ColorSet", 1);
  EXPECT_EQ(Named("Demo")->FindWord("old")->text_color, 1);
  EXPECT_TRUE(language_->LoadSyntax(Named("Demo")->object()));
  EXPECT_EQ(Named("Demo")->FindWord("old"), nullptr);
  EXPECT_EQ(Named("Demo")->FindWord("new")->text_color, 2);
}

// The prefixes come with the file that gives them. Without a language, any file that did not load may be the one that
// would have claimed the extension, until it loads.
TEST_F(Syntax, FoldMarksNameTheObjectFileThatShouldGiveThem) {
  // Four parts joined by bars: "||#|2.qvo" is an empty fold_mark and fold_mark1, then "#", then
  // the file.
  const auto fold_marks = [&](std::string_view extension) {
    const FoldMarkSettings settings = language_->FoldMarksForExtension(extension);
    return settings.fold_mark + "|" + settings.fold_mark1 + "|" + settings.fold_mark2 + "|" +
           FileNameOf(settings.object_file);
  };
  Define("Full", {R"(Extention1 = ".f")", R"(FoldMark = "//")"});
  Define("Bare", {R"(Extention1 = ".b")", R"(FoldMark2 = "#")"});
  EXPECT_EQ(fold_marks(".f"), "//|||1.qvo");
  EXPECT_EQ(fold_marks(".b"), "||#|2.qvo");
  Define("None", {R"(Extention1 = ".n")"});
  EXPECT_EQ(fold_marks(".n"), "|||3.qvo");
  EXPECT_EQ(fold_marks(".x"), "|||");

  folder_.Write("damaged.qvo", "garbage\r\n");
  folder_.Write("empty.qvo", "");
  // A file can fail by its content, by being empty or by not being there. Each one is then listed,
  // in this order, for an extension that no language claims.
  for (const char* name : {"damaged.qvo", "empty.qvo", "missing.qvo"}) {
    EXPECT_FALSE(language_->LoadModule(folder_.Path(name)));
    language_->ReportLoadError(folder_.Path(name));
    TakeError();
  }
  EXPECT_EQ(language_->FoldMarksForExtension(".x").object_file,
            folder_.Path("damaged.qvo") + ", " + folder_.Path("empty.qvo") + ", " + folder_.Path("missing.qvo"));
  EXPECT_EQ(fold_marks(".f"), "//|||1.qvo");

  Make("damaged.qvo", "@object Type Late\n@constructor\n  Extention1 = \".l\"\n");
  EXPECT_TRUE(language_->LoadModule(folder_.Path("damaged.qvo")));
  EXPECT_EQ(language_->FoldMarksForExtension(".x").object_file,
            folder_.Path("empty.qvo") + ", " + folder_.Path("missing.qvo"));
  EXPECT_EQ(fold_marks(".l"), "|||damaged.qvo");
  // One that is loaded already has not failed.
  EXPECT_FALSE(language_->LoadModule(folder_.Path("damaged.qvo")));
  // The second load returns false too, but only empty.qvo and missing.qvo may remain in the list.
  EXPECT_EQ(language_->unloadable_files().size(), 2U);
}

}  // namespace
