#include "shell/bars/bar.h"

#include "shell/commands.h"

CBar::CBar(CWindow& parent) : CWindow(&parent) { creation().style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN; }

// The usual steps would ask for a layout, while the other panes of the main window do not exist yet.
bool CBar::Create() { return RegisterClass() && CreateHandle(static_cast<CWindow*>(this)) != nullptr; }

void CBar::Show() { SetVisible(true); }

void CBar::Hide() { SetVisible(false); }

void CBar::SetVisible(bool visible) {
  if (!handle()) return;
  ShowWindow(visible ? SW_SHOWNA : SW_HIDE);
  parent()->PostMessage(WM_COMMAND, kCommandLayOut);
}
