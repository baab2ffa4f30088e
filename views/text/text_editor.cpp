// The edits of keys and scripts. Those that work on the selection and the clipboard are in text_editor_block.cpp.
#include "views/text/text_editor.h"

#include "krel/core/file_system.h"
#include "views/text/document_windows.h"
#include "views/text/text_window.h"
#include "views/views_host.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Blanks beyond this many are not carried over to a new line.
constexpr int kLongestIndentation = 250;

// The last one is what Windows makes of Ctrl+Backspace.
bool IsControlCharacter(char character) { return static_cast<unsigned char>(character) < ' ' || character == '\x7F'; }

}  // namespace

void CTextEditor::Type(char character) {
  window_.ScrollToCaret();
  // A control character returns before RemoveSelection is called, and so leaves the selection
  // standing.
  if (IsControlCharacter(character) || !RemoveSelection()) return;
  if (window_.caret().InTagName()) {
    EditTagName(0, 0, {&character, 1});
  } else {
    // Overwriting stops at a line end, a marker and the end of the page: there the character is
    // inserted, so lines are not joined by typing.
    Insert({&character, 1}, !insert_mode_ && IsOnCharacter() ? 1 : 0);
  }
}

void CTextEditor::Backspace() {
  window_.ScrollToCaret();
  if (window_.selection().active()) {
    static_cast<void>(RemoveSelection());
    return;
  }
  if (window_.caret().InTagName()) return EditTagName(-1, 1, {});
  // The blanks are made real first, so that there is one to take away: a caret 3 columns beyond
  // the text gets 3 blanks and loses the last, which leaves 2.
  if (!FillVirtualSpace()) return;

  const CRootText& text = window_.text();
  const int page = window_.shown_page();
  const int offset = window_.caret().offset;
  // Own text before the caret loses a character, or a whole line end, so that CR and LF go
  // together. With none there, but the page's start still further back, a sub-page ends right
  // before the caret and is deleted instead. At the page's start nothing happens.
  if (offset > text.OwnTextAround(page, offset).start) {
    const int length = std::max(1, text.LineEndLengthBefore(page, offset));
    Erase({offset - length, length});
  } else if (offset > window_.page().start()) {
    DeleteSubPage(text.LastChildBefore(page, offset));
  }
}

void CTextEditor::Delete() {
  window_.ScrollToCaret();
  if (window_.selection().active()) {
    static_cast<void>(RemoveSelection());
    return;
  }
  if (window_.caret().InTagName()) return EditTagName(0, 1, {});

  const CRootText& text = window_.text();
  const int page = window_.shown_page();
  // The trim does not report whether it removed anything, so the length tells, and the page is
  // marked here even if nothing further is deleted.
  const int old_length = text.length();
  TrimTrailingBlanks();
  if (text.length() != old_length) window_.page().handle().SetModified(true);

  // Read only after the trim, which can move the caret.
  const int offset = window_.caret().offset;
  if (const int child = text.ChildPageAt(page, offset); child != kNoPage) {
    DeleteSubPage(child);
  } else if (offset < window_.page().end()) {
    Erase({offset, std::max(1, text.LineEndLength(page, offset))});
  }
}

void CTextEditor::Enter() {
  window_.ScrollToCaret();
  if (window_.caret().InTagName()) {
    window_.page_ops().GoToPage(window_.caret().tag_page);
  } else if (FillVirtualSpace()) {
    Insert(kLineEnd + (views_host().IsOn("Text", "AutoIndent") ? Indentation() : CString()));
  }
}

void CTextEditor::Tab() {
  window_.ScrollToCaret();
  if (window_.caret().InTagName()) return;
  // Blanks reach to the next tab stop: from column 5 with a tab size of 4 that takes 3.
  const int width = TabWidth(window_.caret().cell.column, window_.options().tab_size);
  Insert(views_host().IsOn("Text", "RealTab") ? CString("\t") : CString(width, ' '));
}

