/*
 * Opens over the title with all of its text selected, and reports to the tree when a key or the
 * loss of the focus ends the rename. The tree can then ask NewTitle for the result.
 */
#include "views/tree/tree_rename_edit.h"

#include "views/tree/tree_window.h"

namespace {

constexpr int kBorder = 2;
constexpr int kRoomToType = 30;

// A title from 10, 20 to 60, 36 gets a box from 10, 18 to 90, 38.
CBounds BoundsAround(const RECT& title) {
  return CBounds::Of({title.left, title.top - kBorder, title.right + kRoomToType, title.bottom + kBorder});
}

}  // namespace

CTreeRenameEdit::CTreeRenameEdit(CTreeWindow& tree, std::string_view title, const RECT& place)
    : CEditControl(tree, BoundsAround(place), title), tree_(tree) {}

std::optional<CString> CTreeRenameEdit::NewTitle() const {
  if (!SendMessage(EM_GETMODIFY)) return std::nullopt;
  return CString(GetText().view().substr(0, kMaxTitleLength));
}

void CTreeRenameEdit::AfterCreate() {
  SendMessage(EM_LIMITTEXT, kMaxTitleLength);
  SendMessage(EM_SETSEL, 0, -1);
}

// The end of the rename is the end of this object.
LRESULT CTreeRenameEdit::OnMessage(const CWindowMessage& message) {
  if (message.message == WM_KEYDOWN && (message.wparam == VK_RETURN || message.wparam == VK_ESCAPE)) {
    tree_.EndRename(message.wparam == VK_RETURN ? Accept::Yes : Accept::No);
    return 0;
  }
  if (message.message != WM_KILLFOCUS) return CEditControl::OnMessage(message);
  // The control handles the message first, because after EndRename no member may be touched.
  CEditControl::OnMessage(message);
  tree_.EndRename(Accept::Yes);
  return 0;
}
