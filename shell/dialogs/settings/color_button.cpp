/*
 * Paints the colour button and runs the colour choice behind it; a colour setting is the starting
 * value of that choice and is written back only after OK.
 */
#include "shell/dialogs/settings/color_button.h"

#include "krel/dialogs/common_dialogs.h"
#include "language/language.h"

void DrawColorButton(CDrawItem& button, COLORREF color) {
  RECT rect = button.rect;
  const UINT pushed = button.state & CDrawItem::kSelected ? DFCS_PUSHED : 0;
  // DFCS_ADJUSTRECT shrinks the rectangle to the inside of the button's frame, so the insets below
  // count from there.
  DrawFrameControl(button.dc.handle(), &rect, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | pushed);
  InflateRect(&rect, -1, -1);
  if (button.state & CDrawItem::kFocused) DrawFocusRect(button.dc.handle(), &rect);
  // A disabled button keeps its frame but shows no colour.
  if (button.state & CDrawItem::kDisabled) return;

  InflateRect(&rect, -2, -2);
  button.dc.FillRect(rect, CBrush(StockBrush::Black));
  // One pixel less on each side leaves the black as a border.
  InflateRect(&rect, -1, -1);
  button.dc.FillRect(rect, CBrush(color));
}

std::optional<COLORREF> ChooseColor(CWindow* owner, COLORREF initial) {
  CColorDialog dialog(owner, initial, CC_RGBINIT);
  if (dialog.DoModal() != IDOK) return std::nullopt;
  return dialog.GetColor();
}

COLORREF ColorSetting(std::string_view object, std::string_view member) {
  return static_cast<COLORREF>(Language().Integer(object, member));
}

bool ChooseColorSetting(CWindow* owner, std::string_view object, std::string_view member) {
  const std::optional<COLORREF> color = ChooseColor(owner, ColorSetting(object, member));
  if (color) Language().SetValue(object, member, *color);
  return color.has_value();
}
