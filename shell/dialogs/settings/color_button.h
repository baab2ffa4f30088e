// A button that shows a colour and, when pressed, has the user choose another. In a template:
//
//   CONTROL "", id, "Button", BS_OWNERDRAW | WS_TABSTOP, x, y, width, height
#pragma once

#include <optional>
#include <string_view>

#include "krel/dialogs/draw_item.h"

// For the dialog's OnDrawItem.
void DrawColorButton(CDrawItem& button, COLORREF color);

// Nothing for Cancel.
std::optional<COLORREF> ChooseColor(CWindow* owner, COLORREF initial);

// The same for a colour that is a setting. False for Cancel.
COLORREF ColorSetting(std::string_view object, std::string_view member);
bool ChooseColorSetting(CWindow* owner, std::string_view object, std::string_view member);
