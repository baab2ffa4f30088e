/*
 * Gives the tree the client area, less a column at the right while there are buttons. Whether the
 * list of buttons is empty decides the column's width, so creating and destroying them both end in
 * LayOut, as does a change of size. A pressed button's command is passed on to the tree.
 */
#include "views/tree/tree_frame.h"

#include <algorithm>

#include "krel/system/res_string.h"
#include "resources/editor/string_ids.h"

namespace {

constexpr int kColumnWidth = 128;
constexpr int kColumnMargin = 8;

constexpr struct {
  int command;
  int text;
} kButtons[] = {
    {kTreeCommandOpen, IDS_TREE_OK},
    {kTreeCommandCancel, IDS_TREE_CANCEL},
    {kTreeCommandPageUp, IDS_TREE_PAGE_UP},
    {kTreeCommandPageDown, IDS_TREE_PAGE_DOWN},
    {kTreeCommandPreviousRoot, IDS_TREE_PREVIOUS_ROOT},
    {kTreeCommandNextRoot, IDS_TREE_NEXT_ROOT},
};

}  // namespace

CTreeFrame::CTreeFrame(CWindow& parent, CTreeHost& host) : CWindow(&parent), tree_(*this, host) {
  creation().style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
}

int CTreeFrame::ButtonColumnWidth() const { return buttons_.empty() ? 0 : kColumnWidth; }

// Adds to the list without clearing it, so DestroyButtons has to come between two calls.
void CTreeFrame::CreateButtons() {
  for (const auto& [command, text] : kButtons) {
    buttons_.push_back(std::make_unique<CColumnButton>(*this, CResString(text), command));
  }
  LayOut();
}

void CTreeFrame::DestroyButtons() {
  buttons_.clear();
  LayOut();
}

// The -1 makes the creation of the frame fail too when the tree has no window.
LRESULT CTreeFrame::OnCreate(const CWindowMessage& message) { return tree_.Create() ? CWindow::OnCreate(message) : -1; }

LRESULT CTreeFrame::OnCommand(const CWindowMessage& message) {
  // The button has taken the focus, and the keys must go on working.
  tree_.SetFocus();
  return tree_.SendMessage(WM_COMMAND, message.wparam, message.lparam);
}

LRESULT CTreeFrame::OnSize(const CWindowMessage& message) {
  LayOut();
  return CWindow::OnSize(message);
}

void CTreeFrame::LayOut() {
  const RECT client = GetClientRect();
  // A client 100 wide less the column's 128 would give -28, hence the 0.
  const int tree_width = std::max<int>(client.right - ButtonColumnWidth(), 0);
  tree_.Move(0, 0, tree_width, client.bottom);
  POINT next = {tree_width + kColumnMargin, kColumnMargin};
  for (const auto& button : buttons_) button->MoveTo(next);
}
