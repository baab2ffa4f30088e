/*
 * Reads the source line by line and keeps a stack of the pages that are open, whose margins decide
 * by indentation where a line belongs. The text of all pages of a root goes into one string, and a
 * page is a range of it, so an outer page's range contains those of its inner pages. Text is added
 * at the end of that string, to the innermost open page. The first mistake stops the reading, with
 * its message kept until the line's number is added.
 */
#include "tools/make_document/source_parser.h"

#include <algorithm>
#include <utility>

#include "document/container/root_record.h"
#include "krel/core/file_system.h"
#include "tools/make_document/shortcut_names.h"

namespace {

constexpr size_t kNotFound = std::string_view::npos;
constexpr int kPageIndent = 2;
constexpr char kMarker = ' ';

struct HeaderDirective {
  std::string_view name;
  CString CDocumentHeader::*field;
};

constexpr HeaderDirective kHeaderDirectives[] = {
    {"@title", &CDocumentHeader::title},       {"@subject", &CDocumentHeader::subject},
    {"@author", &CDocumentHeader::author},     {"@comment", &CDocumentHeader::comment},
    {"@keywords", &CDocumentHeader::keywords}, {"@configuration", &CDocumentHeader::configuration_file}};

struct PageDirective {
  std::string_view name;
  PageKind kind;
  bool is_method;
  std::string_view default_title = {};
};

constexpr PageDirective kPageDirectives[] = {{"@page", PageKind::Text, false},
                                             {"@macro", PageKind::Macro, false},
                                             {"@method", PageKind::Function, true},
                                             {"@constructor", PageKind::Constructor, true, "Constructor"},
                                             {"@destructor", PageKind::Destructor, true, "Destructor"}};

// Takes from `text` what stands before the first separator, and drops that separator.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view taken = text.substr(0, text.find(separator));
  // Without a separator all of the text is taken, and the minimum keeps the removal from going one
  // past its end.
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

// Two at signs stand for one in the text, and @< begins a page inside a line, so neither makes the
// line a directive.
bool IsDirective(std::string_view content) {
  return content.starts_with('@') && !content.starts_with("@@") && !content.starts_with("@<");
}

// Whatever returns false has found a mistake, and has set the message.
class CSourceParser {
 public:
  CSourceParser(std::string_view folder, SourceDocument& document) : folder_(folder), document_(document) {}

  std::optional<SourceError> Parse(std::string_view source);

 private:
  struct OpenPage {
    // An index and no pointer, because the vector of pages may move when it grows.
    int index;
    int margin;  // the column at which its text stands
  };

  std::optional<SourceError> ParseLines(std::string_view source, std::string_view indentation);
  bool ParseLine(std::string_view line);
  bool Include(std::string_view name, std::string_view indentation);
  bool ParseHeaderDirective(std::string_view name, std::string_view text);
  bool BeginRoot(bool is_object, std::string_view heading, int margin);
  bool BeginSubPage(std::string_view name, std::string_view heading, int margin);
  bool BeginPage(PageKind kind, int margin);
  bool ParseHeading(std::string_view heading);
  bool ParseAttribute(std::string_view attribute);
  bool AddTextLine(std::string_view text);
  bool AddInlinePage(std::string_view title);
  void EndLine();
  void EndPage();
  void EndPagesBeyond(int indent);
  void EndRoot();
  bool Fail(std::string_view message);

  SourceRoot& root() { return document_.roots.back(); }
  SourcePage& page() { return root().pages[open_pages_.back().index]; }

