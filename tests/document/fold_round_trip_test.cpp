// Random outlines and random fold-marked files, written and read back again. An outline comes back with the same pages
// and texts, but for the line ends that the writer moves or adds beside a fold line, unless the save said that a text
// reads as fold lines; a file keeps every byte where its fold lines are of the forms that a save keeps, else every line
// but for the form of its fold lines. Either is written again to the same bytes.
//
// FOLD_ROUNDS sets the number of rounds (200 by default) and FOLD_SEED the first seed.
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/folds/fold_marks.h"
#include "tests/document/document_fixture.h"

namespace {

// Those of the shipped languages, and one that has to be closed as in HTML.
constexpr const char* kPrefixes[] = {"--", ";", "'", "//", "/* */", "&&", "#", "(* *)", "@REM\t", "<!-- -->"};

// Files ending in ".p0" to ".p9" fold with the prefix of that number.
class CPrefixHost final : public CScriptedHost {
 public:
  FoldMarkSettings FoldMarksForExtension(std::string_view extension) override {
    if (extension.size() != 3 || !extension.starts_with(".p")) return {};
    return {kPrefixes[extension[2] - '0'], {}, {}, {}};
  }
};

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

struct PageShape {
  int parent = -1;
  CString title;
  std::vector<std::string> pieces;  // the page's own text, cut by its sub-pages
};

// The pages of a root in pre-order.
std::vector<PageShape> ShapeOf(const CRoot& root) {
  std::vector<PageShape> shapes;
  for (int i = 0; i < root.page_count(); ++i) {
    const CPage& page = root.page(i);
    PageShape shape{root.ParentOf(i), page.title, {}};
    int done = page.start();
    for (int child = root.text().NextChildPage(i, done); child != kNoPage; child = root.text().NextChildPage(i, done)) {
      shape.pieces.push_back(root.text().GetString({done, root.page(child).marker() - done}).str());
      done = root.page(child).end();
    }
    shape.pieces.push_back(root.text().GetString({done, page.end() - done}).str());
    shapes.push_back(std::move(shape));
  }
  return shapes;
}

size_t LineEndAt(std::string_view text, size_t at) {
  if (text.substr(at).starts_with("\r\n")) return 2;
  return at < text.size() && (text[at] == '\r' || text[at] == '\n') ? 1 : 0;
}

// The writer may move a line end from the start of a piece to before the fold line ahead of it, and give a piece a
// line end at its end.
bool SameButForLineEnds(std::string_view read, std::string_view written) {
  for (const size_t moved : {size_t{0}, LineEndAt(written, 0)}) {
    const std::string_view kept = written.substr(moved);
    if (read == kept) return true;
    if (read.starts_with(kept) && LineEndAt(read, kept.size()) == read.size() - kept.size()) return true;
  }
  return false;
}

bool SameOutline(const std::vector<PageShape>& read, const std::vector<PageShape>& written) {
  if (read.size() != written.size()) return false;
  for (size_t i = 0; i < read.size(); ++i) {
    // The first page is named for its file.
    if (read[i].parent != written[i].parent || (i > 0 && read[i].title != written[i].title)) return false;
    if (read[i].pieces.size() != written[i].pieces.size()) return false;
    for (size_t k = 0; k < read[i].pieces.size(); ++k) {
      if (!SameButForLineEnds(read[i].pieces[k], written[i].pieces[k])) return false;
    }
  }
  return true;
}

std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    lines.push_back(text.substr(start, end - start));
    if (end == text.size()) break;
    start = end + LineEndAt(text, end);
  }
  return lines;
}

class FoldRoundTrip : public testing::Test {
 protected:
  int Below(size_t limit) { return static_cast<int>(random_() % limit); }
  bool OneIn(size_t n) { return Below(n) == 0; }

  const CFoldSyntax& syntax() const { return syntax_; }

  void ChoosePrefix() {
    prefix_ = Below(std::size(kPrefixes));
    syntax_ = CFoldSyntax(kPrefixes[prefix_]);
  }

  // In the scratch folder.
  CString FileName() { return CString("f" + std::to_string(++files_) + ".p" + std::to_string(prefix_)); }

