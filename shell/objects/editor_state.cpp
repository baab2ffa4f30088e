#include "shell/objects/editor_state.h"

#include "shell/main_window.h"

namespace {

void SetWindowState(const CString& state) {
  if (EqualsNoCase(state, "Hided")) {
    MainWindow().PostMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    return;
  }
  const bool maximized = EqualsNoCase(state, "Maximized") || EqualsNoCase(state, "SuperMaximized");
  if (!maximized && !EqualsNoCase(state, "Normal")) return;
  Language().SetValue("Application", "State", state);
  // The two maximised states differ in size, which the system asks for only on the way into one.
  if (!maximized || MainWindow().IsZoomed()) MainWindow().PostMessage(WM_SYSCOMMAND, SC_RESTORE);
  if (maximized) MainWindow().PostMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
}

// Stores the state if it is the opposite of the present one, and tells whether it was.
bool Toggles(std::string_view object, bool visible, const CString& state) {
  if (!EqualsNoCase(state, visible ? "Hided" : "Visible")) return false;
  Language().SetValue(object, "State", state);
  return true;
}

void SetBarState(std::string_view object, CBar& bar, const CString& state) {
  const bool visible = (bar.GetStyle() & WS_VISIBLE) != 0;
  if (!Toggles(object, visible, state)) return;
  if (visible) {
    bar.Hide();
  } else {
    bar.Show();
  }
}

void SetScrollBar(std::string_view setting, float shown) {
  Language().SetValue("Text", setting, shown);
  MainWindow().work_area().ApplyTextOptions();
}

// Whatever the bar's present state: while the first scripts run, it is not on the window yet.
void SetMenuState(const CString& state) {
  const bool visible = EqualsNoCase(state, "Visible");
  if (!visible && !EqualsNoCase(state, "Hided")) return;
  Language().SetValue("MainMenu", "State", state);
  MainWindow().menus().ShowBar(visible);
}

}  // namespace

void SetEditorState(std::string_view what, const CValue& state) {
  if (state.is_text() && state.text().empty()) return;
  CMainWindow& main = MainWindow();
  if (EqualsNoCase(what, "Application")) {
    SetWindowState(state.text());
  } else if (EqualsNoCase(what, "Tree")) {
    const bool visible = main.panes().IsTreeVisible();
    if (Toggles("Tree", visible, state.text())) main.panes().ShowTree(!visible);
  } else if (EqualsNoCase(what, "MainMenu")) {
    SetMenuState(state.text());
  } else if (EqualsNoCase(what, "ToolBar")) {
    SetBarState("ToolBar", main.tool_bar(), state.text());
  } else if (EqualsNoCase(what, "StatusBar")) {
    SetBarState("StatusBar", main.status_bar(), state.text());
  } else if (EqualsNoCase(what, "XScrollBar")) {
    SetScrollBar("XScrollBar", state.number());
  } else if (EqualsNoCase(what, "YScrollBar")) {
    SetScrollBar("YScrollBar", state.number());
  }
}