  CString folder_;
  SourceDocument& document_;
  bool including_ = false;
  std::vector<OpenPage> open_pages_;  // from the root's first page inwards
  int blank_lines_ = 0;               // held back until it is known which page they belong to
  CString message_;
};

std::optional<SourceError> CSourceParser::Parse(std::string_view source) {
  std::optional<SourceError> error = ParseLines(source, {});
  // The last root has no line that ends it, so its pages get their lengths here.
  if (!error) EndRoot();
  return error;
}

std::optional<SourceError> CSourceParser::ParseLines(std::string_view source, std::string_view indentation) {
  for (int number = 1; !source.empty(); ++number) {
    std::string_view line = TakeUntil(source, '\n');
    if (line.ends_with('\r')) line.remove_suffix(1);
    // An included file's lines get the indentation of the @include line, and so fall under the
    // same page as text written there.
    if (!ParseLine(CString::Concat(indentation, line))) return SourceError{number, message_};
  }
  return std::nullopt;
}

bool CSourceParser::ParseLine(std::string_view line) {
  const CString content = Clip(line);
  if (content.empty()) ++blank_lines_;
  if (content.empty() || content.view().starts_with("@#")) return true;

  // Counts spaces alone: a line that begins with a tab has indent 0. The content is not empty
  // here, so the search finds something.
  const int indent = static_cast<int>(line.find_first_not_of(' '));
  const std::string_view name = content.view().substr(0, content.view().find_first_of(" \t:"));
  const CString rest = Clip(content.view().substr(name.size()));
  if (name == "@include") return Include(rest, line.substr(0, indent));
  if (name == "@root" || name == "@object") return BeginRoot(name == "@object", rest, indent);
  if (open_pages_.empty()) return ParseHeaderDirective(name, rest);

  if (indent < open_pages_.front().margin) return Fail("this line is indented less than its root");
  const size_t depth_before = open_pages_.size();
  EndPagesBeyond(indent);
  // The pages beyond the indentation are closed by now, so @end is right if that closed at least
  // one. Blank lines before it stay held back for the next line.
  if (content == "@end") return open_pages_.size() < depth_before || Fail("@end stands under no page");
  // After the inner pages are closed, so blank lines between a page and the next line of its
  // parent go to the parent.
  for (; blank_lines_ > 0; --blank_lines_) EndLine();

  const int margin = open_pages_.back().margin;
  const size_t content_start = line.find_first_not_of(" \t");
  // What is indented beyond the margin belongs to the text: with margin 2, a line indented by 4
  // keeps two spaces. The indent is at least the margin here, since deeper pages have been closed.
  root().text += line.substr(margin, content_start - margin);
  return IsDirective(content) ? BeginSubPage(name, rest, indent + kPageIndent)
                              : AddTextLine(line.substr(content_start));
}

bool CSourceParser::Include(std::string_view name, std::string_view indentation) {
  if (including_) return Fail("an included file cannot include another");
  const std::optional<CString> source = ReadWholeFile(folder_ + name);
  if (!source) return Fail(CString("cannot read ") + name);
  including_ = true;
  const std::optional<SourceError> error = ParseLines(*source, indentation);
  including_ = false;
  // The file's own line number goes into the message, as the caller adds the number of the
  // @include line.
  return !error || Fail(CString(name) + CString::Format(":%d: ", error->line) + error->message);
}

bool CSourceParser::ParseHeaderDirective(std::string_view name, std::string_view text) {
  if (name == "@foldmarks") {
    document_.header.set_fold_marks(true);
    return true;
  }
  const auto* directive = std::ranges::find(kHeaderDirectives, name, &HeaderDirective::name);
  if (directive == std::end(kHeaderDirectives)) return Fail("only the header may stand before the first root");
  document_.header.*directive->field = text;
  return true;
}

bool CSourceParser::BeginRoot(bool is_object, std::string_view heading, int margin) {
  // The first root decides for the file whether it holds objects.
  if (!document_.roots.empty() && document_.header.object_document != is_object) {
    return Fail("@root and @object cannot share a file");
  }
  // Must come before the new root is added, as root() means the last one and the open pages belong
  // to the old.
  EndRoot();
  document_.header.object_document = is_object;
  document_.roots.emplace_back();
  // A root's text stands at the column of its directive, while a sub-page's stands two further in.
  // The object flag is already set, which the base attribute needs.
  return BeginPage(PageKind::Text, margin) && ParseHeading(heading) &&
         (!page().fields.title.empty() || Fail("the root has no name"));
}

bool CSourceParser::BeginSubPage(std::string_view name, std::string_view heading, int margin) {
  const auto* directive = std::ranges::find(kPageDirectives, name, &PageDirective::name);
  if (directive == std::end(kPageDirectives)) return Fail(CString("no such directive here: ") + name);
  if (!directive->is_method) return BeginPage(directive->kind, margin) && ParseHeading(heading);

  if (!document_.header.object_document) return Fail("only an object has methods");
  // Takes the title and attributes up to the first colon and leaves the rest in heading, so that
  // "@method Run: x" gives a method Run whose first line is x.
  if (!BeginPage(directive->kind, margin) || !ParseHeading(Clip(TakeUntil(heading, ':')))) return false;
  CString& title = page().fields.title;
  if (title.empty()) title = directive->default_title;
  if (title.empty()) return Fail("the method has no name");
  const auto is_namesake = [&](const SourcePage& other) {
    return other.fields.kind() != PageKind::Text && other.fields.title == title;
  };
  // The new page is in the list already and counts itself, so a second match is the duplicate.
  // Text pages may share the name.
  if (std::ranges::count_if(root().pages, is_namesake) > 1) return Fail("the object already has a method " + title);
  return heading.empty() || AddTextLine(Clip(heading));
}

bool CSourceParser::BeginPage(PageKind kind, int margin) {
  const int index = static_cast<int>(root().pages.size());
  if (index == kMaxPages) return Fail("the root has too many pages");
  // A sub-page is shown in its parent's text by one marker character. It is added before the start
  // is taken, so it lies in the parent's range and outside the page's own: after two characters of
  // text the marker is the third and the page starts at 3.
  if (index > 0) root().text += kMarker;
  root().pages.emplace_back();
  open_pages_.push_back({index, margin});
  page().fields.set_kind(kind);
  page().range.start = root().text.GetLength();
  return true;
}

bool CSourceParser::ParseHeading(std::string_view heading) {
  // The last bracket counts, so earlier ones stay in the title. In "A [folded]" it is at 2, and 10
  // - 2 - 2 = 6 characters are the attributes.
  const size_t bracket = heading.ends_with(']') ? heading.rfind('[') : kNotFound;
  page().fields.title = Clip(heading.substr(0, bracket));
  if (bracket == kNotFound) return true;
  std::string_view attributes = heading.substr(bracket + 1, heading.size() - bracket - 2);
  while (!attributes.empty()) {
    if (!ParseAttribute(Clip(TakeUntil(attributes, ',')))) return false;
  }
  return true;
}

// A name whose condition fails falls through to the shortcuts and ends as a mistake, as does base
// on a sub-page.
bool CSourceParser::ParseAttribute(std::string_view attribute) {
  PageFields& fields = page().fields;
  std::string_view value = attribute;
  const std::string_view name = TakeUntil(value, '=');
  const int number = ParseInteger(value);
  if (attribute == "folded") {
    fields.fold_state = 1;
  } else if (attribute == "disabled") {
    fields.flags |= kPageDisabled;
  } else if (name == "file") {
    fields.linked_file = value;
  } else if (name == "language" && number >= kNoLanguage && number <= UINT8_MAX) {
    fields.language = static_cast<uint8_t>(number);
  } else if (name == "base" && document_.header.object_document && open_pages_.size() == 1) {
    root().base_object = value;
  } else if (const std::optional<uint32_t> shortcut = ParseShortcut(attribute)) {
    fields.shortcut = *shortcut;
  } else {
    return Fail(CString("neither an attribute here nor a shortcut with one modifier at most: ") + attribute);
  }
  return true;
}

bool CSourceParser::AddTextLine(std::string_view text) {
  // The escape @@< is left to the loop; with one sign removed here it would read as a tag.
  if (text.starts_with("@@") && !text.starts_with("@@<")) text.remove_prefix(1);
  for (size_t tag = text.find("@<"); tag != kNotFound; tag = text.find("@<")) {
    const std::string_view before = text.substr(0, tag);
    text.remove_prefix(tag + 2);
    root().text += before;
    // The sign before the tag escapes it and has been added already, so a@@<b becomes a@<b.
    if (before.ends_with('@')) {
      root().text += '<';
    } else if (text.find('>') == kNotFound) {
      return Fail("@< is not closed on its line");
    } else if (!AddInlinePage(TakeUntil(text, '>'))) {
      return false;
    }
  }
  root().text += text;
  EndLine();
  return true;
}

bool CSourceParser::AddInlinePage(std::string_view title) {
  // The margin is not used, since the page is closed again before another line is read.
  if (!BeginPage(PageKind::Text, 0)) return false;
  page().fields.title = title;
  EndPage();
  return true;
}

void CSourceParser::EndLine() {
  root().text += "\r\n";
  // Counts for the innermost page alone; its parent counts one line for the tag.
  ++page().fields.line_count;
}

void CSourceParser::EndPage() {
  // Takes in the inner pages too, so they must be closed first.
  page().range.length = root().text.GetLength() - page().range.start;
  open_pages_.pop_back();
}

void CSourceParser::EndPagesBeyond(int indent) {
  // The root's first page stays open; only EndRoot closes it.
  while (open_pages_.size() > 1 && indent < open_pages_.back().margin) {
    EndPage();
    // The line of its tag.
    EndLine();
  }
}

void CSourceParser::EndRoot() {
  // Drops blank lines at the end of a root, and those of the header before the first one.
  blank_lines_ = 0;
  if (open_pages_.empty()) return;
  // A sub-page's margin is at least 2, so 0 closes them all.
  EndPagesBeyond(0);
  EndPage();
}

bool CSourceParser::Fail(std::string_view message) {
  message_ = message;
  return false;
}

}  // namespace

std::optional<SourceError> ParseSource(std::string_view source, std::string_view folder, SourceDocument& document) {
  return CSourceParser(folder, document).Parse(source);
}
