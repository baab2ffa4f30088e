// The text of a root, seen as pages and lines. Every change of the text goes through here.
//
// A page's *own text* is its range without its sub-pages and their marker bytes. An offset that comes with a page lies
// in that page's own text, on the marker of a direct sub-page, or at the page's end. A line ends with CR, LF or CR LF;
// the two bytes are one line end only when no sub-page stands between them. A sub-page is part of one line of its
// parent, however many it has itself.
//
// Each edit keeps the page ranges, the root's text_length *and the page's line_count* right, and tells the observers.
// No caller adds or subtracts lines. Marking pages as modified is left to the caller.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "document/container/root_record.h"
#include "document/text/segmented_buffer.h"

struct TextChange {
  int page = 0;
  int offset = 0;
  int count = 0;  // bytes inserted at the offset; negative for bytes deleted from it on
  int lines = 0;  // what the page's line count grew by

  // Where a position of the text before the change is now. One at the offset stays, one in deleted text goes there.
  int Moved(int position) const { return position <= offset ? position : std::max(offset, position + count); }
};

// Whoever keeps offsets into a root's text: its windows.
class CTextObserver {
 public:
  // The text and the pages are consistent again. One operation may bring thousands of these: do not paint or edit.
  virtual void OnTextChanged(const TextChange& change) = 0;

 protected:
  ~CTextObserver() = default;
};

struct RangeMeasure {
  int lines = 0;       // line ends in the page's own text
  int first_page = 0;  // the pages, at any depth, whose markers lie in the range are
  int pages = 0;       // [first_page, first_page + pages)
};

constexpr int kDefaultTabSize = 8;

// The columns that a tab in this column fills. A tab size below 1 counts as kDefaultTabSize.
constexpr int TabWidth(int column, int tab_size) {
  const int size = tab_size < 1 ? kDefaultTabSize : tab_size;
  return size - column % size;
}

// How the indentation of a shifted line is written: with a tab for every tab stop that it reaches and blanks for the
// rest, or with blanks alone.
struct IndentStyle {
  int tab_size = kDefaultTabSize;
  bool real_tabs = false;
};

struct TextPlace {
  int page = 0;
  int offset = 0;

  bool operator==(const TextPlace&) const = default;
};

class CRootText {
 public:
  // Fills the room it is given, wholly, with the next bytes of a text; false when it cannot.
  using Filler = std::function<bool(std::span<char> room)>;

  // Starts empty. The root is not looked at before the first call, so it may still be under construction.
  explicit CRootText(CRootRecord& root) : root_(root) {}

  CRootRecord& root() const { return root_; }
  const CSegmentedBuffer& buffer() const { return buffer_; }
  int length() const { return buffer_.length(); }
  char GetByte(int offset) const { return buffer_.GetByte(offset); }
  CString GetString(TextRange range) const { return buffer_.GetString(range.start, range.length); }

  void AddObserver(CTextObserver& observer);
  void RemoveObserver(CTextObserver& observer);

  // Takes the text_length bytes that the root's pages already describe, and counts every page's lines. The first form
  // reads the root's chain from its open container.
  [[nodiscard]] bool Load();
  [[nodiscard]] bool Load(const Filler& fill);
  // Appends the root's chain to the container that is being written.
  void WriteChain() const;

  // Whether the text may grow by so many bytes; tells the user when not. For edits that only make sense together.
  bool CheckRoomFor(int64_t growth) const;
  // An insertion that would make the text longer than kMaxTextLength, or for which there is no memory, is reported to
  // the user, changes nothing and returns false. The inserted text must not point into the buffer.
  bool InsertText(int page, int offset, std::string_view text);
  // Opens a gap and has it filled in place. When `fill` fails the gap is closed again, without a report.
  bool InsertGap(int page, int offset, int count, const Filler& fill);
  // Sub-pages whose markers lie in the range go with it, records and all (CRootRecord::DeletePages).
  void DeleteText(int page, int offset, int count);
  // Puts `text` in the place of the range; a refusal leaves the range as it was.
  bool ReplaceText(int page, TextRange range, std::string_view text);
  // Overwrites one byte of the page's own text.
  void PutByte(int page, int offset, char value);
  // Sets the page's line_count anew. Needed after page records were created or deleted over text that stays: for the
  // new pages and for their parent.
  void RecountLines(int page);

