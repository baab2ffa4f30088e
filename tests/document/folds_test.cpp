// Fold marks: exploding a source file, writing it back, and taking in what another program did to it.
#include "document/container/document_file.h"
#include "document/folds/fold_marks.h"
#include "document/page_block.h"
#include "document/text/byte_scan.h"
#include "krel/core/file_system.h"
#include "tests/document/document_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string WithLineEnd(std::string_view text, std::string_view line_end) {
  std::string result;
  for (const char byte : text) result += byte == '\n' ? line_end : std::string_view(&byte, 1);
  return result;
}

class Folds : public CDocumentFixture {
 protected:
  // An outline cannot hold braces of its own, so "<" and ">" stand for them here.
  CRoot& AddRootWithBraces(std::string_view outline) {
    CRoot& root = AddRoot(outline);
    const CString text = root.text().GetString({0, root.text().length()});
    for (int offset = 0; offset < text.GetLength(); ++offset) {
      if (text[offset] != '<' && text[offset] != '>') continue;
      root.text().ReplaceText(root.text().PageAt(offset), {offset, 1}, text[offset] == '<' ? "{" : "}");
    }
    return root;
  }

  // Each line of the file that is not a fold line is found by its number, and has that number in the status bar.
  void ExpectLineNumbersOf(std::string_view file) const {
    const CRootText& text = document_->root(0).text();
    int number = 1;
    for (size_t start = 0; start < file.size(); ++number) {
      const size_t end = std::min(file.find_first_of("\r\n", start), file.size());
      const std::string_view line = file.substr(start, end - start);
      start = end + (file.substr(end).starts_with("\r\n") ? 2 : 1);
      if (line.find("{{{") != std::string_view::npos || line.find("}}}") != std::string_view::npos) continue;

      const auto place = text.FindLine(0, number);
      ASSERT_TRUE(place) << number;
      const int child = text.NextChildPage(place->page, place->offset);
      const int stop = std::min(text.LineEnd(place->page, place->offset),
                                child == kNoPage ? kMaxTextLength : document_->root(0).page(child).marker());
      EXPECT_EQ(text.GetString({place->offset, stop - place->offset}), line) << number;
      const int page_start = document_->root(0).page(place->page).start();
      const int own_lines = text.CountLines(place->page, {page_start, place->offset - page_start});
      EXPECT_EQ(text.PageLineBase(place->page) + text.ChildLinesBefore(place->page, place->offset) + own_lines + 1,
                number);
    }
  }

  // A saved document whose root is bound to "a.c".
  void Bind(std::string_view outline) {
    AddRoot(outline).page(0).linked_file = "a.c";
    Save();
  }

  void ChangeOutside(std::string_view from, std::string_view to) {
    std::string text = folder_.Read("a.c").str();
    ASSERT_NE(text.find(from), std::string::npos) << text;
    WriteOutside("a.c", text.replace(text.find(from), from.size(), to));
  }

  void Update() {
    host_.answers = {Answer::Yes};
    EXPECT_TRUE(document_->CheckLinkedFiles());
  }
};

TEST_F(Folds, AFileComesBackByteForByteWithAnyLineEnd) {
  const char source[] = "top\n  //{{{  Outer\none\n\t//{{{  Inner\ntwo\n\t//}}}  \n\n  //}}}  \n//{{{  \n//}}}  \nend";
  for (const char* line_end : {"\r\n", "\n", "\r"}) {
    folder_.Write("a.c", WithLineEnd(source, line_end));
    ASSERT_EQ(Load("a.c", Explode::Yes), LoadResult::TextFile);
    EXPECT_EQ(Outline(), WithLineEnd("top\n  {Outer:one\n\t{Inner:two\n\t}\n  }{:}end", line_end));
    EXPECT_EQ(Page("Outer").line_count, 2);
    EXPECT_FALSE(document_->handle().NeedsSaving());

    Type("Inner", "");
    RemoveFile(folder_.Path("a.c"));
    host_.answers = {Answer::Yes};  // to writing the deleted file again
    EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
    EXPECT_EQ(folder_.Read("a.c"), WithLineEnd(source, line_end));

    ChangeOutside("two", "2");
    Update();
    EXPECT_EQ(Outline(), WithLineEnd("top\n  {Outer:one\n\t{Inner:2\n\t}\n  }{:}end", line_end));
  }
}

// Earlier versions glued fold lines to the text around them, as other programs do. Such a file gives the same pages as
// ever, and a save leaves each such line one line, with no blank line lost.
TEST_F(Folds, AFileOfAnEarlierVersionGivesThePagesItGave) {
  folder_.Write("a.c", "a//{{{  P\r\nb\r\nc//}}}  \r\n\r\nd\r\n");
  ASSERT_EQ(Load("a.c", Explode::Yes), LoadResult::TextFile);
  EXPECT_EQ(Outline(), "a{P:b\r\nc}\r\nd\r\n");

  Type("P", "");
  EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
  EXPECT_EQ(folder_.Read("a.c"), "a//{{{  P\r\nb\r\nc//}}}  \r\n\r\nd\r\n");
}

