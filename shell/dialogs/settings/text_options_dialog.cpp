#include "shell/dialogs/settings/text_options_dialog.h"

#include "resources/editor/dialogs/text_options_ids.h"
#include "shell/color_set.h"
#include "shell/dialogs/settings/color_button.h"
#include "shell/dialogs/settings/font_dialogs.h"
#include "shell/dialogs/settings/setting_control.h"
#include "shell/dialogs/settings/syntax_dialog.h"
#include "shell/main_window.h"

namespace {

constexpr int kMaxTabSize = 99;

constexpr SettingControl kCheckBoxes[] = {
    {IDC_TEXT_X_SCROLL_BAR, "XScrollBar"}, {IDC_TEXT_Y_SCROLL_BAR, "YScrollBar"}, {IDC_TEXT_REAL_TABS, "RealTab"},
    {IDC_TEXT_AUTO_INDENT, "AutoIndent"},  {IDC_TEXT_VIDEO_CARD, "UseVideoCard"},
};

constexpr SettingControl kColorButtons[] = {
    {IDC_TEXT_COLOR, "TextColor"},
    {IDC_TEXT_BACKGROUND, "BkColor"},
    {IDC_TEXT_TAG_COLOR, "PageTextColor"},
    {IDC_TEXT_TAG_BACKGROUND, "PageBkColor"},
};

// In the active colour set.
CString ColorMemberOf(int button) { return SelectColorSetName(MemberOf(kColorButtons, button)); }

}  // namespace

CTextOptionsDialog::CTextOptionsDialog(CWindow* owner) : CAppDialog(owner, IDD_TEXT_OPTIONS) {}

bool CTextOptionsDialog::OnInitDialog() {
  ShowCheckBoxes(*this, "Text", kCheckBoxes);
  SetItemInt(IDC_TEXT_TAB_SIZE, Language().Integer("Text", "TabSize"));
  CheckButton(Language().ValueIs("Text", "Caret", "Vertical") ? IDC_TEXT_VERTICAL_CARET : IDC_TEXT_HORIZONTAL_CARET);
  ShowFontAndColors();
  snapshot_.ExplainIfMissing(*this);
  return true;
}

bool CTextOptionsDialog::OnCommandId(int id) {
  switch (id) {
    case IDOK:
    case IDC_TEXT_APPLY:
      StoreControls();
      MainWindow().ApplyTextOptions();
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
      if (!MemberOf(kColorButtons, id)) return false;
      ChooseColorSetting(this, "Text", ColorMemberOf(id));
  }
  ShowFontAndColors();
  return true;
}

void CTextOptionsDialog::OnDrawItem(CDrawItem& item) {
  DrawColorButton(item, ColorSetting("Text", ColorMemberOf(item.control_id)));
}

void CTextOptionsDialog::ShowFontAndColors() {
  SetItemText(IDC_TEXT_FONT, Language().Text("Text", "Font"));
  for (const SettingControl& button : kColorButtons) RedrawItem(button.id);
}

void CTextOptionsDialog::StoreControls() {
  StoreCheckBoxes(*this, "Text", kCheckBoxes);
  const int tab_size = GetItemInt(IDC_TEXT_TAB_SIZE).value_or(0);
  if (tab_size > 0 && tab_size <= kMaxTabSize) Language().SetValue("Text", "TabSize", tab_size);
  Language().SetValue("Text", "Caret", IsButtonChecked(IDC_TEXT_VERTICAL_CARET) ? "Vertical" : "Horizontal");
}

void CTextOptionsDialog::Cancel() {
  snapshot_.Restore();
  // The colour set is among the settings, and the languages may have been built for the other one.
  Language().RebuildSyntaxes();
  MainWindow().ApplyTextOptions();
}