  // Page lookups give kNoPage for none.
  // The innermost page whose range holds the byte at the offset. A marker belongs to the parent.
  int PageAt(int offset) const;
  // The direct sub-page whose marker or text holds the byte at the offset, which may be any.
  int ChildPageAt(int page, int offset) const;
  // The first direct sub-page whose marker is at or beyond the offset. Pass a sub-page's end to get the next one.
  int NextChildPage(int page, int offset) const;
  // The last direct sub-page whose marker is before the offset.
  int LastChildBefore(int page, int offset) const;
  // The index for a new sub-page at the offset.
  int PageIndexAfter(int page, int offset) const;
  // The unbroken piece of the page's own text around the offset: from the page's start or a sub-page's end to the next
  // marker or the page's end. It may be empty.
  TextRange OwnTextAround(int page, int offset) const;
  // The part of that piece from the offset on, and the piece that follows one: together they walk a page's own text.
  TextRange OwnTextFrom(int page, int offset) const;
  std::optional<TextRange> NextOwnText(int page, TextRange piece) const;

  // The length, 0 to 2, of the line end that starts at the offset, and of the one that ends just before it.
  int LineEndLength(int page, int offset) const;
  int LineEndLengthBefore(int page, int offset) const;
  // The start of the line `count` (at least 1) line ends further on; none when the page ends first.
  std::optional<int> LinesForward(int page, int offset, int count) const;
  // The start of the line `count` lines above the offset's line. The page's start when there are fewer lines above it,
  // but none from the first line.
  std::optional<int> LinesBackward(int page, int offset, int count) const;
  int LineStart(int page, int offset) const;
  // Where the line's line end begins; the page's end on its last line.
  int LineEnd(int page, int offset) const;
  // The line ends in the page's own text, in all of it or within a range.
  int CountPageLines(int page) const;
  int CountLines(int page, TextRange range) const;
  RangeMeasure MeasureRange(int page, TextRange range) const;
  // The column, from 0, in which a range ends that begins in `column`. A sub-page is as wide as its title and two
  // brackets.
  int ColumnAfter(int page, TextRange range, int column, int tab_size) const;

  // Line numbers in the text file that a page is written to, fold lines included. The number of the line that holds an
  // offset is PageLineBase + ChildLinesBefore + the page's own lines before the offset + 1.
  int PageLineBase(int page) const;
  int ChildLinesBefore(int page, int offset) const;
  // Where a line (from 1) of what is written for the page begins; none past the last.
  std::optional<TextPlace> FindLine(int page, int line) const;

  // Deletes the blanks and tabs that end the offset's line, and returns where the offset is then. The last line of a
  // sub-page that shares its parent's file does not end a line there, and keeps its blanks.
  int TrimTrailingBlanks(int page, int offset);
  // Both work on the lines that are not empty, from the one holding the range's start to the one holding its end, and
  // make the blanks and tabs that begin each one column wider or narrower, in the style given; every byte from the
  // first other one on stays. Unindenting needs two lines or more, each of them beginning with a blank or tab. A block
  // is shifted as a whole or not at all. False when nothing changed.
  bool IndentBlock(int page, TextRange range, const IndentStyle& style);
  bool UnindentBlock(int page, TextRange range, const IndentStyle& style);

  // The start of the next or previous word of the page; a sub-page is a word that starts at its marker.
  std::optional<int> NextWord(int page, int offset) const;
  std::optional<int> PreviousWord(int page, int offset) const;
  // The run of letters, digits and underscores around the offset; empty when there is none.
  TextRange WordAround(int page, int offset) const;

 private:
  // How far a scan for line ends came, and how many it had still to pass.
  struct LineScan {
    int offset = 0;
    int missing = 0;
  };

  bool LoadWith(const std::function<bool()>& fill_buffer);
  bool Fill(TextRange gap, const Filler& fill);
  bool IsEditable(int page, int offset) const;
  int CountLinesTouching(int page, TextRange range) const;
  void Publish(const TextChange& change);
  int OwnTextEnd(int page, int offset) const;

  bool IsInsideLineEnd(int position) const;
  int CountLineEndsIn(TextRange piece) const;
  LineScan PassLineEnds(TextRange piece, int count) const;
  LineScan PassLineEndsBackward(TextRange piece, int count) const;
  LineScan PassLineEndsBackward(int page, int offset, int count) const;
  int SubPageLines(int page, int offset, int fold_lines) const;
  bool HasTextBeforeInFile(int page, int offset, int previous) const;
  bool LineEndFollowsInFile(int page, int offset) const;
  int LineEndsAddedBeforeOpen(int sub_page) const;
  int LineEndsAddedBeforeClose(int sub_page) const;
  int CloseLineEnds(int sub_page) const;
  bool EndsItsFile(int sub_page) const;

  std::vector<TextRange> FilledLines(int page, TextRange range) const;
  TextRange LeadingBlanks(int page, TextRange line) const;
  bool ShiftLines(int page, std::span<const TextRange> lines, int columns, const IndentStyle& style);

  CRootRecord& root_;
  CSegmentedBuffer buffer_;
  std::vector<CTextObserver*> observers_;
};
