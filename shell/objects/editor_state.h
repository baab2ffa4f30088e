// Showing and hiding the editor's window, panes and bars by name, as scripts and the preferences do.
#pragma once

#include <string_view>

#include "language/value.h"

// `what` is "Application", "Tree", "ToolBar", "StatusBar" or "MainMenu" with a text such as "Visible" or "Hided", or
// "XScrollBar" or "YScrollBar" with a number; all in any case. The state is kept in the settings. Anything else is
// ignored.
void SetEditorState(std::string_view what, const CValue& state);
