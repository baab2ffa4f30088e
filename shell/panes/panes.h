// The windows around the work area, and the rule that shares the main window's client area among them:
//
//   +----------------------------+
//   | tool bar                   |
//   +------++--------------------+
//   | tree || work area          |
//   |      |+--------------------+
//   |      || document tabs      |
//   +------++--------------------+
//   | status bar                 |
//   +----------------------------+
//
// The objects exist before their windows, so that the scripts of the start-up can fill the bars.
#pragma once

#include "shell/bars/status_bar.h"
#include "shell/bars/tool_bar.h"
#include "shell/panes/document_tabs.h"
#include "shell/panes/tree_pane.h"

class CPanes {
 public:
  // Creates the tool bar's window only.
  CPanes(CWindow& main_window, CToolBarHost& host);

  // Creates the other windows, and shows those that the settings do not hide.
  void CreateWindows();
  void LayOut(CWindow& work_area, SIZE client);

  CToolBar& tool_bar() { return tool_bar_; }
  CStatusBar& status_bar() { return status_bar_; }
  CTreePane& tree_pane() { return tree_pane_; }
  CDocumentTabs& tabs() { return tabs_; }

  // The tree pane together with its splitter. Posts kCommandLayOut.
  void ShowTree(bool show);
  // A hidden tree that has popped up does not count.
  bool IsTreeVisible() const { return (splitter_.GetStyle() & WS_VISIBLE) != 0; }

 private:
  CWindow& main_window_;
  CToolBar tool_bar_;
  CStatusBar status_bar_;
  CTreePane tree_pane_;
  CTreeSplitter splitter_;
  CDocumentTabs tabs_;
};
