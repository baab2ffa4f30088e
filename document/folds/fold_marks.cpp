#include "document/folds/fold_marks.h"

#include <algorithm>

#include "document/page.h"

namespace {

constexpr size_t kNotFound = std::string_view::npos;

size_t NextLineStart(std::string_view text, size_t from) {
  const size_t end = text.find_first_of("\r\n", from);
  if (end == kNotFound) return text.size();
  return end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
}

// Without its line end.
std::string_view LineOf(std::string_view text, TextRange line) {
  const std::string_view bytes = text.substr(line.start, line.length);
  return bytes.substr(0, bytes.find_first_of("\r\n"));
}

// Whether a line holds more than blanks and tabs before an offset, looking back no further than `from`.
bool HasTextBefore(std::string_view text, size_t from, size_t offset) {
  const std::string_view before = text.substr(from, offset - from);
  const size_t line_start = before.find_last_of("\r\n");
  const std::string_view line = line_start == kNotFound ? before : before.substr(line_start + 1);
  return line.find_first_not_of(" \t") != kNotFound;
}

// The writer puts two blanks between the braces and a title, other programs one; more belong to the title.
constexpr size_t kBlanksBeforeTitle = 2;

}  // namespace

CString FoldMarkPrefix(const FoldMarkSettings& language, std::string_view extension) {
  if (!language.fold_mark.empty()) return language.fold_mark;
  const bool first = extension.empty() || EqualsNoCase(extension, ".cpp") || EqualsNoCase(extension, ".hpp");
  return first ? language.fold_mark1 : language.fold_mark2;
}

CFoldSyntax::CFoldSyntax(std::string_view prefix) {
  const std::string_view opening_part = prefix.substr(0, prefix.find(' '));
  open_token_ = CString::Concat(opening_part, "{{{");
  close_token_ = CString::Concat(opening_part, "}}}");
  closing_part_ = WithoutLeading(prefix.substr(opening_part.size()), " ");
}

CString CFoldSyntax::FoldOpenLine(std::string_view title, std::string_view line_end) const {
  return open_token_ + "  " + title + closing_part_ + line_end;
}

CString CFoldSyntax::FoldCloseLine(std::string_view line_end) const {
  return close_token_ + "  " + closing_part_ + line_end;
}

std::vector<FoldPiece> CFoldSyntax::Split(std::string_view text) const {
  std::vector<FoldPiece> pieces;
  int done = 0;
  for (const Mark& mark : FindMarks(text)) {
    if (!mark.folds) continue;
    pieces.push_back(
        {text.substr(done, mark.line.start - done), mark.step, {}, HasTextBefore(text, done, mark.line.start)});
    if (mark.step == FoldStep::Open) pieces.back().title = TitleOf(LineOf(text, mark.line));
    done = mark.line.end();
  }
  pieces.push_back({text.substr(done), FoldStep::End, {}});
  return pieces;
}

std::vector<CFoldSyntax::Mark> CFoldSyntax::FindMarks(std::string_view text) const {
  std::vector<Mark> marks;
  std::vector<size_t> unclosed;
  size_t open = text.find(open_token_);
  size_t close = text.find(close_token_);
  while (close != kNotFound) {
    const size_t start = std::min(open, close);
    const FoldStep step = start == open ? FoldStep::Open : FoldStep::Close;
    size_t end = start + 1;
    if (step == FoldStep::Open || !unclosed.empty()) {
      end = NextLineStart(text, start);
      marks.push_back({{static_cast<int>(start), static_cast<int>(end - start)}, step});
      if (step == FoldStep::Open) {
        unclosed.push_back(marks.size() - 1);
      } else {
        Mark& opening = marks[unclosed.back()];
        opening.folds = marks.back().folds = Folds(LineOf(text, opening.line), LineOf(text, marks.back().line));
        unclosed.pop_back();
      }
    }
    // A token inside a mark's line is part of that line.
    if (open < end) open = text.find(open_token_, end);
    if (close < end) close = text.find(close_token_, end);
  }
  return marks;
}

// Only the title is kept of the two lines, so they must hold nothing else, such as code behind the comment, and the
// title must fit a page.
bool CFoldSyntax::Folds(std::string_view open_line, std::string_view close_line) const {
  const std::string_view heading = open_line.substr(open_token_.view().size());
  const CString rest = Clip(close_line.substr(close_token_.view().size()));
  return (heading.ends_with(closing_part_) || Clip(heading).empty()) && (rest == closing_part_ || rest.empty()) &&
         Length(TitleOf(open_line)) <= kMaxTitleLength;
}

std::string_view CFoldSyntax::TitleOf(std::string_view open_line) const {
  std::string_view title = open_line.substr(open_token_.view().size());
  title.remove_prefix(std::min(title.find_first_not_of(' '), std::min(title.size(), kBlanksBeforeTitle)));
  title.remove_suffix(std::min(title.size(), closing_part_.view().size()));
  return title;
}
