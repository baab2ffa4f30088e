#include "document/folds/file_layout.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "document/document_host.h"
#include "document/root.h"
#include "krel/core/binary_file.h"
#include "krel/core/file_name.h"
#include "krel/core/file_system.h"

namespace {

constexpr char kDefaultLineEnd[] = "\r\n";

// Writes the segments of a file in order, and keeps track of the line that the file has come to.
class CFileWriter {
 public:
  using Sink = std::function<void(std::string_view)>;

  CFileWriter(Sink sink, const CRoot& root, std::vector<FileSegment> segments)
      : sink_(std::move(sink)), root_(root), segments_(std::move(segments)) {}

  // Returns where the fold lines stand in what was written.
  std::vector<TextRange> WriteAll(const CFoldSyntax* syntax);

 private:
  TextRange WriteFoldLine(const CFoldSyntax& syntax, FoldStep step, size_t next);
  void WriteRange(TextRange range);
  void Write(std::string_view bytes);
  std::optional<TextRange> TakeLeadingLineEnd(size_t segment);
  std::optional<char> FirstByte(const FileSegment& segment) const;
  CString LineEnd() const;
  CString FirstLineEnd() const;

  Sink sink_;
  const CRoot& root_;
  std::vector<FileSegment> segments_;
  int written_ = 0;
  CString line_end_;            // the last one written
  bool line_has_text_ = false;  // more than blanks since then
  char last_byte_ = 0;
};

std::vector<TextRange> CFileWriter::WriteAll(const CFoldSyntax* syntax) {
  std::vector<TextRange> fold_lines;
  for (size_t i = 0; i < segments_.size(); ++i) {
    if (syntax && i > 0) fold_lines.push_back(WriteFoldLine(*syntax, segments_[i - 1].then, i));
    for (const TextRange range : segments_[i].ranges) WriteRange(range);
  }
  return fold_lines;
}

// A fold line that was read from a file stays where the text before it ends, so that what the user types before it
// or takes away there changes that line alone; it has the form that it was read in. The editor's own fold lines get a
// line of their own.
TextRange CFileWriter::WriteFoldLine(const CFoldSyntax& syntax, FoldStep step, size_t next) {
  const bool opens = step == FoldStep::Open;
  const CPage& page = root_.page(segments_[opens ? next : next - 1].page);
  const FoldLineForm form = FoldLineFormOf(page, step);
  if (line_has_text_ && !form.shares_line) {
    // A line end that was the user's stays with the line that it ended.
    if (const auto line_end = TakeLeadingLineEnd(next)) {
      WriteRange(*line_end);
    } else {
      Write(LineEnd());
    }
  }
  const std::optional<char> next_byte = FirstByte(segments_[next]);
  const bool ends_file = next + 1 == segments_.size() && !next_byte;
  const CString before = LineEnd();
  const std::string_view line_end = FoldLineEndOf(form, before, next_byte.value_or(0), ends_file);
  const int start = written_;
  Write(opens ? syntax.FoldOpenLine(page.title, form, line_end) : syntax.FoldCloseLine(form, line_end));
  return {start, written_ - start};
}

void CFileWriter::WriteRange(TextRange range) {
  for (int offset = range.start; offset < range.end();) {
    const std::string_view bytes = root_.text().buffer().ByteAt(offset).substr(0, range.end() - offset);
    Write(bytes);
    offset += Length(bytes);
  }
}

void CFileWriter::Write(std::string_view bytes) {
  if (bytes.empty()) return;
  sink_(bytes);
  written_ += Length(bytes);
  const size_t last = bytes.find_last_of("\r\n");
  const std::string_view tail = last == std::string_view::npos ? bytes : bytes.substr(last + 1);
  const bool tail_has_text = tail.find_first_not_of(" \t") != std::string_view::npos;
  if (last != std::string_view::npos) {
    const char before = last > 0 ? bytes[last - 1] : last_byte_;
    line_end_ = bytes[last] == '\n' && before == '\r' ? "\r\n" : CString(bytes.substr(last, 1));
    line_has_text_ = tail_has_text;
  } else {
    line_has_text_ |= tail_has_text;
  }
  last_byte_ = bytes.back();
}

// The line end that comes next in the file, unless other text or a fold line that opens comes first. It is taken out
// of the segment that holds it.
std::optional<TextRange> CFileWriter::TakeLeadingLineEnd(size_t segment) {
  for (; segment < segments_.size(); ++segment) {
    for (TextRange& range : segments_[segment].ranges) {
      if (range.length == 0) continue;
      const int length = std::min(root_.text().LineEndLength(segments_[segment].page, range.start), range.length);
      if (length == 0) return std::nullopt;
      const TextRange line_end = {range.start, length};
      range = {range.start + length, range.length - length};
      return line_end;
    }
    if (segments_[segment].then != FoldStep::Close) return std::nullopt;
  }
  return std::nullopt;
}

// None when a fold line or the end of the file comes next. A text may begin with any byte, a zero one too.
std::optional<char> CFileWriter::FirstByte(const FileSegment& segment) const {
  for (const TextRange range : segment.ranges) {
    if (range.length > 0) return root_.text().GetByte(range.start);
  }
  return std::nullopt;
}

// The last one written, else the first of the texts.
CString CFileWriter::LineEnd() const { return line_end_.empty() ? FirstLineEnd() : line_end_; }

CString CFileWriter::FirstLineEnd() const {
  for (const FileSegment& segment : segments_) {
    for (const TextRange range : segment.ranges) {
      for (int offset = range.start; offset < range.end();) {
        const std::string_view bytes = root_.text().buffer().ByteAt(offset).substr(0, range.end() - offset);
        const size_t found = bytes.find_first_of("\r\n");
        if (found == std::string_view::npos) {
          offset += Length(bytes);
          continue;
        }
        offset += static_cast<int>(found);
        return root_.text().GetString({offset, root_.text().LineEndLength(segment.page, offset)});
      }
    }
  }
  return kDefaultLineEnd;
}

}  // namespace

