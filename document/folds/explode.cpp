// Making sub-pages of the fold marks in a page's text.
#include <vector>

#include "document/document.h"
#include "document/folds/fold_marks.h"
#include "krel/core/assertion.h"
#include "krel/core/file_name.h"

namespace {

constexpr char kModule[] = "module";

struct Exploded {
  CString text;  // with a marker in place of each opening line, and without the closing lines
  std::vector<PageDraft> pages;
};

// Builds the new text piece by piece and drafts a page at each opening. Drafts are listed in the
// order they open, so an outer page precedes those inside it.
Exploded Assemble(const CPage& page, const std::vector<FoldPiece>& pieces) {
  Exploded result;
  // Indices into result.pages of the pages not yet closed, innermost last. Indices stay valid when
  // push_back moves the drafts.
  std::vector<size_t> open;
  const auto position = [&] { return page.start() + result.text.GetLength(); };
  for (const FoldPiece& piece : pieces) {
    result.text += piece.text;
    if (piece.then == FoldStep::Open) {
      result.text += kPageMarker;
      open.push_back(result.pages.size());
      // The start lies just after the marker, and the length stays 0 until the closing step. If
      // the marker ends at 105 and the close comes at 112, the range becomes 105 with length 7.
      result.pages.push_back(page.root().DraftPage({position(), 0}, piece.title));
      GiveFoldLineForm(result.pages.back().fields, piece.then, piece.form);
    } else if (piece.then == FoldStep::Close) {
      // Needs an earlier opening that is still unclosed, so the steps in pieces must nest.
      PageDraft& draft = result.pages[open.back()];
      draft.range.length = position() - draft.range.start;
      GiveFoldLineForm(draft.fields, piece.then, piece.form);
      open.pop_back();
    }
  }
  return result;
}

}  // namespace

bool CRoot::IsFolded() const { return file().header().fold_marks(); }

bool CRoot::WritesFoldLines(int index) const { return IsFolded() && FoldSyntax(index).has_value(); }

std::optional<CFoldSyntax> CRoot::FoldSyntax(int index) const {
  const CString extension = FileExtensionOf(page(index).handle().InheritedLinkedFile());
  const CString prefix = FoldMarkPrefix(document_host().FoldMarksForExtension(extension), extension);
  if (prefix.empty()) return std::nullopt;
  return CFoldSyntax(prefix);
}

bool CRoot::ExplodeFoldMarks(int index) {
  const CPage& whole = page(index);
  if (!Assert(whole.handle().HasLinkedFile(), kModule) || !Assert(!whole.HasSubPages(), kModule)) return false;
  const auto syntax = FoldSyntax(index);
  // Most files have no marks, and need not be copied to find that out.
  if (!syntax || !text_.buffer().Find(whole.start(), whole.length(), syntax->open_token(), MatchCase::Yes)) {
    return false;
  }
  const Exploded exploded = Assemble(whole, syntax->Split(whole.GetText()));
  // Tested before the text is replaced, so that a refusal leaves no markers without pages.
  if (exploded.pages.empty() || !HasRoomForPages(static_cast<int>(exploded.pages.size()))) return false;
  if (!text_.ReplaceText(index, whole.range(), exploded.text)) return false;
  // The drafts' ranges count positions in the replaced text, so this must follow ReplaceText.
  InsertPages(index, exploded.pages);
  return true;
}