// A fold line read from a file is written back as it was read: after the code before it on its line, with its blanks,
// its closing part and its line end; also after the document was saved and opened again. The line numbers are those
// of the file.
TEST_F(Folds, AFoldLineIsWrittenBackAsItWasRead) {
  const char* const cases[][2] = {
      // Code and a mark on one line.
      {"a.c", "int a; //{{{ f\nint b;\n//}}}\nint c;\nint d;\n"},
      {"a.c",
       "class A {\r\n\t//{{{ f() method\r\n\tvoid f() {\r\n\t} //}}}\r\n\r\n\t//{{{ g\r\n\tint g;\r\n\t} ///}}}\r\n}"},
      // Commented out, and so it stays.
      {"a.c", "//\t//{{{ get() method\n//\tint x;\n//\t} //}}}\n\nint y;\n"},
      {"a.occ", "  PROC reset () --{{{\n    SKIP\n  :\n  --}}}\n\n#IF X\n--{{{  x\n#ENDIF --}}}\n"},
      {"a.occ", "  ----{{{  GCALL outer\n  x\n  ----}}}\n--   --{{{  w\n--   y\n--   --}}}  \n"},
      {"a.mod", "x := 1; (*{{{ A *)\ry\rz; (*}}} *)\r"},
      {"a.htm", "<p><!--{{{  A-->\nq\n</p><!--}}}  -->\n"},
      // No, one or two blanks, or a tab, after the braces; closing parts.
      {"a.c",
       "//{{{\ttab\nx\n//}}}\t\n//{{{none\n//}}}\n//{{{ one\n//}}} \n//{{{  two\n//}}}  \n//{{{   three\n//}}}\n"},
      {"a.mod", "(*{{{ one*)\nx\n(*}}}*)\n(*{{{none*)\n(*}}}\t*)\n(*{{{  two *)\n(*}}} *)\n(*{{{*)\n(*}}}  *)\n"},
      {"a.htm", "<!--{{{ A-->\n<!--}}}-->\n"},
      // A fold line's own line end, where it is not that of the line before; none at the end of the file.
      {"a.c", "a\r\n//{{{ f\nb\r\n//}}}\n\r\nc\r\n"},
      {"a.c", "//{{{ f\r\nb\n//}}}\r\n\nc\n//{{{ g\rd\n//}}}"},
      {"a.c", "a\n  //{{{ f\n  //{{{ g\n  //}}}\n//}}}"},
      // A string that reads as a begin line, with the end line that pairs with it.
      {"a.c", "int f() {\n  const char* s = \"//{{{\";\n  return 0; //}}}\n}\n"},
      {"a.occ", "VAL s IS \"--{{{\":\nSKIP --}}}\n"},
  };
  for (const auto& [name, file] : cases) {
    SCOPED_TRACE(file);
    folder_.Write(name, file);
    ASSERT_EQ(Load(name, Explode::Yes), LoadResult::TextFile);
    ASSERT_GT(document_->root(0).page_count(), 1);
    ExpectLineNumbersOf(file);
    for (int pass = 0; pass < 2; ++pass) {
      Type(document_->root(0).page(1).title, "");
      EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
      EXPECT_EQ(folder_.Read(name), file);
      EXPECT_THAT(host_.TakeProblems(), IsEmpty());
      // Once more, from the document.
      document_->SetFileName(folder_.Path("doc.qv"), CDocument::HeaderName::Set);
      document_->header().texts_in_container = true;
      ASSERT_EQ(Save(), SaveResult::Saved);
      ASSERT_EQ(Load("doc.qv"), LoadResult::Container);
    }
  }
}

// Of the forms that a save does not keep, each becomes the editor's own; a renamed page keeps its form around the new
// title, but for a title that would lose a leading blank to it, or one that loses the tab that began it.
TEST_F(Folds, AFoldLineThatTheSaveDoesNotKeepBecomesTheEditorsForm) {
  const char* const cases[][4] = {
      // name, file, new title of the first page or none, as written back
      {"a.c", "//{{{ f\n//}}}   \n//{{{ g\n//}}} \t\n", "", "//{{{ f\n//}}}  \n//{{{ g\n//}}}  \n"},
      {"a.mod", "(*{{{ f*)\n(*}}}\n(*{{{ g*)\n(*}}} *) \n", "", "(*{{{ f*)\n(*}}}  *)\n(*{{{ g*)\n(*}}}  *)\n"},
      {"a.mod", "(*{{{\n(*}}}*)\n", "", "(*{{{*)\n(*}}}*)\n"},
      {"a.c", "x; //{{{ f\n//}}}\n", "renamed", "x; //{{{ renamed\n//}}}\n"},
      {"a.c", "//{{{f\n//}}}\n", " blank", "//{{{   blank\n//}}}\n"},
      {"a.c", "//{{{\ttab\n//}}}\n", "renamed", "//{{{  renamed\n//}}}\n"},
      {"a.c", "//{{{\ttab\n//}}}\n", "\tretabbed", "//{{{\tretabbed\n//}}}\n"},
  };
  for (const auto& [name, file, title, written] : cases) {
    SCOPED_TRACE(file);
    folder_.Write(name, file);
    ASSERT_EQ(Load(name, Explode::Yes), LoadResult::TextFile);
    CPage& page = document_->root(0).page(1);
    if (*title) {
      ASSERT_TRUE(page.Rename(title, RenameFile::No));
    }
    Type(page.title, "");
    EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
    EXPECT_EQ(folder_.Read(name), written);
    ASSERT_EQ(Load(name, Explode::Yes), LoadResult::TextFile);
    if (*title) {
      EXPECT_EQ(document_->root(0).page(1).title, title);
    }
    EXPECT_THAT(host_.TakeProblems(), IsEmpty());
  }
}

