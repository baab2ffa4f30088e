#include "document/folds/fold_marks.h"

#include <algorithm>
#include <utility>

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

// The writer puts two blanks between the braces and a title, other programs one; more belong to the title.
constexpr size_t kBlanksBeforeTitle = 2;

// The first in a text, or none.
std::string_view FirstLineEnd(std::string_view text) {
  const size_t first = text.find_first_of("\r\n");
  if (first == kNotFound) return {};
  return text.substr(first, text.substr(first).starts_with("\r\n") ? 2 : 1);
}

constexpr std::pair<FoldLineEnd, std::string_view> kLineEnds[] = {
    {FoldLineEnd::Lf, "\n"}, {FoldLineEnd::CrLf, "\r\n"}, {FoldLineEnd::Cr, "\r"}, {FoldLineEnd::None, ""}};

std::string_view LineEndText(FoldLineEnd line_end) {
  const auto* found = std::ranges::find(kLineEnds, line_end, &std::pair<FoldLineEnd, std::string_view>::first);
  return found->second;
}

FoldLineEnd LineEndCalled(std::string_view text) {
  return std::ranges::find(kLineEnds, text, &std::pair<FoldLineEnd, std::string_view>::second)->first;
}

std::string_view OpenGapText(uint8_t gap) {
  if (gap == kOpenGapOneBlank) return " ";
  return gap == kOpenGapNone ? "" : "  ";
}

uint8_t OpenGapOf(size_t blanks) {
  if (blanks == 1) return kOpenGapOneBlank;
  return blanks == 0 ? kOpenGapNone : 0;
}

std::string_view CloseGapText(uint8_t gap) {
  switch (gap) {
    case kCloseGapOneBlank:
      return " ";
    case kCloseGapNone:
      return "";
    case kCloseGapTab:
      return "\t";
    default:
      return "  ";
  }
}

// Any other is written as two blanks.
uint8_t CloseGapOf(std::string_view text) {
  for (const uint8_t gap : {kCloseGapOneBlank, kCloseGapNone, kCloseGapTab}) {
    if (text == CloseGapText(gap)) return gap;
  }
  return 0;
}

uint8_t SharesLineBit(FoldStep step) { return step == FoldStep::Open ? kOpenLineSharesLine : kCloseLineSharesLine; }
uint8_t GapMask(FoldStep step) { return step == FoldStep::Open ? kOpenGapMask : kCloseGapMask; }

}  // namespace

FoldLineForm FoldLineFormOf(const PageFields& page, FoldStep step) {
  return {.shares_line = (page.fold_lines & SharesLineBit(step)) != 0,
          .gap = static_cast<uint8_t>(page.fold_lines & GapMask(step)),
          .line_end = step == FoldStep::Open ? page.fold_line_ends.open : page.fold_line_ends.close};
}

void GiveFoldLineForm(PageFields& page, FoldStep step, const FoldLineForm& form) {
  const uint8_t kept = page.fold_lines & ~(SharesLineBit(step) | GapMask(step));
  page.fold_lines =
      static_cast<uint8_t>(kept | (form.shares_line ? SharesLineBit(step) : 0) | (form.gap & GapMask(step)));
  (step == FoldStep::Open ? page.fold_line_ends.open : page.fold_line_ends.close) = form.line_end;
}

// A tab that began the title stood right after the braces: a title without one gets the editor's blanks there.
void RetitleFoldLine(PageFields& page, std::string_view title) {
  FoldLineForm form = FoldLineFormOf(page, FoldStep::Open);
  if (form.gap == kOpenGapNone && page.title.view().starts_with('\t') && !title.starts_with('\t')) {
    form.gap = 0;
    GiveFoldLineForm(page, FoldStep::Open, form);
  }
  page.title = title;
}

std::string_view FoldLineEndOf(const FoldLineForm& form, std::string_view line_before, char next, bool ends_file) {
  const bool own = form.line_end != FoldLineEnd::AsTheLineBefore && (form.line_end != FoldLineEnd::None || ends_file);
  const std::string_view line_end = own ? LineEndText(form.line_end) : line_before;
  return line_end == "\r" && next == '\n' ? "\r\n" : line_end;
}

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

// A title that begins with a blank needs two before it, or it would lose one to them when it is read.
CString CFoldSyntax::FoldOpenLine(std::string_view title, const FoldLineForm& form, std::string_view line_end) const {
  const std::string_view gap = title.starts_with(' ') ? "  " : OpenGapText(form.gap);
  return open_token_ + gap + title + closing_part_ + line_end;
}

CString CFoldSyntax::FoldCloseLine(const FoldLineForm& form, std::string_view line_end) const {
  return close_token_ + CloseGapText(form.gap) + closing_part_ + line_end;
}

std::vector<FoldPiece> CFoldSyntax::Split(std::string_view text) const {
  std::vector<FoldPiece> pieces;
  std::vector<std::string_view> line_ends;  // of the fold lines
  int done = 0;
  for (const Mark& mark : FindMarks(text)) {
    if (!mark.folds) continue;
    pieces.push_back({text.substr(done, mark.line.start - done), mark.step, {}, FormOf(text, mark)});
    if (mark.step == FoldStep::Open) pieces.back().title = TitleOf(LineOf(text, mark.line));
    line_ends.push_back(FirstLineEnd(text.substr(mark.line.start, mark.line.length)));
    done = mark.line.end();
  }
  pieces.push_back({text.substr(done), FoldStep::End, {}, {}});

  // Each keeps its own, so that an edit of the line before it, such as a new line that Enter ends otherwise than the
  // file's lines, does not change it.
  for (size_t i = 0; i < line_ends.size(); ++i) pieces[i].form.line_end = LineEndCalled(line_ends[i]);
  return pieces;
}

FoldLineForm CFoldSyntax::FormOf(std::string_view text, const Mark& mark) const {
  const bool opens = mark.step == FoldStep::Open;
  const std::string_view rest = LineOf(text, mark.line).substr((opens ? open_token_ : close_token_).view().size());
  FoldLineForm form{.shares_line = true};
  if (opens) {
    form.gap = OpenGapOf(std::min({rest.find_first_not_of(' '), rest.size(), kBlanksBeforeTitle}));
  } else if (rest.ends_with(closing_part_)) {
    form.gap = CloseGapOf(rest.substr(0, rest.size() - closing_part_.view().size()));
  }
  return form;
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
