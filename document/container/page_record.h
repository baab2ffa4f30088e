// A page as a container stores it: a stretch of its root's text, a title, and how it was last shown.
// The stretch belongs to the root (see root_record.h), which keeps it in step; every other field is free to change.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "krel/core/string.h"

class CDocumentFile;
class CRootRecord;

// The bytes [start, start + length) of a root's text.
struct TextRange {
  int start = 0;
  int length = 0;

  int end() const { return start + length; }
  bool operator==(const TextRange&) const = default;
};

enum class PageKind : uint8_t { Text, Constructor, Destructor, Function, Macro, MacroFunction };

// The bits of PageFields::flags.
constexpr uint8_t kPageKindMask = 0x07;
constexpr uint8_t kPageCallsMacro = 0x08;  // a macro page or a macro variable
constexpr uint8_t kPageExternal = 0x10;
constexpr uint8_t kPageDisabled = 0x20;
constexpr uint8_t kPageCallsVariable = 0x40;

// The bits of PageFields::fold_lines: how the page's fold lines stood in its file when the file was read, and are
// written again. An earlier version carries the byte unchanged, and leaves it at 0 in the pages that it made: those do
// not know the forms, which their file as it stands then tells. A page that the editor makes has only kFoldLinesKnown.
// A fold line that was read from a file stays on the line where the text before it ends, whatever the user types
// there; one that the editor makes gets a line of its own when text comes before it.
constexpr uint8_t kOpenLineSharesLine = 0x01;
constexpr uint8_t kCloseLineSharesLine = 0x02;
constexpr uint8_t kFoldLinesKnown = 0x04;
// What stands between a begin line's braces and its title. Two blanks, which the editor writes, are 0.
constexpr uint8_t kOpenGapMask = 0x18;
constexpr uint8_t kOpenGapOneBlank = 0x08;
constexpr uint8_t kOpenGapNone = 0x10;
// What stands between an end line's braces and the language's closing part, or the line end. Two blanks are 0.
constexpr uint8_t kCloseGapMask = 0x60;
constexpr uint8_t kCloseGapOneBlank = 0x20;
constexpr uint8_t kCloseGapNone = 0x40;
constexpr uint8_t kCloseGapTab = 0x60;
// The page's fold lines were read from a file with their line ends: PageFields::fold_line_ends says which. Set as the
// container is written, which keeps those in root items of their own.
constexpr uint8_t kOwnFoldLineEnds = 0x80;

// How a fold line ends: as it was read, or, for one that the editor made, as the line before it. Containers keep the
// values.
enum class FoldLineEnd : uint8_t { AsTheLineBefore, Lf, CrLf, Cr, None };

// The values of PageFields::fold_line_ends, of the begin line and of the end line.
struct FoldLineEnds {
  FoldLineEnd open = FoldLineEnd::AsTheLineBefore;
  FoldLineEnd close = FoldLineEnd::AsTheLineBefore;

  bool operator==(const FoldLineEnds&) const = default;
};

// The values of PageFields::language. Those below kNoLanguage choose by the linked file's extension, those above it
// are the number of a syntax language.
constexpr uint8_t kLanguageByExtension = 0;
constexpr uint8_t kNoLanguage = 2;

// What every user of a document has a copy of.
struct PageUserFields {
  int top_line = 0;
  int left_column = 0;
  int caret_column = 0;  // the caret cell counts from the window's top left corner
  int caret_row = 0;
  uint32_t shortcut = 0;
  uint8_t fold_state = 0;
  std::array<uint8_t, 2> user_bytes{};  // carried from file to file

  void ShowFromTop() { top_line = left_column = caret_column = caret_row = 0; }
  bool operator==(const PageUserFields&) const = default;
};

// A linked file as a page last read or wrote it, more finely than its 2-second file_time tells.
struct FileStamp {
  int64_t time = 0;  // UTC, in steps of 100 ns since 1601
  int64_t size = 0;
  // The file holds what another program wrote, which the user chose not to take into the page. So the page has never
  // read what the file holds, and the file is overwritten only with consent.
  bool declined = false;

  bool Describes(int64_t file_time, int64_t file_size) const { return time == file_time && size == file_size; }
  bool operator==(const FileStamp&) const = default;
};

struct PageFields : PageUserFields {
  uint8_t flags = 0;
  int line_count = 0;  // line ends in the page's own text, without its sub-pages; CRootText keeps it
  CString title;
  int created_by = 0;  // index of a user view + 1, or 0 for nobody
  int modified_by = 0;
  uint8_t fold_lines = 0;       // of the fold lines that are written for the page, in its parent's file
  FoldLineEnds fold_line_ends;  // not in the page record
  uint32_t file_time = 0;       // of the linked file, when the page last read or wrote it
  // The same, finer; not in the page record, and unknown in a document of an earlier version.
  std::optional<FileStamp> file_stamp;
  CString linked_file;  // relative to the document's folder; empty when there is none
  uint8_t language = kLanguageByExtension;

  // A file or a block may hold bits that name no kind; they count as text.
  PageKind kind() const {
    const auto stored = static_cast<PageKind>(flags & kPageKindMask);
    return stored <= PageKind::MacroFunction ? stored : PageKind::Text;
  }
  void set_kind(PageKind kind) { flags = static_cast<uint8_t>((flags & ~kPageKindMask) | static_cast<uint8_t>(kind)); }
  bool calls_macro() const { return (flags & (kPageCallsMacro | kPageCallsVariable)) != 0; }
};

class CPageRecord : public PageFields {
 public:
  explicit CPageRecord(CRootRecord& root) : root_(root) {}
  CPageRecord(const CPageRecord&) = delete;
  CPageRecord& operator=(const CPageRecord&) = delete;
  virtual ~CPageRecord() = default;

  CRootRecord& root_record() const { return root_; }
  int IndexInRoot() const { return index_; }

  // The page's text, sub-pages included.
  int start() const;
  int length() const { return length_; }
  int end() const { return start() + length_; }
  TextRange range() const { return {start(), length_}; }
  // The byte that stands for a sub-page in its parent's text.
  int marker() const { return start() - 1; }

  // Whether the page is written into the text file of its nearest ancestor that has one. True for a root's first page.
  bool IsPartOfRootFile() const;

 private:
  friend class CRootRecord;

  CRootRecord& root_;
  int index_ = 0;
  int unshifted_start_ = 0;  // lacks the root's pending shift, when that applies to this page
  int length_ = 0;
  int parent_ = -1;  // valid once the root has worked it out
};