// An earlier version kept no forms of fold lines in its documents. The first save of such a file after an edit takes
// them from the file as it stands, and so changes no line but the edited one; every way of making a page knows them.
TEST_F(Folds, ADocumentOfAnEarlierVersionKeepsTheLinesOfItsFiles) {
  const char* const cases[][3] = {
      // name, file, after a "!" at the start of page g
      {"a.c",
       "class A {\r\n\t//{{{  f() method\r\n\tvoid f() {\r\n\t} //}}}  \r\n\r\n\t//{{{  g\r\n\tint g;\r\n\t} //}}}  "
       "\r\n}",
       "class A {\r\n\t//{{{  f() method\r\n\tvoid f() {\r\n\t} //}}}  \r\n\r\n\t//{{{  g\r\n!\tint g;\r\n\t} //}}}  "
       "\r\n}"},
      {"a.occ", "PROC p () --{{{  \n  SKIP\n:\n--}}}  \n\n--{{{  g\nx\n#ENDIF --}}}  \ny\n",
       "PROC p () --{{{  \n  SKIP\n:\n--}}}  \n\n--{{{  g\n!x\n#ENDIF --}}}  \ny\n"},
  };
  for (const auto& [name, file, written] : cases) {
    SCOPED_TRACE(file);
    folder_.Write(name, file);
    ASSERT_EQ(Load(name, Explode::Yes), LoadResult::TextFile);
    ASSERT_EQ(document_->root(0).page_count(), 3);
    for (int i = 0; i < 3; ++i) document_->root(0).page(i).fold_lines = 0;
    document_->SetFileName(folder_.Path("doc.qv"), CDocument::HeaderName::Set);
    document_->header().texts_in_container = true;
    ASSERT_EQ(Save(), SaveResult::Saved);
    ASSERT_EQ(Load("doc.qv"), LoadResult::Container);
    EXPECT_EQ(Page("g").fold_lines, 0);

    Type("g", "!");
    EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
    EXPECT_EQ(folder_.Read(name), written);
    ExpectLineNumbersOf(written);
    EXPECT_THAT(host_.TakeProblems(), IsEmpty());
    // The forms are the document's now.
    ASSERT_EQ(Save(), SaveResult::Saved);
    ASSERT_EQ(Load("doc.qv"), LoadResult::Container);
    // A tab before a fold line is the file's, but a line end may be one that the writer of that version added.
    const uint8_t open = std::string_view(name) == "a.c" ? kOpenLineSharesLine : 0;
    EXPECT_EQ(Page("g").fold_lines, kFoldLinesKnown | open | kCloseLineSharesLine);
    RemoveFile(folder_.Path(name));
    host_.answers = {Answer::Yes};  // to writing the deleted file again
    Type("g", "");
    EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
    EXPECT_EQ(folder_.Read(name), written);
  }

  // Taking in another program's change gives them the forms too, and compares the pages as the next save writes them.
  folder_.Write("a.c", cases[0][1]);
  ASSERT_EQ(Load("a.c", Explode::Yes), LoadResult::TextFile);
  for (int i = 0; i < 3; ++i) document_->root(0).page(i).fold_lines = 0;
  ChangeOutside("\t} //}}}  \r\n\r\n", "\t} //}}}  \r\n");
  Update();
  const CString changed = folder_.Read("a.c");
  ExpectLineNumbersOf(changed);
  Type("g", "");
  RemoveFile(folder_.Path("a.c"));
  host_.answers = {Answer::Yes};  // to writing the deleted file again
  EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
  EXPECT_EQ(folder_.Read("a.c"), changed);

  // A file that no longer has the pages' structure gives them no forms: they are written as the editor makes them.
  folder_.Write("a.c", "a; //{{{  P\nb; //}}}  \nc\n");
  ASSERT_EQ(Load("a.c", Explode::Yes), LoadResult::TextFile);
  Page("P").fold_lines = 0;
  WriteOutside("a.c", "a; b;\nc\n");
  Type("P", "");
  host_.answers = {Answer::Yes};
  EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
  EXPECT_EQ(folder_.Read("a.c"), "a; \n//{{{  P\nb; \n//}}}  \nc\n");

  // A page of the editor's own, made or pasted, has its fold lines on lines of their own, and knows it.
  CRoot& root = AddRoot("{A:a}");
  ASSERT_TRUE(root.CreateSubPage(1, {root.page(1).start(), 1}, "B"));
  ASSERT_TRUE(CPageBlock::Parse(*CPageBlock(root, 0, root.page(0).range()).Serialize())->Paste(root, 0, 0));
  for (int i = 0; i < root.page_count(); ++i) EXPECT_EQ(root.page(i).fold_lines, kFoldLinesKnown) << i;
}