std::vector<FileSegment> LayOutFile(const CRootRecord& root, int file_page) {
  std::vector<FileSegment> segments{{file_page, {}}};
  int done = root.page(file_page).start();
  int next = file_page + 1;
  while (true) {
    FileSegment& segment = segments.back();
    const CPageRecord& page = root.page(segment.page);
    if (next < root.page_count() && root.page(next).start() <= page.end()) {
      const CPageRecord& child = root.page(next);
      segment.ranges.push_back({done, child.marker() - done});
      if (child.IsPartOfRootFile()) {
        segment.then = FoldStep::Open;
        segments.push_back({next++, {}});
        done = child.start();
      } else {
        next = root.SubtreeEnd(next);
        done = child.end();
      }
      continue;
    }
    segment.ranges.push_back({done, page.end() - done});
    if (segment.page == file_page) return segments;
    segment.then = FoldStep::Close;
    segments.push_back({root.ParentOf(segment.page), {}});
    done = page.end();
  }
}

bool HasTheSteps(const std::vector<FileSegment>& segments, const std::vector<FoldPiece>& pieces) {
  return std::ranges::equal(segments, pieces, {}, &FileSegment::then, &FoldPiece::then);
}

void TakeFoldLineForms(CRootRecord& root, const std::vector<FileSegment>& segments,
                       const std::vector<FoldPiece>& pieces) {
  for (size_t i = 0; i + 1 < std::min(segments.size(), pieces.size()); ++i) {
    const bool opens = pieces[i].then == FoldStep::Open;
    CPageRecord& page = root.page(segments[opens ? i + 1 : i].page);
    FoldLineForm form = pieces[i].form;
    // A begin line that gives another title than the page's tells nothing of how the page's title stands: the page
    // keeps the blanks that it had.
    const FoldLineForm had = FoldLineFormOf(page, pieces[i].then);
    if (opens && pieces[i].title != page.title.view()) form.gap = had.gap;
    // A line end just before the fold line may be one that the writer put there, for a fold line of the editor's.
    if (pieces[i].text.ends_with('\n') || pieces[i].text.ends_with('\r')) form.shares_line = had.shares_line;
    GiveFoldLineForm(page, pieces[i].then, form);
    page.fold_lines |= kFoldLinesKnown;
  }
}

