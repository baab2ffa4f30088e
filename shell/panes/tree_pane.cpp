#include "shell/panes/tree_pane.h"

#include <algorithm>

#include "krel/windows/cursor.h"
#include "language/language.h"
#include "resources/editor/picture_ids.h"
#include "shell/commands.h"
#include "shell/main_window.h"

namespace {

// Of the screen's width.
constexpr float kWidestTree = 0.9F;

float ScreenWidth() { return static_cast<float>(GetSystemMetrics(SM_CXSCREEN)); }

}  // namespace

CTreePane::CTreePane(CWindow& parent) : CPaneWindow(parent) { creation().style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN; }

int CTreePane::PreferredWidth() {
  // A layout can come while the object files are being replaced.
  const float fraction = Language().LookupValue("Tree", "WindowWidth", ValueType::Number).number();
  return TruncateToInt(std::clamp(fraction, 0.0F, 1.0F) * ScreenWidth() + 0.5F);
}

LRESULT CTreePane::OnCreate(const CWindowMessage& message) {
  return frame_.Create() ? CPaneWindow::OnCreate(message) : -1;
}

// The tree's own border at the right and at the bottom is cut off, and the pane's takes its place.
LRESULT CTreePane::OnSize(const CWindowMessage& message) {
  frame_.Move(0, 0, GetBounds().width(), GetBounds().height());
  return CPaneWindow::OnSize(message);
}

bool CTreePane::IsTreeObjectLoaded() { return Language().FindObject("Tree") != nullptr; }

void CTreePane::LoadColors() { MainWindow().LoadColors(); }

void CTreePane::NoteKey(int key, bool down) { MainWindow().keys().SetDown(key, down); }

void CTreePane::RaisePane(std::optional<int> width) {
  const int widest = parent()->GetClientRect().right;
  const CBounds now = GetBounds();
  const int new_width = std::min(std::max(width.value_or(widest), now.width()), widest);
  SetWindowPos(handle(), HWND_TOP, 0, 0, new_width, now.height(), SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CTreePane::LowerPane() { MainWindow().panes().ShowTree(MainWindow().panes().IsTreeVisible()); }

CTreeSplitter::CTreeSplitter(CWindow& parent) : CSplitterWindow(parent, CBounds::At(0, 0, kWidth, 2 * kWidth)) {
  creation().style |= WS_CLIPSIBLINGS;
}

void CTreeSplitter::OnMoved(int position) {
  const float fraction = static_cast<float>(std::max(position, 0)) / ScreenWidth();
  if (fraction < kWidestTree) Language().SetValue("Tree", "WindowWidth", fraction);
  parent()->PostMessage(WM_COMMAND, kCommandLayOut);
  Invalidate();
}

std::unique_ptr<CCursor> CTreeSplitter::CreateDragCursor() { return std::make_unique<CCursor>(IDC_SPLITTER_CURSOR); }