  std::string Text() {
    const std::string opening = syntax_.open_token().str().substr(0, syntax_.open_token().GetLength() - 3);
    const std::string fragments[] = {"a",
                                     "x;",
                                     " ",
                                     "\t",
                                     "\r",
                                     "\n",
                                     "\r\n",
                                     "\r\n",
                                     "{",
                                     "}",
                                     "\"",
                                     opening,
                                     syntax_.open_token().str(),
                                     syntax_.close_token().str()};
    std::string text;
    for (int count = Below(7); count > 0; --count) {
      // Mark-like text is rarer than the rest.
      const int pick = Below(11 * 20 + 3);
      text += fragments[pick < 11 * 20 ? pick / 20 : 11 + pick % 3];
    }
    return text;
  }

  CString Title() {
    const char* const titles[] = {"", "T", " T", "   T", "a b", "T ", " ", " $Date", "{x}", "t\t"};
    return titles[Below(std::size(titles))];
  }

  // Adds a page's text and its sub-pages, in pre-order.
  void AddPage(CRoot& root, CString& text, std::vector<PageDraft>& pages, int depth) {
    text += Text();
    for (int children = depth < 3 ? Below(4) : 0; children > 0; --children) {
      text += kPageMarker;
      const size_t index = pages.size();
      pages.push_back(root.DraftPage({text.GetLength(), 0}, Title()));
      // As if read from a file, where the fold lines followed text, had other blanks or ended otherwise.
      if (OneIn(2)) {
        pages.back().fields.fold_lines = static_cast<uint8_t>(Below(256));
        pages.back().fields.fold_line_ends = {static_cast<FoldLineEnd>(Below(5)), static_cast<FoldLineEnd>(Below(5))};
      }
      AddPage(root, text, pages, depth + 1);
      pages[index].range.length = text.GetLength() - pages[index].range.start;
      text += Text();
    }
  }

  std::unique_ptr<CDocument> NewDocument() {
    auto document = std::make_unique<CDocument>();
    document->SetFileName(folder_.Path("doc.qv"), CDocument::HeaderName::Set);
    document->header().set_fold_marks(true);
    return document;
  }

  // Writes the document's first root again, as after an edit that changed nothing.
  CString WriteAgain(CDocument& document, const CString& name) {
    document.root(0).page(0).handle().SetModified(true);
    EXPECT_EQ(SaveTextFiles(document), SaveResult::Saved);
    return folder_.Read(name);
  }

  std::unique_ptr<CDocument> ReadBack(const CString& name) {
    auto document = NewDocument();
    EXPECT_EQ(LoadDocument(*document, folder_.Path(name), Explode::Yes), LoadResult::TextFile);
    return document;
  }

  CScratchFolder folder_;
  CPrefixHost host_;
  std::mt19937 random_;
  int prefix_ = 0;
  CFoldSyntax syntax_{"//"};
  int files_ = 0;
};

TEST_F(FoldRoundTrip, AnOutlineComesBackUnlessTheSaveSaidOtherwise) {
  const int rounds = Setting("FOLD_ROUNDS", 200);
  const int first_seed = Setting("FOLD_SEED", 1);
  int told = 0;
  for (int seed = first_seed; seed < first_seed + rounds; ++seed) {
    SCOPED_TRACE(testing::Message() << "FOLD_SEED=" << seed);
    random_.seed(seed);
    ChoosePrefix();
    auto document = NewDocument();
    CRoot& root = document->AddRoot("root");
    CString text;
    std::vector<PageDraft> pages;
    AddPage(root, text, pages, 0);
    root.text().InsertText(0, 0, text);
    root.InsertPages(0, pages);
    const CString name = FileName();
    root.page(0).SetLinkedFile(folder_.Path(name));
    const auto written = ShapeOf(root);

    const CString bytes = WriteAgain(*document, name);
    const bool reads_otherwise = !host_.TakeProblems().empty();
    told += reads_otherwise;
    auto read = ReadBack(name);
    const bool same = SameOutline(ShapeOf(read->root(0)), written);
    ASSERT_NE(same, reads_otherwise) << testing::PrintToString(bytes.str());
    if (!same) continue;

    EXPECT_EQ(WriteAgain(*read, name), bytes);
    EXPECT_TRUE(host_.TakeProblems().empty());
    EXPECT_FALSE(read->root(0).RepairLineCount(0));
  }
  // The texts hold mark-like text often enough for both kinds of round.
  EXPECT_GT(told, 0);
  EXPECT_LT(told, rounds);
  std::cout << told << " of " << rounds << " outlines read back otherwise, and the save said so\n";
}