// The line ends that a page record has no room for are kept beside the pages, and count only for the page that had
// them: not after an earlier version has put another page in its place.
TEST_F(Folds, AFoldLinesOwnLineEndIsKeptForItsPageAlone) {
  folder_.Write("a.c", "a\r\n//{{{ f\nb\r\n//}}}\n\r\n");
  for (const bool moved : {false, true}) {
    SCOPED_TRACE(moved);
    ASSERT_EQ(Load("a.c", Explode::Yes), LoadResult::TextFile);
    document_->SetFileName(folder_.Path("doc.qv"), CDocument::HeaderName::Set);
    document_->header().texts_in_container = true;
    ASSERT_EQ(Save(), SaveResult::Saved);
    if (moved) {
      CDocumentFile file;
      ASSERT_EQ(file.Open(folder_.Path("doc.qv")), ContainerResult::Ok);
      const std::optional<std::string> text = file.ReadText(0);
      ASSERT_TRUE(text);
      file.root(0).page(1).title = "g";
      ASSERT_EQ(file.Create(folder_.Path("doc.qv")), ContainerResult::Ok);
      ASSERT_EQ(file.Write(), ContainerResult::Ok);
      file.WriteText(*text);
      ASSERT_TRUE(file.Close());
    }
    ASSERT_EQ(Load("doc.qv"), LoadResult::Container);
    Type(moved ? "g" : "f", "");
    RemoveFile(folder_.Path("a.c"));
    host_.answers = {Answer::Yes};  // to writing the deleted file again
    EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
    EXPECT_EQ(folder_.Read("a.c"), moved ? "a\r\n//{{{ g\r\nb\r\n//}}}\r\n\r\n" : "a\r\n//{{{ f\nb\r\n//}}}\n\r\n");
  }
}

// An end line without a line end is the file's last line, where Go to line and the status bar end too.
TEST_F(Folds, AnEndLineWithoutALineEndIsTheLastLine) {
  for (const char* file : {"a\n//{{{ f\nb\n//}}}", "a\r\n//{{{ f\r\nb\r\n//{{{ g\r\nc\r\n//}}}\r\n//}}}"}) {
    SCOPED_TRACE(file);
    folder_.Write("a.c", file);
    ASSERT_EQ(Load("a.c", Explode::Yes), LoadResult::TextFile);
    const CRootText& text = document_->root(0).text();
    const int last = static_cast<int>(std::ranges::count(std::string_view(file), '\n')) + 1;
    EXPECT_TRUE(text.FindLine(0, last));
    EXPECT_FALSE(text.FindLine(0, last + 1));
    const int end = text.length();
    EXPECT_EQ(text.PageLineBase(0) + text.ChildLinesBefore(0, end) + text.CountLines(0, {0, end}) + 1, last);
    ExpectLineNumbersOf(file);
  }
}

// Enter ends a line with CR LF in any file: the fold line after it keeps the line end that it was read with.
TEST_F(Folds, AFoldLineKeepsItsLineEndWhenTheLineBeforeItEndsOtherwise) {
  folder_.Write("a.c", "a\n//{{{ f\n//}}}\nc\n");
  ASSERT_EQ(Load("a.c", Explode::Yes), LoadResult::TextFile);
  Type("f", "x\r\n");
  EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
  EXPECT_EQ(folder_.Read("a.c"), "a\n//{{{ f\nx\r\n//}}}\nc\n");
}

// What the user types before a fold line read from a file, or a line end that the user takes away before one, changes
// that line alone: the fold line stays where it stood, and reads back into the same pages.
TEST_F(Folds, AnEditBeforeAFoldLineChangesOnlyThatLine) {
  const char* const cases[][3] = {
      // file, text of the root before the edit, after
      {"{\n\t\t//{{{ f\n\t\tint x;\n\t\t//}}}\n\n}\n", "x;\n\t\t", "x;\nX\t\t"},
      {"a\n//{{{  P\nb\n//}}}\n", "a\n", "a\nY"},
      {"a\n//{{{ f\nb\n//}}}\nc\n", "b\n", "b"},
      {"a\n//{{{ f\nb\n//}}}\nc\n", "a\n", "a"},
      {"a\r\n  //{{{ f\r\n  b\r\n  //}}}\r\nc\r\n", "b\r\n  ", "b\r\n1 "},
  };
  for (const auto& [file, from, to] : cases) {
    SCOPED_TRACE(testing::Message() << file << from);
    folder_.Write("a.c", file);
    ASSERT_EQ(Load("a.c", Explode::Yes), LoadResult::TextFile);
    CRootText& text = document_->root(0).text();
    const size_t found = text.GetString({0, text.length()}).view().find(from);
    ASSERT_NE(found, std::string::npos);
    const int offset = static_cast<int>(found);
    ASSERT_TRUE(text.ReplaceText(text.PageAt(offset), {offset, Length(from)}, to));
    document_->root(0).page(text.PageAt(offset)).handle().SetModified(true);
    EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
    std::string expected = file;
    expected.replace(expected.find(from), std::string_view(from).size(), to);
    EXPECT_EQ(folder_.Read("a.c"), expected);
    ExpectLineNumbersOf(expected);

    const std::string outline = Outline();
    ASSERT_EQ(Load("a.c", Explode::Yes), LoadResult::TextFile);
    EXPECT_EQ(Outline(), outline);
  }
}

// Another program may put code before a mark, or take it away; the fold lines are written as the file has them now.
TEST_F(Folds, AnOutsideChangeGivesTheFoldLinesTheirNewForm) {
  folder_.Write("a.c", "a //{{{ P\nb\n//}}}\nc\n");
  ASSERT_EQ(Load("a.c", Explode::Yes), LoadResult::TextFile);
  ChangeOutside("a //{{{ P\nb\n//}}}", "a\n//{{{ P\nb; //}}}");
  Update();
  EXPECT_EQ(Outline(), "a\n{P:b; }c\n");
  Type("P", "");
  EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
  EXPECT_EQ(folder_.Read("a.c"), "a\n//{{{ P\nb; //}}}\nc\n");
}

