#include <set>

#include "krel/core/file_system.h"
#include "tests/shipped/shipped_fixture.h"

namespace {

using ShippedLanguages = CShippedLanguagesTest;

// Documents store these numbers, so they can never change.
TEST_F(ShippedLanguages, KeepTheirNumbers) {
  int number = 4;
  for (const char* extension : {".cpp", ".rc", ".pas", ".prg", ".java", ".pl", ".bat", ".adb", ".asm", ".bas", ".mod",
                                ".occ", ".mat", ".ini"}) {
    const CSyntax* syntax = language_->syntaxes().FindSyntax(extension, SyntaxKey::Extension);
    ASSERT_NE(syntax, nullptr) << extension;
    EXPECT_EQ(syntax->number(), number++) << extension;
  }
}

TEST_F(ShippedLanguages, HaveNoExtensionOrBlockThatAnotherHides) {
  std::set<std::string> extensions;
  for (const CSyntax* syntax : language_->syntaxes().All()) {
    SCOPED_TRACE(syntax->name().str());
    for (const CString& extension : syntax->extensions()) EXPECT_TRUE(extensions.insert(extension.str()).second);
    // The first block outlasts its line, so without an end it would color the rest of the page.
    EXPECT_EQ(syntax->blocks()[0].start_token.empty(), syntax->blocks()[0].end_token.empty());
    for (int i = 1; i < std::ssize(syntax->blocks()); ++i) {
      const CString& token = syntax->blocks()[i].start_token;
      EXPECT_TRUE(token.empty() || syntax->BlockStartingWith(token[0]) == i) << token.str();
    }
  }
}

TEST_F(ShippedLanguages, TakeAFoldedFileThereAndBack) {
  const struct {
    const char* name;
    std::string opening;
    std::string closing = "";
  } files[] = {{"a.cpp", "//"}, {"a.c", "/*", "*/"}, {"a.h", "/*", "*/"}, {"a.rc", "//"},      {"a.pas", "(*", "*)"},
               {"a.prg", "&&"}, {"a.java", "//"},    {"a.pl", "#"},       {"a.bat", "@REM\t"}, {"a.ini", ";"},
               {"a.reg", ";"},  {"a.adb", "--"},     {"a.asm", ";"},      {"a.bas", "'"},      {"a.mod", "(*", "*)"},
               {"a.occ", "--"}, {"a.mat", "#"}};
  for (const auto& [name, opening, closing] : files) {
    SCOPED_TRACE(name);
    const auto folded = [&](const char* title, const std::string& text) {
      return opening + "{{{  " + title + closing + "\r\n" + text + opening + "}}}  " + closing + "\r\n";
    };
    // The last pair follows code on its lines, as other programs write them, and stays so.
    const std::string text = "a\r\n" + folded("Outer", "b\r\n" + folded("Inner", "c\r\n")) + "d\r\n" + "e " + opening +
                             "{{{  Shared" + closing + "\r\nf\r\ng; " + opening + "}}}  " + closing + "\r\n";
    CDocument document;
    ASSERT_EQ(LoadDocument(document, folder_.Write(name, text), Explode::Yes), LoadResult::TextFile);
    EXPECT_EQ(OutlineOf(document.root(0)), "a\r\n{Outer:b\r\n{Inner:c\r\n}}d\r\ne {Shared:f\r\ng; }");

    // Written from the pages alone, as a file that was never there.
    ASSERT_TRUE(RemoveFile(folder_.Path(name)));
    document.root(0).page(0).ForgetFileState();
    EXPECT_EQ(SaveTextFiles(document), SaveResult::Saved);
    EXPECT_EQ(folder_.Read(name), text);
  }
}

// As other folding programs write them, and as people keep them: each comes back as it was.
TEST_F(ShippedLanguages, WriteRealFoldedFilesBackByteForByte) {
  const std::string title(kMaxTitleLength, 't');
  const struct {
    const char* name;
    std::string source;
    int pages;
  } files[] = {
      {"a.occ",
       "PROC hello (CHAN OF BYTE out)\n  --{{{  declarations\n  INT x:\n  --}}}\n  SEQ\n    --{{{  say it\n"
       "    out ! 'h'\n    --}}}\n:\n",
       3},
      {"a.cpp",
       "#include <cstdio>\r\n\r\n//{{{  main\r\nint main() {\r\n\t//{{{  " + title +
           "\r\n\tstd::puts(\"hi\");\n\t//}}}  \n\treturn 0;\r\n}\r\n//}}}  \r\n//{{{  empty\r\n//}}}  \r\n",
       4},
  };
  for (const auto& [name, source, pages] : files) {
    SCOPED_TRACE(name);
    CDocument document;
    ASSERT_EQ(LoadDocument(document, folder_.Write(name, source), Explode::Yes), LoadResult::TextFile);
    EXPECT_EQ(document.root(0).page_count(), pages);

    // Written from the pages alone, as a file that was never there.
    ASSERT_TRUE(RemoveFile(folder_.Path(name)));
    document.root(0).page(0).ForgetFileState();
    EXPECT_EQ(SaveTextFiles(document), SaveResult::Saved);
    EXPECT_EQ(folder_.Read(name), source);
  }
}

}  // namespace
