// Fold lines, which carry the page structure through a text file as comments of the file's language:
//
//   //{{{  Title        /*{{{  Title*/
//   ...                 ...
//   //}}}               /*}}}  */
#pragma once

#include <string_view>
#include <vector>

#include "document/container/page_record.h"
#include "document/document_host.h"
#include "krel/core/string.h"

// The language's prefix for files with that extension; empty when it has none.
CString FoldMarkPrefix(const FoldMarkSettings& language, std::string_view extension);

// What follows a stretch of a file's text.
enum class FoldStep { Open, Close, End };

// The text between two fold lines. The views point into the text that was split.
struct FoldPiece {
  std::string_view text;
  FoldStep then = FoldStep::End;
  std::string_view title;  // of the page that opens
  // The fold line that follows has more than blanks and tabs before it on its line.
  bool follows_text = false;
};

class CFoldSyntax {
 public:
  // The prefix is what opens a comment, then perhaps blanks and what closes it.
  explicit CFoldSyntax(std::string_view prefix);

  const CString& open_token() const { return open_token_; }
  const CString& close_token() const { return close_token_; }
  CString FoldOpenLine(std::string_view title, std::string_view line_end) const;
  CString FoldCloseLine(std::string_view line_end) const;

  // Cuts a text at its fold lines, each of which reaches from its token to the next line; what stands before the token
  // on its line is text. Every Open has its Close, for a mark without a partner stays text, as does a pair whose lines
  // hold more than a title, such as an end line with text after its braces; the last piece is the only one with End.
  std::vector<FoldPiece> Split(std::string_view text) const;

 private:
  struct Mark {
    TextRange line;
    FoldStep step = FoldStep::Open;
    bool folds = false;
  };

  std::vector<Mark> FindMarks(std::string_view text) const;
  bool Folds(std::string_view open_line, std::string_view close_line) const;
  std::string_view TitleOf(std::string_view open_line) const;

  CString open_token_;
  CString close_token_;
  CString closing_part_;
};