// A title is what follows the braces and the blank or two blanks after them.
TEST_F(Folds, ATitleKeepsItsLeadingBlanks) {
  Bind("{ $Date:d}{   x:}{y:}");
  EXPECT_EQ(folder_.Read("a.c"), "//{{{   $Date\r\nd\r\n//}}}  \r\n//{{{     x\r\n//}}}  \r\n//{{{  y\r\n//}}}  \r\n");
  ASSERT_EQ(Load("a.c", Explode::Yes), LoadResult::TextFile);
  EXPECT_EQ(Outline(), "{ $Date:d\r\n}{   x:}{y:}");
}

// What a page's text holds comes back into the same pages; where a fold line cannot tell it from the text, the save
// says so, and writes the text as it is.
TEST_F(Folds, TextThatReadsAsAFoldLineIsToldOfAtTheSave) {
  const struct {
    const char* outline;
    bool reads_back;
  } cases[] = {
      {"a\n{P:s = \"//<<<\";\n}b\n", false},
      {"a\n{P:puts(\"//>>>\");\n}b\n", false},
      {"a\n{P:x; //>>>\ny;\n}b\n", false},
      {"//<<< a\n//>>>\n", false},
      {"//>>> at the top\n{P:p\n}b\n//>>>\n", true},
      {"//<<< a\n//>>> keep me\n{P:p\n}", true},
      {"{P:a //<<< x}\n", false},
  };
  int count = 0;
  for (const auto& [outline, reads_back] : cases) {
    SCOPED_TRACE(outline);
    document_ = std::make_unique<CDocument>();
    document_->SetFileName(folder_.Path("doc.qv"), CDocument::HeaderName::Set);
    document_->header().set_fold_marks(true);
    const CString name = CString::Concat(std::to_string(++count), ".c");
    AddRootWithBraces(outline).page(0).linked_file = name;
    Save();
    const std::string with_braces = Outline();
    EXPECT_EQ(host_.TakeProblems(), reads_back ? std::vector<Problem>{} : std::vector{Problem::FoldsNotKept});
    const CString written = folder_.Read(name);
    ASSERT_EQ(Load(name, Explode::Yes), LoadResult::TextFile);
    if (reads_back) {
      EXPECT_EQ(Outline(), with_braces);
    }
    // Nothing is lost, whatever the pages.
    Type(name, "");
    EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
    host_.TakeProblems();
    if (reads_back) {
      EXPECT_EQ(folder_.Read(name), written);
    }
  }
}

// Whatever a page holds, its fold lines come on lines of their own, and the file reads back to the same lines.
TEST_F(Folds, EachFoldLineStandsOnALineOfItsOwn) {
  const char* const cases[][3] = {
      // outline, file, outline read back
      {"@echo off\r\n{P:echo start\r\necho middle}\r\necho end\r\n",
       "@echo off\r\n//{{{  P\r\necho start\r\necho middle\r\n//}}}  \r\necho end\r\n",
       "@echo off\r\n{P:echo start\r\necho middle\r\n}echo end\r\n"},
      {"a{P:b}c", "a\r\n//{{{  P\r\nb\r\n//}}}  \r\nc", "a\r\n{P:b\r\n}c"},
      {"a{P:\nb}\n", "a\n//{{{  P\nb\n//}}}  \n", "a\n{P:b\n}"},
      {"a;\n{P:b;{Q:c;}}\n", "a;\n//{{{  P\nb;\n//{{{  Q\nc;\n//}}}  \n//}}}  \n", "a;\n{P:b;\n{Q:c;\n}}"},
      {"x = 1; {P:\ty}", "x = 1; \r\n//{{{  P\r\n\ty\r\n//}}}  \r\n", "x = 1; \r\n{P:\ty\r\n}"},
      // The line ends of each fold line are those of the line before it, unless they would join what follows.
      {"int a;\rint b;\n{P:\nint x;\n}int c;\n", "int a;\rint b;\n//{{{  P\n\nint x;\n//}}}  \nint c;\n",
       "int a;\rint b;\n{P:\nint x;\n}int c;\n"},
      {"a\r{P:\nb\r}", "a\r//{{{  P\r\n\nb\r//}}}  \r", "a\r{P:\nb\r}"},
      {"a\n{P:b\r\n}c\n{Q:}", "a\n//{{{  P\nb\r\n//}}}  \r\nc\n//{{{  Q\n//}}}  \n", "a\n{P:b\r\n}c\n{Q:}"},
  };
  for (const auto& [outline, file, read_back] : cases) {
    SCOPED_TRACE(outline);
    const CString name = CString::Concat(std::to_string(&outline - &cases[0][0]), ".c");
    document_ = std::make_unique<CDocument>();
    document_->header().set_fold_marks(true);
    AddRoot(outline).page(0).linked_file = folder_.Path(name);
    document_->root(0).page(0).modified = true;
    EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
    EXPECT_EQ(folder_.Read(name), file);
    ExpectLineNumbersOf(file);

    ASSERT_EQ(Load(name, Explode::Yes), LoadResult::TextFile);
    EXPECT_EQ(Outline(), read_back);
    EXPECT_FALSE(document_->root(0).RepairLineCount(0));
    Type("P", "");
    EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
    EXPECT_EQ(folder_.Read(name), file);
  }
}