void CTextEditor::DeleteLine() {
  window_.ScrollToCaret();
  const CRootText& text = window_.text();
  const int page = window_.shown_page();
  // A copy, since the removal moves the caret, which is then put back in the same cell, on the
  // line that has moved up.
  const Caret caret = window_.caret();
  const int start = text.LineStart(page, caret.offset);
  // The last line has no next one to reach to, and ends with the page.
  const TextRange line = {start, text.LinesForward(page, start, 1).value_or(window_.page().end()) - start};
  // A line that holds a sub-page is left alone, as its pages would go with it.
  if (line.length == 0 || text.MeasureRange(page, line).pages > 0) return;
  window_.InvalidateAll();
  window_.ReplaceText(line, {});
  window_.position().MoveCaretToCell(caret.cell);
}

void CTextEditor::Write(std::string_view text, std::string_view options) {
  if (window_.caret().InTagName()) return;
  const auto has_option = [options](char letter) { return options.find(letter) != std::string_view::npos; };
  // Only with option c does the first bar mark where the caret is to end up. Otherwise it is
  // written like any other character.
  const size_t bar = has_option('c') ? text.find('|') : std::string_view::npos;
  // Copies, for the views may belong to the script that is about to be interrupted by another.
  const CString before = text.substr(0, bar);
  const CString after = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);

  window_.InvalidateAll();
  // Options a and c together put the two parts around the selection instead of replacing it.
  if (has_option('a') && has_option('c') && window_.selection().active()) return Enclose(before, after);
  const CString whole = before + after;
  if (!has_option('a')) {
    // The selection must not go unless its replacement fits.
    const int growth = whole.GetLength() - window_.selection().range().length;
    // Only the difference has to fit: 10 characters in place of 8 selected ones need room for 2.
    if (!window_.text().CheckRoomFor(growth) || !RemoveSelection()) return;
  }
  window_.selection().Drop();
  // The caret stands behind the inserted text, so it goes back by the part after the bar: for
  // "f(|);" that is 2, to between the brackets.
  if (!whole.empty() && Insert(whole)) FinishAt(window_.caret().offset - after.GetLength());
}

bool CTextEditor::ReadFrom(const CString& path) {
  const std::optional<FileInfo> file = GetFileInfo(path);
  // Asked before the file is read, so one that is too large is never loaded.
  if (!file || !window_.text().CheckRoomFor(file->size)) return false;
  const std::optional<CString> contents = ReadWholeFile(path);
  if (!contents) return false;
  if (contents->empty()) return true;

  // Insert scrolls to the end of the new text. Going back to this origin keeps the view where it
  // was, with the caret at the start of what was read.
  const TextCell origin = window_.position().origin();
  window_.InvalidateAll();
  if (!Insert(*contents)) return false;
  window_.ScrollTo(origin);
  FinishAt(window_.caret().offset - contents->GetLength());
  return true;
}

// True means that the caret has a real offset in the page's text, where a caller can insert.
bool CTextEditor::PrepareEdit() { return !window_.caret().InTagName() && FillVirtualSpace(); }

void CTextEditor::TrimTrailingBlanks() {
  const Caret caret = window_.caret();
  const int old_length = window_.text().length();
  window_.text().TrimTrailingBlanks(window_.shown_page(), caret.offset);
  // Put back by cell and not by offset, because the bytes that its offset counted may be gone.
  if (window_.text().length() != old_length) window_.position().MoveCaretToCell(caret.cell);
}

// An empty insertion adds just the blanks that lead up to the caret.
bool CTextEditor::FillVirtualSpace() { return window_.caret().virtual_columns == 0 || Insert({}); }

