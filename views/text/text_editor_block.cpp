// The edits that work on the selection and the clipboard.
#include "views/text/clipboard.h"
#include "views/text/text_editor.h"
#include "views/text/text_window.h"
#include "views/views_host.h"

bool CTextEditor::RemoveSelection() {
  if (!window_.selection().active()) {
    window_.selection().Drop();
    return true;
  }
  const int length_without = window_.text().length() - window_.selection().range().length;
  if (!window_.RunScript("Block", "Delete")) return false;
  window_.selection().Drop();
  // The user may have kept the pages in it, and a script of the user's may have done anything.
  return window_.text().length() == length_without;
}

void CTextEditor::ShiftLeft() {
  if (window_.selection().active()) window_.page_ops().UnindentBlock(window_.shown_page(), SelectedLines());
}

void CTextEditor::ShiftRight() {
  if (window_.selection().active()) window_.page_ops().IndentBlock(window_.shown_page(), SelectedLines());
}

// A selection that ends at the start of a line does not take that line in.
TextRange CTextEditor::SelectedLines() const {
  TextRange range = window_.selection().range();
  range.length -= window_.text().LineEndLengthBefore(window_.shown_page(), range.end());
  return range;
}

bool CTextEditor::Copy() {
  if (!window_.selection().active()) return false;
  CClipboard& clipboard = views_host().clipboard();
  if (clipboard.Copy(window_.root(), window_.shown_page(), window_.selection().range())) return true;
  if (clipboard.last_error() == ClipboardError::NoBlock) views_host().ReportCopyFailure();
  return false;
}

void CTextEditor::Cut() {
  if (Copy()) DeleteSelection(Ask::No);
}

void CTextEditor::DeleteSelection(Ask ask) {
  CTextSelection& selection = window_.selection();
  if (!selection.active()) return;
  const TextRange range = selection.range();
  if (window_.root().handle().DeleteSelectedPages(window_.shown_page(), range, ask) != DeleteResult::Done) {
    selection.Drop();
    return;
  }
  selection.Collapse();
  FinishAt(range.start);
}

void CTextEditor::Paste() {
  std::optional<ClipboardContents> contents = views_host().clipboard().Paste();
  const int selected = window_.selection().range().length;
  if (!contents || !window_.text().CheckRoomFor(contents->length() - selected)) return;
  // Before the selection goes, so that No leaves the text as it was.
  if (!contents->ComeInto(window_.root(), window_.shown_page())) return;
  if (selected == 0) {
    window_.ClampCaretIntoWindow();
    // With Shift held, that move has selected what nobody meant to replace.
    window_.selection().Drop();
  }
  if (!RemoveSelection() || !PrepareEdit()) return;

  const int offset = window_.caret().offset;
  if (contents->InsertInto(window_.root(), window_.shown_page(), offset)) FinishAt(offset + contents->length());
}

void CTextEditor::CreatePage(std::string_view name) {
  if (window_.selection().active()) {
    CreatePageOfSelection(name);
  } else if (FillVirtualSpace()) {
    window_.page_ops().CreateEmptyPage(window_.shown_page(), window_.caret().offset, name);
  }
}

void CTextEditor::CreatePageOfSelection(std::string_view name) {
  CPageOps& page_ops = window_.page_ops();
  const TextRange range = window_.selection().range();
  const CPage* page = page_ops.AskForNewPage(window_.shown_page(), range, name);
  if (!page) return;
  window_.selection().Collapse();
  FinishAt(range.start);

  bool indented = views_host().IsOn("Page", "NewPageLeftAlign");
  while (indented) indented = page_ops.UnindentBlock(page->IndexInRoot(), page->range());
}