TEST_F(Folds, OnlyPairedMarksBecomePages) {
  const char* const cases[][3] = {
      {"a.c", "//}}}\n//{{{ A\n//{{{ B\nb\n//}}}\n", "//}}}\n//{{{ A\n{B:b\n}"},
      {"a.c", "//{{{ A //}}}\na\n//}}}\nb", "{A //}}}:a\n}b"},
      {"a.c", "//{{{ A\n//{{{ B\n//}}} keep me\n//}}}\n", "{A://{{{ B\n//}}} keep me\n}"},
      {"a.htm", "<!--{{{ A --><b>\n<!--}}}-->\n", "<!--{{{ A --><b>\n<!--}}}-->\n"},
      {"a.c", "//{{{A\n//}}}", "{A:}"},
      {"a.htm", "<!--{{{  Head-->\nh\n<!--}}}  -->\n", "{Head:h\n}"},
      {"a.htm", "<!--{{{ \n<!--}}}\n", "{:}"},
      {"a.txt", "//{{{ A\n//}}}\n", "//{{{ A\n//}}}\n"},
  };
  for (const auto& [name, source, outline] : cases) {
    folder_.Write(name, source);
    Load(name, Explode::Yes);
    EXPECT_EQ(Outline(), outline);
  }
}

TEST_F(Folds, ATitleTooLongForAPageLeavesItsPairAsText) {
  for (const int length : {kMaxTitleLength, kMaxTitleLength + 1, 294}) {
    const std::string title(length, 't');
    const std::string source = "top\r\n  //{{{  " + title + "\r\nbody\r\n  //}}}  \r\n";
    folder_.Write("a.c", source);
    ASSERT_EQ(Load("a.c", Explode::Yes), LoadResult::TextFile);
    EXPECT_EQ(Outline(), length > kMaxTitleLength ? source : "top\r\n  {" + title + ":body\r\n  }") << length;

    Type("a.c", "");
    RemoveFile(folder_.Path("a.c"));
    host_.answers = {Answer::Yes};  // to writing the deleted file again
    EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
    EXPECT_EQ(folder_.Read("a.c"), source) << length;
  }
}

TEST(FoldMarkPrefix, DependsOnTheExtensionWithoutACommonOne) {
  EXPECT_EQ(FoldMarkPrefix({"#", "//", "/* */", {}}, ".c"), "#");
  EXPECT_EQ(FoldMarkPrefix({"", "//", "/* */", {}}, ".c"), "/* */");
  for (const char* extension : {"", ".CPP", ".hpp"})
    EXPECT_EQ(FoldMarkPrefix({"", "//", "/* */", {}}, extension), "//");
}

TEST_F(Folds, AFileHoldsOnlyThePagesThatBelongToIt) {
  AddRoot("a{In:b}{Own:c{Sub:d}}{Off:e{Below:f}}{M:g}h");
  Page("root").linked_file = "a.c";
  Page("Own").linked_file = "new\\folder\\own.htm";
  Page("Off").flags = kPageDisabled;
  MakeMacro("M");
  Save();
  EXPECT_EQ(folder_.Read("a.c"), "a\r\n//{{{  In\r\nb\r\n//}}}  \r\nh");
  EXPECT_EQ(folder_.Read("new\\folder\\own.htm"), "c\r\n<!--{{{  Sub-->\r\nd\r\n<!--}}}  -->\r\n");

  document_->header().set_fold_marks(false);
  document_->MarkTitledPagesChanged();
  Save();
  EXPECT_EQ(folder_.Read("a.c"), "abh");
  EXPECT_EQ(folder_.Read("new\\folder\\own.htm"), "cd");
}

TEST_F(Folds, AnOutsideChangeKeepsThePagesThatTheFileKnowsNothingOf) {
  const char* const cases[][3] = {
      {"one", "1", "1\n{Off:x}two\n{Own:y}three\n"},
      {"two", "2\n2", "one\n{Off:x}2\n2\n{Own:y}three\n"},
      {"e\ntwo\nth", "-", "on-{Off:x}{Own:y}ree\n"},
      {"one\ntwo\nthree\n", "", "{Off:x}{Own:y}"},
  };
  for (const auto& [from, to, outline] : cases) {
    CRoot& root = AddRoot("one\n{Off:x}two\n{Own:y}three\n");
    root.page(0).linked_file = "a.c";
    root.page(1).flags = kPageDisabled;
    root.page(2).linked_file = "own.c";
    folder_.Write("a.c", "one\ntwo\nthree\n");
    ChangeOutside(from, to);
    EXPECT_EQ(root.UpdateFromFile(0), UpdateResult::Updated);
    EXPECT_EQ(OutlineOf(root), outline);
    EXPECT_FALSE(root.RepairLineCount(0));
  }
}

// Only a save tells that a text reads back as fold lines; taking in another program's change writes nothing.
TEST_F(Folds, TakingInAChangeSaysNothingOfTextThatReadsAsFoldLines) {
  AddRootWithBraces("a\n{P:s = \"//<<<\";\n}b\n").page(0).linked_file = "a.c";
  Save();
  EXPECT_THAT(host_.TakeProblems(), ElementsAre(Problem::FoldsNotKept));
  ChangeOutside("b", "c");
  Update();
  EXPECT_THAT(host_.TakeProblems(), IsEmpty());
  const CRootText& text = document_->root(0).text();
  EXPECT_EQ(text.GetString({0, text.length()}), "a\n s = \"//{{{\";\nc\n");
}

