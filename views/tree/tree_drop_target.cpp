/*
 * Turns a drag over the tree into a transfer within the shown document. While the drag hovers, the
 * line under the pointer is framed and the effect is cleared where no line lies. OnDrop then finds
 * the page under the point, and DropOn parses and checks the record before it sends a first page
 * to MoveRoot and another page to DropPage. A false from either step comes back to the drag as
 * DROPEFFECT_NONE.
 */
#include "views/tree/tree_drop_target.h"

#include "document/document_host.h"
#include "document/page_id.h"
#include "views/text/document_windows.h"
#include "views/text/text_window.h"
#include "views/tree/tree_window.h"
#include "views/views_host.h"

namespace {

bool DropPage(CPage& dragged, CPage& target, Transfer transfer) {
  // The root that loses the page shows where it was.
  if (transfer == Transfer::Move && &dragged.root() != &target.root()) GoToPage(*dragged.parent());
  // The target is shown beforehand, so that its caret stays on its text.
  CTextWindow* window = GoToPage(target);
  const bool caret_at_start = window && window->caret().offset == target.start();
  if (!target.document().TransferPage(dragged.place(), target.place(), transfer)) return false;
  // A frame that has closed with the page has activated some other.
  GoToPage(target);
  // The new sub-page follows its target directly in the root: for a target at index 3 the caret
  // goes to the end of page 4.
  if (caret_at_start) window->MoveCaretToOffset(target.root().page(target.IndexInRoot() + 1).end());
  return true;
}

}  // namespace

CTreeDropTarget::CTreeDropTarget(CTreeWindow& tree) : CDropTarget(tree), tree_(tree), edge_scroller_(tree) {}

bool CTreeDropTarget::OnDragEnter(int x, int y, DWORD& /*effect*/) {
  edge_scroller_.OnDragEnter();
  return IsFormatAvailable(GetDropFormat(x, y));
}

void CTreeDropTarget::OnDragOver(int x, int y, DWORD& effect) {
  if (effect == DROPEFFECT_NONE) return;
  edge_scroller_.OnDragOver(y);
  tree_.FrameDropLine(POINT{x, y});
  if (!tree_.HitTest({x, y})) effect = DROPEFFECT_NONE;
}

void CTreeDropTarget::OnDragLeave() { tree_.FrameDropLine(std::nullopt); }

CClipFormat CTreeDropTarget::GetDropFormat(int /*x*/, int /*y*/) { return CClipFormat(kPageIdFormat); }

void CTreeDropTarget::OnDrop(int x, int y, std::string_view data, DWORD& effect) {
  tree_.FrameDropLine(std::nullopt);
  // An effect other than a plain move counts as a copy.
  const Transfer transfer = effect == DROPEFFECT_MOVE ? Transfer::Move : Transfer::Copy;
  const std::optional<PagePlace> target = tree_.HitTest({x, y});
  if (!target || !DropOn(*target, data, transfer)) effect = DROPEFFECT_NONE;
}

bool CTreeDropTarget::DropOn(PagePlace target, std::string_view record, Transfer transfer) {
  CDocument& document = *tree_.document();
  const std::optional<PageId> id = PageId::Parse(record);
  if (!id || !id->IsFrom(document) || !document.CanTransfer(id->place, target, transfer)) {
    document_host().Report(Problem::CannotMove, {});
    return false;
  }
  CPage& dragged = document.page(id->place);
  if (!dragged.IsFirstPage()) return DropPage(dragged, document.page(target), transfer);

  // Only the root numbers matter here, so a drop on a sub-page counts as one on its root.
  document.MoveRoot(id->place.root, target.root);
  // Places contain the root's number, so the selection is taken anew from the active page after
  // the move.
  if (const CTextWindow* active = views_host().ActiveTextWindow()) tree_.Select(&document, active->page().place());
  return true;
}
