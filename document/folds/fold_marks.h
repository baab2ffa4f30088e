// Fold lines, which carry the page structure through a text file as comments of the file's language:
//
//   //{{{  Title        /*{{{  Title*/
//   ...                 ...
//   //}}}               /*}}}  */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "document/container/page_record.h"
#include "document/document_host.h"
#include "krel/core/string.h"

// The language's prefix for files with that extension; empty when it has none.
CString FoldMarkPrefix(const FoldMarkSettings& language, std::string_view extension);

struct FoldedPage {
  TextRange range;
  CString title;
};

// A text as a root holds it: every pair of fold lines has given way to a marker byte.
struct ExplodedText {
  CString text;
  std::vector<FoldedPage> pages;  // in pre-order
};

class CFoldSyntax {
 public:
  // The prefix is what opens a comment, then perhaps blanks and what closes it.
  explicit CFoldSyntax(std::string_view prefix);

  const CString& open_token() const { return open_token_; }
  CString FoldOpenLine(std::string_view title, std::string_view line_end) const;
  CString FoldCloseLine(std::string_view line_end) const;

  // A mark reaches from its token to the end of its line. Marks without a partner stay text.
  ExplodedText Explode(std::string_view text) const;

 private:
  struct Mark {
    TextRange line;
    bool opens = false;
    bool paired = false;
  };

  std::vector<Mark> FindMarks(std::string_view text) const;
  CString TitleOf(std::string_view open_line) const;

  CString open_token_;
  CString close_token_;
  CString closing_part_;
};