// Puts the text in the place of so many bytes at the caret, behind blanks that lead up to it.
bool CTextEditor::Insert(std::string_view text, int replaced) {
  const Caret caret = window_.caret();
  const TextRange range = {caret.offset, replaced};
  // Blanks and text go in as one replacement: 3 virtual columns and "x" make a single insertion of
  // 4 characters.
  const bool inserted = caret.virtual_columns == 0
                            ? window_.ReplaceText(range, text)
                            : window_.ReplaceText(range, CString(caret.virtual_columns, ' ') + text);
  window_.ScrollToCaret();
  return inserted;
}

void CTextEditor::Erase(TextRange range) {
  window_.ReplaceText(range, {});
  window_.ScrollToCaret();
}

// As opposed to a line end, a marker or the end of the page.
bool CTextEditor::IsOnCharacter() const {
  const int offset = window_.caret().offset;
  // The length is tested first, so that no byte is read at a marker or at the page's end.
  return window_.text().OwnTextFrom(window_.shown_page(), offset).length > 0 &&
         !IsLineEndByte(window_.text().GetByte(offset));
}

void CTextEditor::Enclose(std::string_view before, std::string_view after) {
  const TextRange range = window_.selection().range();
  const int growth = Length(before) + Length(after);
  // Room for both parts is checked at once, lest the first go in and the second find none.
  if (!window_.text().CheckRoomFor(growth)) return;
  // The rear part goes first, so the start offset still holds for the front one. A selection from
  // 10 to 14 put in brackets gets ")" at 14, then "(" at 10, and the caret ends at 16.
  if (window_.ReplaceText({range.end(), 0}, after) && window_.ReplaceText({range.start, 0}, before)) {
    FinishAt(range.end() + growth);
  }
}

void CTextEditor::DeleteSubPage(int page) {
  window_.selection().Drop();
  window_.root().handle().DeletePage(page, Ask::Yes);
  window_.ScrollToCaret();
}

// Replaces characters of the title that the caret stands in, counted from the caret.
void CTextEditor::EditTagName(int from_caret, int removed, std::string_view inserted) {
  const Caret caret = window_.caret();
  CPage& page = window_.root().page(caret.tag_page);
  const int length = page.title.GetLength();
  // Tag column 0 is the opening bracket, so the title's first character is at column 1. In "abc"
  // with the caret at column 3, typing inserts at index 2, while Backspace removes index 1, the
  // "b".
  const int index = caret.tag_column - 1 + from_caret;
  // Applies to insertions only, so a title that is already too long can still be shortened.
  const bool too_long = !inserted.empty() && length + Length(inserted) > kMaxTitleLength;
  // The index checks make Backspace at the title's start and Delete at its end do nothing.
  if (page.IsMacro() || index < 0 || index + removed > length || too_long) return;

  window_.selection().Drop();
  page.title.Delete(index, removed);
  page.title.Insert(index, inserted);
  page.handle().SetModified(true);
  page.FollowTitle();
  NotifyPageRenamed(page);  // the windows only: the tree can wait for the last letter
  window_.position().MoveCaretToCell({caret.cell.line, caret.cell.column + from_caret + Length(inserted)});
  window_.ScrollToCaret();
}

// The blanks and tabs that begin the caret's line, as far as they lie before the caret.
CString CTextEditor::Indentation() const {
  const CRootText& text = window_.text();
  const int caret = window_.caret().offset;
  const int start = text.LineStart(window_.shown_page(), caret);
  // Stops at the caret, so Enter amid the indentation copies only the blanks before it, and at a
  // sub-page's marker, which is not the page's own text.
  const int limit = std::min({caret, text.OwnTextFrom(window_.shown_page(), start).end(), start + kLongestIndentation});
  int end = start;
  while (end < limit && IsBlank(text.GetByte(end))) ++end;
  return text.GetString({start, end - start});
}

// Leaves the caret there after an edit. That is no move of the user's, so it selects nothing while Shift is held.
void CTextEditor::FinishAt(int offset) {
  window_.position().MoveCaretToOffset(offset);
  window_.InvalidateAll();
  window_.ScrollToCaret();
}
