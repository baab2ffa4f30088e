#include "shell/dialogs/text_options_dialog.h"

#include "resources/editor/dialogs/text_options_ids.h"
#include "shell/color_set.h"
#include "shell/dialogs/color_button.h"
#include "shell/dialogs/syntax_dialog.h"
#include "shell/dialogs/text_font_dialog.h"
#include "shell/main_window.h"

namespace {

constexpr int kMaxTabSize = 99;

struct BoundControl {
  int id;
  const char* member;
};

constexpr BoundControl kCheckBoxes[] = {
    {IDC_TEXT_X_SCROLL_BAR, "XScrollBar"}, {IDC_TEXT_Y_SCROLL_BAR, "YScrollBar"}, {IDC_TEXT_REAL_TABS, "RealTab"},
    {IDC_TEXT_AUTO_INDENT, "AutoIndent"},  {IDC_TEXT_VIDEO_CARD, "UseVideoCard"},
};

constexpr BoundControl kColorButtons[] = {
    {IDC_TEXT_COLOR, "TextColor"},
    {IDC_TEXT_BACKGROUND, "BkColor"},
    {IDC_TEXT_TAG_COLOR, "PageTextColor"},
    {IDC_TEXT_TAG_BACKGROUND, "PageBkColor"},
};

// In the active colour set. Nothing for a control that is no colour button.
std::optional<CString> ColorMember(int id) {
  for (const auto& [button, member] : kColorButtons) {
    if (button == id) return SelectColorSetName(member);
  }
  return std::nullopt;
}

void ApplySettings() {
  MainWindow().ApplyTextOptions();
  MainWindow().UpdateStatusIndicators(kIndicatorIndent);
}

}  // namespace

CTextOptionsDialog::CTextOptionsDialog(CWindow* parent) : CAppDialog(parent, IDD_TEXT_OPTIONS) {}

bool CTextOptionsDialog::OnInitDialog() {
  CenterOnScreen(false);
  for (const auto& [id, member] : kCheckBoxes) CheckButton(id, Language().Flag("Text", member));
  SetItemInt(IDC_TEXT_TAB_SIZE, Language().Integer("Text", "TabSize"));
  CheckButton(Language().ValueIs("Text", "Caret", "Vertical") ? IDC_TEXT_VERTICAL_CARET : IDC_TEXT_HORIZONTAL_CARET);
  ShowFontAndColors();
  return true;
}

bool CTextOptionsDialog::OnCommandId(int id) {
  switch (id) {
    case IDOK:
    case IDC_TEXT_APPLY:
      StoreControls();
      ApplySettings();
      return id != IDOK || EndDialog(id);
    case IDCANCEL:
      Cancel();
      return EndDialog(id);
    case IDC_TEXT_DOS_FONT:
      Language().SetValue("Text", "Font", "Dos");
      break;
    case IDC_TEXT_CHOOSE_FONT:
      CTextFontDialog(this).DoModal();
      break;
    case IDC_TEXT_SYNTAX:
      CSyntaxDialog(this).DoModal();
      break;
    default:
      if (!ColorMember(id)) return false;
      ChooseColorSetting(this, "Text", *ColorMember(id));
  }
  ShowFontAndColors();
  return true;
}

void CTextOptionsDialog::OnDrawItem(CDrawItem& item) {
  if (const auto member = ColorMember(item.control_id)) DrawColorButton(item, ColorSetting("Text", *member));
}

void CTextOptionsDialog::ShowFontAndColors() {
  SetItemText(IDC_TEXT_FONT, Language().Text("Text", "Font"));
  for (const BoundControl& button : kColorButtons) RedrawItem(button.id);
}

void CTextOptionsDialog::StoreControls() {
  for (const auto& [id, member] : kCheckBoxes) Language().SetValue("Text", member, IsButtonChecked(id));
  const int tab_size = GetItemInt(IDC_TEXT_TAB_SIZE).value_or(0);
  if (tab_size > 0 && tab_size <= kMaxTabSize) Language().SetValue("Text", "TabSize", tab_size);
  Language().SetValue("Text", "Caret", IsButtonChecked(IDC_TEXT_VERTICAL_CARET) ? "Vertical" : "Horizontal");
}

void CTextOptionsDialog::Cancel() {
  snapshot_.Restore();
  // The colour set is among the settings, and the languages may have been built for the other one.
  Language().RebuildSyntaxes();
  ApplySettings();
}