// A file read with its folds and written again has the same bytes, where its fold lines are of the forms that a save
// keeps: a line of it is the same line, but for what follows a fold mark on it.
TEST_F(FoldRoundTrip, AFileKeepsItsBytesWhereItsFoldLinesAreOfTheKeptForms) {
  const int rounds = Setting("FOLD_ROUNDS", 200);
  const int first_seed = Setting("FOLD_SEED", 1);
  for (int seed = first_seed; seed < first_seed + rounds; ++seed) {
    SCOPED_TRACE(testing::Message() << "FOLD_SEED=" << seed);
    random_.seed(seed);
    ChoosePrefix();
    const std::string opening = syntax().open_token().str().substr(0, syntax().open_token().GetLength() - 3);
    const std::string prefix = kPrefixes[prefix_];
    const std::string closing = prefix.find(' ') == std::string::npos ? "" : prefix.substr(prefix.rfind(' ') + 1);
    const std::string befores[] = {"", "", "  ", "\t", "code ", "x;", opening, opening + "\t"};
    const std::string line_ends[] = {"\r\n", "\r\n", "\n", "\r"};
    // Those that a save keeps.
    const std::string open_gaps[] = {"", " ", "  "};
    const std::string titles[] = {"title", "", "a b", "\ttab", "t "};
    const std::string close_gaps[] = {"", " ", "  ", "\t"};
    std::string file;
    int open = 0;
    bool all_kept = true;  // not so for an end line with text after it
    for (int lines = Below(30); lines > 0; --lines) {
      const std::string before = befores[Below(std::size(befores))];
      const int kind = Below(6);
      if (kind == 0) {
        file += before + syntax().open_token().str() + open_gaps[Below(std::size(open_gaps))] +
                titles[Below(std::size(titles))] + closing;
        ++open;
      } else if (kind == 1 && (open > 0 || OneIn(4))) {
        file += before + syntax().close_token().str() + close_gaps[Below(std::size(close_gaps))] + closing;
        if (OneIn(5)) {
          file += " text after";
          all_kept = false;
        }
        --open;
      } else if (kind == 2) {
        // A blank line.
      } else {
        file += before + "line";
      }
      file += line_ends[Below(std::size(line_ends))];
    }
    if (OneIn(3)) file += "last";
    // The last line may have no line end, a fold line too.
    if (!file.empty() && OneIn(3))
      file.resize(file.size() - (file.ends_with("\r\n") ? 2 : LineEndAt(file, file.size() - 1)));
    const CString name = FileName();
    folder_.Write(name, file);

    auto read = ReadBack(name);
    const CString bytes = WriteAgain(*read, name);
    if (all_kept) {
      EXPECT_EQ(bytes, file);
    }
    const auto was = LinesOf(file);
    const auto is = LinesOf(bytes);
    ASSERT_EQ(is.size(), was.size()) << testing::PrintToString(file) << "\n" << testing::PrintToString(bytes.str());
    for (size_t i = 0; i < was.size(); ++i) {
      if (was[i] == is[i]) continue;
      // The form of a fold line.
      const size_t mark = std::min(was[i].find(syntax().open_token()), was[i].find(syntax().close_token()));
      ASSERT_NE(mark, std::string_view::npos) << testing::PrintToString(file) << " line " << i;
      const size_t token = syntax().open_token().view().size();
      EXPECT_EQ(is[i].substr(0, mark + token), was[i].substr(0, mark + token)) << testing::PrintToString(file);
    }
    EXPECT_TRUE(host_.TakeProblems().empty());
    EXPECT_EQ(WriteAgain(*ReadBack(name), name), bytes);
  }
}

}  // namespace