void TakeUnknownFoldLineForms(CRoot& root, int file_page) {
  const auto syntax = root.IsFolded() ? root.FoldSyntax(file_page) : std::nullopt;
  if (!syntax) return;
  const std::vector<FileSegment> segments = LayOutFile(root, file_page);
  const auto unknown = [&](const FileSegment& segment) {
    return segment.page != file_page && (root.page(segment.page).fold_lines & kFoldLinesKnown) == 0;
  };
  if (std::ranges::none_of(segments, unknown)) return;
  const CString path = root.page(file_page).LinkedPath();
  const auto file = GetFileInfo(path);
  const auto text = file && !file->is_folder && file->size <= kMaxTextLength ? ReadWholeFile(path) : std::nullopt;
  if (!text) return;
  const std::vector<FoldPiece> pieces = syntax->Split(*text);
  if (HasTheSteps(segments, pieces)) TakeFoldLineForms(root, segments, pieces);
}

CString ObjectFileThatFoldLinesNeed(const CRoot& root, int file_page) {
  if (!root.IsFolded() || LayOutFile(root, file_page).size() < 2) return {};
  const CString extension = FileExtensionOf(root.page(file_page).handle().InheritedLinkedFile());
  const FoldMarkSettings language = document_host().FoldMarksForExtension(extension);
  return FoldMarkPrefix(language, extension).empty() ? language.object_file : CString();
}

namespace {

std::vector<TextRange> WriteFile(const CFileWriter::Sink& sink, const CRoot& root, int file_page) {
  std::vector<FileSegment> segments = LayOutFile(root, file_page);
  const auto syntax = root.IsFolded() && segments.size() > 1 ? root.FoldSyntax(file_page) : std::nullopt;
  return CFileWriter(sink, root, std::move(segments)).WriteAll(syntax ? &*syntax : nullptr);
}

}  // namespace

WrittenFile LayOutFileText(const CRoot& root, int file_page) {
  WrittenFile written;
  written.fold_lines = WriteFile([&](std::string_view bytes) { written.bytes += bytes; }, root, file_page);
  return written;
}

bool ReadsBackTheSame(const CRoot& root, int file_page, const WrittenFile& written) {
  const auto syntax = root.IsFolded() ? root.FoldSyntax(file_page) : std::nullopt;
  if (!syntax) return true;
  const std::vector<FileSegment> segments = LayOutFile(root, file_page);
  const std::vector<FoldPiece> pieces = syntax->Split(written.bytes);
  if (pieces.size() != segments.size() || pieces.size() != written.fold_lines.size() + 1) return false;
  int done = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const FoldPiece& piece = pieces[i];
    const int end = i < written.fold_lines.size() ? written.fold_lines[i].start : written.bytes.GetLength();
    if (piece.then != segments[i].then || piece.text.data() != written.bytes.data() + done ||
        Length(piece.text) != end - done) {
      return false;
    }
    if (piece.then == FoldStep::Open && piece.title != root.page(segments[i + 1].page).title.view()) return false;
    if (i < written.fold_lines.size()) done = written.fold_lines[i].end();
  }
  return true;
}

bool WriteFileText(CBinaryFile& file, const CRoot& root, int file_page) {
  const CPage& page = root.page(file_page);
  const auto syntax = root.IsFolded() ? root.FoldSyntax(file_page) : std::nullopt;
  // Only a text that holds a token can read back into other pages. Most hold none, and need not be copied to be sure.
  const CSegmentedBuffer& buffer = root.text().buffer();
  const auto holds = [&](const CString& token) {
    return buffer.Find(page.start(), page.length(), token, MatchCase::Yes).has_value();
  };
  if (!syntax || (!holds(syntax->open_token()) && !holds(syntax->close_token()))) {
    WriteFile([&](std::string_view bytes) { file.WriteBytes(bytes); }, root, file_page);
    return true;
  }
  const WrittenFile written = LayOutFileText(root, file_page);
  file.WriteBytes(written.bytes);
  return ReadsBackTheSame(root, file_page, written);
}
