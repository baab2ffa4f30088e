// Where a window stands in the page that it shows: the top line, the left column and the caret.
//
// Each is known both as an offset and as a line of the page. An edit only moves the offsets; the rest is worked out
// when it is next asked for, by counting from the nearest place whose line is known, so that the cost of a step never
// depends on the size of the page. The page's record is kept up to date, and is where the position comes from when the
// page is shown again.
#pragma once

#include <optional>
#include <vector>

#include "document/root.h"

// A place on the grid of a page, from 0. It need not be in view.
struct TextCell {
  int line = 0;
  int column = 0;

  bool operator==(const TextCell&) const = default;
};

// The caret can stand in any cell of a line; `offset` is where a character typed there would go.
struct Caret {
  TextCell cell;
  int offset = 0;
  int tag_page = kNoPage;   // the sub-page on whose tag it stands
  int tag_column = 0;       // 0 on the opening bracket, where the offset is the marker's; else it is behind the page
  int virtual_columns = 0;  // how far it stands beyond the end of its line

  bool OnTag() const { return tag_page != kNoPage; }
  bool InTagName() const { return OnTag() && tag_column > 0; }
};

class CTextPosition {
 public:
  explicit CTextPosition(CPageView& view) : view_(view) {}

  // Starts afresh from the record of the page that is shown now.
  void Reload() { loaded_ = false; }
  void OnTextChanged(const TextChange& change);
  // The columns of the text have moved: the caret stays at its offset.
  void OnLayoutChanged();
  void SetTabSize(int tab_size);

  // Works out what edits have left open, and stores it in the page's record. All that follows does so itself.
  void Settle();

  int first_visible();
  // The cell in the window's top left corner.
  TextCell origin();
  const Caret& caret();

  // These three keep to the lines that the page has.
  void ScrollTo(TextCell origin);
  void MoveCaretToCell(TextCell cell);
  Caret Locate(TextCell cell);

  void MoveCaretToOffset(int offset);

  // Where a position in the shown page is after a change. One just behind a sub-page stays behind it.
  int Follow(const TextChange& change, int offset) const;
  // The nearest place at which the shown page can be edited.
  int OwnOffset(int offset) const;

 private:
  // An offset in the page's own text, and the line that holds it.
  struct Mark {
    int offset = 0;
    std::optional<int> line;
  };

  // A place in a very long line from which columns can be counted on.
  struct Milestone {
    int offset = 0;
    TextCell cell;
  };

  CPage& page() const { return view_.root().page(view_.shown_page); }
  const CRootText& text() const { return view_.root().text(); }

  void Load();
  void Store();
  void MoveMark(Mark& mark, const TextChange& change) const;
  bool SplitsLineEnd(int offset) const;
  template <typename Distance>
  Mark NearestMark(Distance distance) const;
  int LineOf(int offset) const;
  int StartOfLine(int line) const;
  Caret CaretInCell(TextCell cell) const;
  TextCell CellOf(int offset);
  void DropMilestonesFrom(int offset);
  void LocateCaret();
  void PutCaret(const Caret& caret);
  void PutOrigin(TextCell origin);

  CPageView& view_;
  int tab_size_ = kDefaultTabSize;
  bool loaded_ = false;
  int line_count_ = 0;  // the page's, as the marks know it

  Mark top_;
  int left_column_ = 0;
  bool top_located_ = false;  // top_ is the start of a line, and has its number

  Mark caret_mark_;
  Caret caret_;
  bool caret_located_ = false;  // caret_ agrees with caret_mark_

  std::vector<Milestone> milestones_;  // in text order, all in one line
};
