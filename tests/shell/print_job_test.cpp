/*
 * Checks how a print job turns the pages of an outline into sheets. The layout test feeds bare
 * line counts to the sheet breaker, while most others print through a file printer and compare the
 * text or position of what came out. The fixture loads the settings before the outline and starts
 * with an empty header and footer, so a sheet shows page lines alone until a test sets more.
 */
#include "shell/print/print_job.h"

#include <gmock/gmock.h>

#include "document/files/document_io.h"
#include "shell/print/header_codes.h"
#include "tests/language/language_fixture.h"
#include "tests/support/assertion_catcher.h"
#include "tests/support/file_printer.h"

namespace {

using testing::ElementsAre;

constexpr char kSettings[] = R"(@object Text
@constructor: TabSize = 4
@object Print
@constructor: PageFont = "Arial 10 700"
)";

// Two spaces of indent put a line inside the page above it, so AA belongs to A. With TabSize 4 the
// tab after "two" fills one column, which is why the tests expect "two 2".
constexpr char kOutline[] = R"(@root R&D
one
@page A
  a1
  @page AA
    aa1
two	2
@page B
  b1
three
@macro M
  m1
@page M
)";

class PrintJob : public CLanguageTest {
 protected:
  PrintJob() {
    Load("base.qvo", kSettings);
    Language().SetValue("Print", "Header", "");
    Language().SetValue("Print", "Footer", "");
    EXPECT_TRUE(settings_.EnsurePrinter(nullptr));
    EXPECT_EQ(LoadDocument(document_, Make("outline.qv", kOutline), Explode::No), LoadResult::Container);
  }

  // The second number counts pages depth first: 0 is the root page, 1 is A and 2 is AA.
  CPage& first_page() const { return document_.page({0, 0}); }
  PrintSubject Everything() const { return PrintSubject::Around(first_page()); }

  std::vector<PrintedSheet> Print(const PrintSubject& subject) {
    // Several tests print more than once through the same printer, so each call must start from
    // nothing to return its own sheets only.
    printer_.ForgetJob();
    CPrintJob(settings_, subject).Print();
    return printer_.Sheets();
  }

  CFilePrinter printer_;
  CPrintSettings settings_;
  CDocument document_;
};

// Sheets are parted by "/". A block is "T" for a title band, and its number of lines.
CString Describe(const std::vector<Sheet>& sheets) {
  CString text;
  for (const Sheet& sheet : sheets) {
    if (!text.empty()) text += " /";
    for (const SheetBlock& block : sheet) {
      text += CString::Format(" %s%d", block.has_title ? "T" : "", block.lines.count);
    }
  }
  return Clip(text);
}

TEST_F(PrintJob, BreaksSheetsAsTheModeSays) {
  const struct {
    PrintMode mode;
    std::vector<int> line_counts;
    const char* sheets;
    bool first_title = true;
    // A sheet's content must end short of its height: a band of 20 and eight lines of 10 make 100,
    // which fits in 101. At 100 only seven lines fit, and at 30 not even one, so no sheet results.
    int height = 101;  // ten lines; a title band takes two
  } cases[] = {
      {PrintMode::Compact, {4, 5, 1}, "T4 T2 / 3 T1"},
      {PrintMode::Compact, {5, 2}, "T5 / T2"},
      {PrintMode::Compact, {5, 1}, "T5 T1"},
      {PrintMode::Compact, {8, 28, 1}, "T8 / T8 / 10 / 10 / T1"},
      {PrintMode::Compact, {8}, "T7 / 1", true, 100},
      {PrintMode::Compact, {6, 2}, "6 T2", false},
      {PrintMode::Medium, {4, 5, 1}, "T4 / T5 T1"},
      {PrintMode::Medium, {1, 12, 4}, "T1 / T8 / 4 T4"},
      {PrintMode::Large, {1, 9, 1}, "T1 / T8 / 1 / T1"},
      {PrintMode::Large, {2}, "T1 / 1", true, 31},
      {PrintMode::Large, {2}, "", true, 30},
  };
  // Compact starts a page in the space left if two of its lines or the whole page fit: after T5
  // three lines remain, enough for T1 but not for T2. Medium moves a page that does not fit whole
  // to a new sheet, and Large gives each page its own.
  for (const auto& [mode, line_counts, sheets, first_title, height] : cases) {
    std::vector<PageLines> pages;
    for (const int count : line_counts) pages.push_back({&first_page(), 0, count});
    EXPECT_EQ(Describe(LayOutSheets(pages, {height, 10, 20, mode, first_title})), sheets);
  }
}

