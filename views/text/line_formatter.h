// Turns the lines of a page into rows of characters and colours, one after the other. It needs no window: to print a
// page, make a formatter with the tab size alone and draw line().text() after each FormatLine.
//
// A sub-page is shown as a tag, "<title>", or "[title]" when it calls a macro. A formatter is made for one pass; the
// text and the syntax language must not change meanwhile.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/page.h"
#include "document/text/root_text.h"
#include "views/text/line_runs.h"
#include "views/text/syntax_colorer.h"

struct LineStyle {
  int tab_size = kDefaultTabSize;
  ColorPair colors = {};
  PageColors page_colors = {};
  const CSyntax* syntax = nullptr;
  TextRange selection = {};  // shown with the two colours swapped
};

class CLineFormatter {
 public:
  CLineFormatter(const CPage& page, const LineStyle& style, SyntaxState state = {})
      : page_(page), style_(style), state_(state) {}

  // Formats the line that starts at the offset. Returns where the next one starts; nothing after the page's last.
  std::optional<int> FormatLine(int offset);
  // The same for a line that is not going to be drawn: only state() follows.
  std::optional<int> SkipLine(int offset);

  const CLineRuns& line() const { return line_; }
  // At the start of the next line.
  const SyntaxState& state() const { return state_; }

  // Whether the language's first block is open at the end of the line that starts at the offset.
  bool EndsInBlock(int offset, bool starts_in_block);

 private:
  struct Tag {
    int start = 0;
    int end = 0;
    ColorPair colors;
  };

  int LayOut(int offset);
  void AppendTag(const CPage& sub_page);
  void AppendByte(char value, int width);
  void MarkSelection(int line_start, int line_end);
  std::optional<int> NextLine(int offset) const;

  const CPage& page_;
  LineStyle style_;
  SyntaxState state_;
  CLineRuns line_;
  std::string syntax_row_;  // the row as the colorer reads it
  std::vector<Tag> tags_;
};
