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

// How a fold line stands in its file, but for its title: what a page keeps of it in fold_lines and fold_line_ends.
struct FoldLineForm {
  bool shares_line = false;  // stays where the text before it ends, as a fold line read from a file does
  uint8_t gap = 0;           // one of the kOpenGap values for a begin line, of the kCloseGap values for an end line
  FoldLineEnd line_end = FoldLineEnd::AsTheLineBefore;

  bool operator==(const FoldLineForm&) const = default;
};

FoldLineForm FoldLineFormOf(const PageFields& page, FoldStep step);
void GiveFoldLineForm(PageFields& page, FoldStep step, const FoldLineForm& form);
// Gives the page a new title, which its begin line keeps the form around.
void RetitleFoldLine(PageFields& page, std::string_view title);

// The line end of a fold line in that form, after a line that ended so and before that byte (0 where a fold line or
// nothing follows). One of its own it keeps, but none only at the end of the file; else it ends as the line before
// it. Never with a CR that an LF after it would join.
std::string_view FoldLineEndOf(const FoldLineForm& form, std::string_view line_before, char next, bool ends_file);

// The text between two fold lines. The views point into the text that was split.
struct FoldPiece {
  std::string_view text;
  FoldStep then = FoldStep::End;
  std::string_view title;  // of the page that opens
  FoldLineForm form;       // of the fold line that follows
};

class CFoldSyntax {
 public:
  // The prefix is what opens a comment, then perhaps blanks and what closes it.
  explicit CFoldSyntax(std::string_view prefix);

  const CString& open_token() const { return open_token_; }
  const CString& close_token() const { return close_token_; }
  // From the token to the line end, in the form given: one that read back would give another title is not kept.
  CString FoldOpenLine(std::string_view title, const FoldLineForm& form, std::string_view line_end) const;
  CString FoldCloseLine(const FoldLineForm& form, std::string_view line_end) const;

  // Cuts a text at its fold lines, each of which reaches from its token to the next line; what stands before the token
  // on its line is text. Every Open has its Close, for a mark without a partner stays text, as does a pair whose lines
  // hold more than a title, such as an end line with text after its braces; the last piece is the only one with End.
  // Each piece tells the form of the fold line after it, in which FoldOpenLine and FoldCloseLine write it again.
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
  FoldLineForm FormOf(std::string_view text, const Mark& mark) const;

  CString open_token_;
  CString close_token_;
  CString closing_part_;
};