TEST_F(Folds, AnotherStructureIsRefusedAndWrittenOverOnlyWithConsent) {
  Bind("a\n{P:b\n}{Q:c\n}");
  const CString written = folder_.Read("a.c");
  const char* const sources[] = {
      "a\n//{{{  P\nb\n//}}}\n",
      "//{{{\n//}}}\n//{{{\n//}}}\n//{{{\n//}}}\n",
      "//{{{  P\n//{{{  Q\n//}}}\n//}}}\n",
  };
  for (const char* source : sources) {
    WriteOutside("a.c", source);
    Update();
    EXPECT_THAT(host_.TakeProblems(), ElementsAre(Problem::StructureChanged));
    EXPECT_EQ(Outline(), "a\n{P:b\n}{Q:c\n}");
    host_.answers = {Answer::No};
    EXPECT_EQ(Save(), SaveResult::Skipped);
    EXPECT_EQ(folder_.Read("a.c"), source);
    host_.answers = {Answer::Yes};
    Save();
    EXPECT_EQ(folder_.Read("a.c"), written);
  }
}

TEST_F(Folds, AnOutsideChangeToACallGoesIntoItsMacro) {
  AddRoot("{Flat:f}{Deep:d{Sub:s}}", "macros");
  MakeMacro("Flat");
  MakeMacro("Deep");
  Bind("{flat:}{deep:}{$TextFileName:}{FLAT:}");
  WriteOutside("a.c", "//{{{\nF//}}}\n//{{{\nD//{{{\ns//}}}\n//}}}\n//{{{\nT//}}}\n//{{{\nf//}}}\n");
  Update();
  EXPECT_THAT(host_.TakeProblems(), ElementsAre(Problem::MacroNotUpdated));
  EXPECT_EQ(Outline(0), "{Flat:F}{Deep:d{Sub:s}}");
  // The file keeps what only the pages that are computed or copied at the save would lose, unless the user says so.
  host_.answers = {Answer::Yes};
  Save();
  EXPECT_THAT(host_.questions, ElementsAre(Question::UpdateFromFile, Question::OverwriteFile));
  EXPECT_EQ(Outline(1), "{flat:F}{deep:d{Sub:s}}{$TextFileName:a.c}{FLAT:F}");
}

TEST_F(Folds, AMacroFollowsItsOwnFileButNotTheCallsOfItWhenDisabled) {
  AddRoot("{M:old}", "macros");
  MakeMacro("M");
  Page("M").linked_file = "m.c";
  Bind("{m:}");
  WriteOutside("m.c", "new");
  Update();
  Save();
  EXPECT_EQ(Page("m").GetText(), "new");

  Page("M").flags |= kPageDisabled;
  Save();
  WriteOutside("a.c", "//{{{\ntyped//}}}\n");
  Update();
  EXPECT_THAT(host_.TakeProblems(), ElementsAre(Problem::MacroNotUpdated));
  EXPECT_EQ(Page("M").GetText(), "new");
}

TEST_F(Folds, TheUserDecidesOnEachChangedFile) {
  AddRoot("{A:a}{B:b}{C:c}");
  for (const char* title : {"A", "B", "C"}) Page(title).linked_file = CString(title) + ".c";
  Save();
  for (const char* name : {"A.c", "B.c", "C.c"}) WriteOutside(name, "new");

  host_.answers = {Answer::No, Answer::Cancel};
  EXPECT_FALSE(document_->CheckLinkedFiles());
  EXPECT_EQ(Outline(), "{A:a}{B:b}{C:c}");
  host_.answers = {Answer::All};
  EXPECT_TRUE(document_->CheckLinkedFiles());
  EXPECT_EQ(Outline(), "{A:a}{B:new}{C:new}");
  EXPECT_TRUE(document_->modified());
  EXPECT_TRUE(document_->CheckLinkedFiles());
}

TEST_F(Folds, WithoutMarksOnlyALoneTextFileIsUpdated) {
  document_->header().set_fold_marks(false);
  Bind("old");
  ChangeOutside("old", "new");
  Update();
  EXPECT_THAT(host_.TakeProblems(), ElementsAre(Problem::FilesNotFolded));
  EXPECT_EQ(Outline(), "old");

  Load("a.c");
  ChangeOutside("new", "newer");
  Update();
  EXPECT_EQ(Outline(), "newer");
}

TEST_F(Folds, AFileThatCannotBeReadIsOfferedAgain) {
  Bind("old");
  WriteOutside("a.c", "");
  std::filesystem::resize_file(folder_.NativePath("a.c"), kMaxTextLength + 1);
  folder_.ShiftTime("a.c", 10);
  Update();
  EXPECT_FALSE(Page("root").handle().LoadFile());
  EXPECT_THAT(host_.TakeProblems(), ElementsAre(Problem::FileTooLarge, Problem::FileTooLarge));
  EXPECT_EQ(Outline(), "old");
  EXPECT_EQ(Page("root").handle().CompareFileTime(), FileState::FileChanged);
}

