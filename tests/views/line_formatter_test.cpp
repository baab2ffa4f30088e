/*
 * Runs CLineFormatter over small pages and compares the rows it lays out, as text and as
 * background colours. Format follows the offsets from row to row and gives both back as strings;
 * the last test asks a single row about its colours.
 */
#include "views/text/line_formatter.h"

#include "tests/views/text_fixture.h"

namespace {

class LineFormatter : public CTextFixture {
 protected:
  // The characters of all rows, and a digit for each one's background colour; both with "\n" behind each row.
  std::pair<std::string, std::string> Format(std::string_view outline, const CSyntax* syntax = nullptr) {
    const CPage& page = AddRoot(outline).page(0);
    CLineFormatter formatter(page, {.colors = {.background = 0}, .syntax = syntax});
    std::string text;
    std::string colors;
    // FormatLine returns where the next row starts, and nothing after the last one.
    for (std::optional offset = page.start(); offset; text += '\n', colors += '\n') {
      offset = formatter.FormatLine(*offset);
      text += formatter.line().text();
      for (int i = 0; i < Length(formatter.line().text()); ++i) {
        colors += static_cast<char>('0' + formatter.line().ColorsAt(i).background % 10);
      }
    }
    return {text, colors};
  }
};

TEST_F(LineFormatter, LaysOutTabsTagsAndLongLines) {
  using namespace std::string_literals;
  EXPECT_EQ(Format("abcde\tx\0\xFF\r{T:y\nz}\n{$Date:}"s).first, "abcde   x..\n<T>\n[$Date]\n");
  // A row ends at 512 characters: the tab shrinks to one space, and the tag and "yy" are left out
  // up to the line break.
  EXPECT_EQ(Format(std::string(511, 'x') + "\t{T:}yy\r\nz").first, std::string(511, 'x') + " \nz\n");
}

TEST_F(LineFormatter, InMarkUpOnlyTheWordsInsideTagsCount) {
  const CSyntax* syntax = editor_.DefineLanguage(".htm", R"(Option = "h"
  Symbol1 = " ="
  Block1 = "<!-- -->"
  BlockBkColor1 = 1
  Block2 = "\" \""
  BlockBkColor2 = 2
  Word1 = "!A HREF !B"
  WordBkColor1 = 3)");
  // The quote before "<a" opens no string, "href" counts behind "<a" but not behind "<b", and
  // "<a>" within the comment keeps the comment's colour.
  EXPECT_EQ(Format("a \"<a\nhref=\"b\"><b href><!--\n<a>-->", syntax).second, "00003\n333302220030000001111\n111111\n");
}

TEST_F(LineFormatter, TheSelectionShowsOnARowWhoseRunsAreUsedUp) {
  std::string words;
  for (int i = 0; i < 100; ++i) words += "int ";
  const LineStyle style = {.colors = kViewColors, .syntax = editor_.SyntaxForExtension(".c"), .selection = {396, 2}};
  CLineFormatter formatter(AddRoot(words).page(0), style);
  formatter.FormatLine(0);
  // Offset 392 starts a word but shows plain colours, as the runs are used up by then; 397 lies in
  // the selection, which swaps text and background.
  EXPECT_EQ(formatter.line().ColorsAt(392), kViewColors);
  EXPECT_EQ(formatter.line().ColorsAt(397).background, kViewColors.text);
}

}  // namespace