TEST_F(PrintJob, PrintsEachPageUnderItsTitleButNoCallerOfAMacro) {
  EXPECT_EQ(document_.header().print_time, kNever);
  EXPECT_THAT(TextsOf(Print(Everything())),
              ElementsAre("R&D|one|<A>|two 2|<B>|three|<M>|[M]|A|a1|<AA>|AA|aa1|B|b1|M|m1"));
  EXPECT_NE(document_.header().print_time, kNever);

  // Only the page that the job starts with loses its title; AA below it keeps its own.
  settings_.includes().first_title = false;
  EXPECT_THAT(TextsOf(Print(PrintSubject::Page(document_.page({0, 1})))), ElementsAre("a1|<AA>|AA|aa1"));
}

TEST_F(PrintJob, PrintsTheLinesThatASelectionTouchesAndThePagesThatItHolds) {
  // The offsets point inside words to show that a partly selected line prints whole. A selection
  // that ends right before "two" leaves that line out, and the title appears only when the first
  // line is touched.
  const std::string text = first_page().GetText().str();
  const auto at = [&](const char* word) { return static_cast<int>(text.find(word)); };
  const struct {
    int start;
    int end;
    const char* printed;
  } cases[] = {
      {at("ne"), at("ne") + 1, "R&D|one"},
      {at("wo"), at("wo") + 1, "two 2"},
      {at("ne"), at("two"), "R&D|one|<A>|A|a1|<AA>|AA|aa1"},
      {at("wo"), at("hree"), "two 2|<B>|three|B|b1"},
  };
  for (const auto& [start, end, printed] : cases) {
    EXPECT_THAT(TextsOf(Print(PrintSubject::Selection(first_page(), {start, end - start}))), ElementsAre(printed));
  }
}

TEST_F(PrintJob, ExpandsTheCodesOfAHeader) {
  // Text is centered until a code moves it, and the alignment codes ignore case, but &f gives the
  // name and &F the full path. An unknown code, a doubled & and a lone & at the end add nothing.
  const struct {
    const char* pattern;
    std::vector<HeaderSegment> segments;
  } cases[] = {
      {"a&lb&Rc", {{"a", DT_CENTER}, {"b", DT_LEFT}, {"c", DT_RIGHT}}},
      {"&rPage &p", {{"Page 3", DT_RIGHT}}},
      {"&L&f&c&F", {{"outline.qv", DT_LEFT}, {folder_.Path("outline.qv"), DT_CENTER}}},
      {"a&xb&&c&", {{"abc", DT_CENTER}}},
  };
  for (const auto& [pattern, segments] : cases) {
    EXPECT_EQ(ExpandHeaderCodes(pattern, document_, 3), segments) << pattern;
  }
}

TEST_F(PrintJob, KeepsToTheMarginsThatAreIncluded) {
  Language().SetValue("Print", "LeftMargin", 25.4);
  Language().SetValue("Print", "TopMargin", 50.8);
  Language().SetValue("Print", "Header", "&lTop");
  const PrintSubject page = PrintSubject::Page(document_.page({0, 2}));
  const PrintedSheet inside = Print(page).at(0);
  ASSERT_THAT(TextsOf({inside}), ElementsAre("Top|AA|aa1"));
  // 25.4 millimeters are one inch and come out as 300 units, so the top margin of 50.8 accounts
  // for 600.
  EXPECT_EQ(inside[0].x, 300);
  EXPECT_EQ(inside[2].x, 300);

  settings_.includes().left_margin = settings_.includes().top_margin = false;
  const PrintedSheet at_edge = Print(page).at(0);
  // Without the top margin the header goes too, so the line "aa1" moves from index 2 to index 1.
  ASSERT_THAT(TextsOf({at_edge}), ElementsAre("AA|aa1"));
  EXPECT_EQ(at_edge[1].x, 0);
  EXPECT_EQ(at_edge[1].y, inside[2].y - 600);

  for (const char* margin : {"RightMargin", "BottomMargin"}) {
    // Either size leaves no room for text, and 1e30 is also far beyond what an int can hold.
    for (const float millimeters : {280.0F, 1e30F}) {
      Language().SetValue("Print", margin, millimeters);
      EXPECT_EQ(CPrintJob(settings_, page).sheet_count(), 0) << margin;
    }
    // Back to zero, so that the bottom margin is tried on its own.
    Language().SetValue("Print", margin, 0);
  }
}

TEST_F(PrintJob, EndsAtTheFirstStepThatFails) {
  // A sheet for each of the five pages gives the job many steps that could fail; a single report
  // shows that it stopped at the first.
  Language().SetValue("Print", "Mode", "Large");
  printer_.Break();
  const CAssertionCatcher failures;
  CPrintJob(settings_, Everything()).Print();
  EXPECT_EQ(failures.count(), 1);
}

}  // namespace
