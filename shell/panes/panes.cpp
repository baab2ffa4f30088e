#include "shell/panes/panes.h"

#include <algorithm>

#include "krel/windows/window_pos_batch.h"
#include "language/language.h"
#include "shell/commands.h"

namespace {

constexpr int kWindowCount = 6;

bool IsHiddenBySetting(std::string_view object) { return Language().ValueIs(object, "State", "Hided"); }

}  // namespace

CPanes::CPanes(CWindow& main_window, CToolBarHost& host)
    : main_window_(main_window),
      tool_bar_(main_window, host),
      status_bar_(main_window),
      tree_pane_(main_window),
      splitter_(main_window),
      tabs_(main_window) {
  tool_bar_.Create();
}

void CPanes::CreateWindows() {
  tree_pane_.Create();
  splitter_.Create();
  status_bar_.Create();
  tabs_.Create();
  if (!IsHiddenBySetting("Tree")) ShowTree(true);
  if (!IsHiddenBySetting("ToolBar")) tool_bar_.Show();
  if (!IsHiddenBySetting("StatusBar")) status_bar_.Show();
}

void CPanes::LayOut(CWindow& work_area, SIZE client) {
  if (!tabs_.handle()) return;
  const int tree_width = IsTreeVisible() ? CTreePane::PreferredWidth() : 0;
  const int splitter_width = IsTreeVisible() ? CTreeSplitter::kWidth : 0;
  const int top = tool_bar_.IsVisible() ? CToolBar::kHeight : 0;
  const int status_height = status_bar_.IsVisible() ? status_bar_.GetClientRect().bottom : 0;
  const int tabs_height = tabs_.GetClientRect().bottom;

  const int bottom = client.cy - status_height;
  const int height = std::max(bottom - top, 0);
  const int left = tree_width + splitter_width;
  const int width = std::max<int>(client.cx - left, 0);

  CWindowPosBatch batch(kWindowCount);
  batch.Move(work_area, left, top, width, std::max(height - tabs_height, 0));
  batch.Move(tree_pane_, 0, top, tree_width, height);
  batch.Move(splitter_, tree_width, top, splitter_width, height);
  batch.Move(tool_bar_, 0, 0, client.cx, top);
  batch.Move(status_bar_, 0, bottom, client.cx, status_height);
  batch.Move(tabs_, left, bottom - tabs_height, width, tabs_height);
}

void CPanes::ShowTree(bool show) {
  if (!tree_pane_.handle()) return;
  tree_pane_.tree().CancelPopUp();
  tree_pane_.ShowWindow(show ? SW_SHOWNA : SW_HIDE);
  splitter_.ShowWindow(show ? SW_SHOWNA : SW_HIDE);
  main_window_.PostMessage(WM_COMMAND, kCommandLayOut);
}