// Fold lines are written in the comments of the file's language. While a language that may be the file's is missing,
// a file with sub-pages in it is left as it stands, and its pages keep their edits for a save once it is back. The
// file of an extension that no language claims, with every object file loaded, is written without them.
TEST_F(Folds, AFileWithSubPagesWaitsForTheLanguageOfItsFoldLines) {
  const std::string file = "int a;\r\n//{{{  Sub one\r\nint b;\r\n\tint c;\r\n//}}}\r\nint d;\r\n";
  const struct {
    FoldMarkSettings language;
    SaveResult result;
    std::string written;
  } cases[] = {
      {{{}, {}, {}, "c.qvo"}, SaveResult::Failed, file},
      {{{}, {}, {}, "damaged.qvo, missing.qvo"}, SaveResult::Failed, file},
      {{{}, {}, {}, {}}, SaveResult::Saved, "int a;\r\nint b;\r\n\tint c;\r\nint d;\r\n"},
  };
  for (const auto& [language, result, written] : cases) {
    for (const char* typed_into : {"a.c", "Sub one"}) {
      SCOPED_TRACE(language.object_file.str() + ", " + typed_into);
      folder_.Write("a.c", file);
      host_.languages.clear();
      ASSERT_EQ(Load("a.c", Explode::Yes), LoadResult::TextFile);
      host_.languages[".c"] = language;
      Type(typed_into, "X");
      const auto with_x = [&](std::string text) {
        return text.insert(typed_into == std::string_view("a.c") ? 0 : text.find("int b"), "X");
      };
      EXPECT_EQ(SaveTextFiles(*document_), result);
      if (result == SaveResult::Saved) {
        EXPECT_EQ(folder_.Read("a.c"), with_x(written));
        continue;
      }
      EXPECT_THAT(host_.unfolded_files, ElementsAre("save a.c: " + language.object_file));
      EXPECT_EQ(folder_.Read("a.c"), file);
      EXPECT_EQ(Page("a.c").handle().CompareFileTime(), FileState::PageChanged);

      host_.languages.clear();
      host_.unfolded_files.clear();
      EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
      EXPECT_EQ(folder_.Read("a.c"), with_x(file));
    }
  }
}

// Nor is another program's change taken into the pages of such a file: it is offered again.
TEST_F(Folds, AChangeWaitsForTheLanguageOfTheFoldLines) {
  Bind("a\n{P:b\n}");
  ChangeOutside("b", "c");
  host_.languages[".c"] = {{}, {}, {}, "c.qvo"};
  Update();
  EXPECT_THAT(host_.unfolded_files, ElementsAre("update a.c: c.qvo"));
  EXPECT_EQ(Outline(), "a\n{P:b\n}");

  host_.languages.clear();
  Update();
  EXPECT_EQ(Outline(), "a\n{P:c\n}");
}

// Opened while its language is missing, a file gets no sub-pages, and a save writes it as it was read.
TEST_F(Folds, AFileOpenedWithoutItsLanguageStaysText) {
  const std::string file = "int a;\r\n//{{{  Sub one\r\nint b;\r\n//}}}\r\n";
  folder_.Write("a.c", file);
  host_.languages[".c"] = {{}, {}, {}, "c.qvo"};
  ASSERT_EQ(Load("a.c", Explode::Yes), LoadResult::TextFile);
  EXPECT_EQ(document_->root(0).page_count(), 1);
  Type("a.c", "X");
  EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
  EXPECT_EQ(folder_.Read("a.c"), "X" + file);
  EXPECT_THAT(host_.unfolded_files, IsEmpty());
}

// A text that was taken in with its marks as text, such as a root added from a file, takes in the file's changes so.
TEST_F(Folds, MarksThatStayedTextTakeInAChange) {
  folder_.Write("y.c", "int a;\r\n//{{{  T\r\nint t;\r\n//}}}\r\nint d;\r\n");
  ASSERT_EQ(AddTextFileRoot(*document_, folder_.Path("y.c")), LoadResult::TextFile);
  WriteOutside("y.c", "int a;\r\n//{{{  T\r\nint t;\r\n//}}}\r\nint dd;\r\n");
  Update();
  EXPECT_THAT(host_.TakeProblems(), IsEmpty());
  EXPECT_EQ(Outline(), "int a;\r\n//{{{  T\r\nint t;\r\n//}}}\r\nint dd;\r\n");
}

// Text after an end line that ended its file may begin with any byte; the end line gets a line end before it.
TEST_F(Folds, TextAfterAnEndLineThatEndedItsFileGetsALineOfItsOwn) {
  for (const std::string_view added : {std::string_view("\0 x;\r\n", 6), std::string_view("y;\r\n")}) {
    SCOPED_TRACE(added.substr(1));
    folder_.Write("a.c", "int a;\r\n//{{{  T\r\nint t;\r\n//}}}");
    ASSERT_EQ(Load("a.c", Explode::Yes), LoadResult::TextFile);
    CRoot& root = document_->root(0);
    ASSERT_TRUE(root.text().ReplaceText(0, {root.text().length(), 0}, added));
    root.page(0).handle().SetModified(true);
    EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
    EXPECT_THAT(host_.TakeProblems(), IsEmpty());
    EXPECT_EQ(folder_.Read("a.c"), "int a;\r\n//{{{  T\r\nint t;\r\n//}}}\r\n" + std::string(added));
    ASSERT_EQ(Load("a.c", Explode::Yes), LoadResult::TextFile);
    EXPECT_EQ(Page("T").GetText(), "int t;\r\n");
  }
}

}  // namespace
