#include "shell/dialogs/settings/tree_options_dialog.h"

#include "resources/editor/dialogs/tree_options_ids.h"
#include "shell/dialogs/settings/color_button.h"
#include "shell/dialogs/settings/font_dialogs.h"
#include "shell/dialogs/settings/setting_control.h"
#include "shell/main_window.h"

namespace {

constexpr SettingControl kCheckBoxes[] = {{IDC_TREE_ICONS, "ShowIcons"}, {IDC_TREE_DETAIL_ICONS, "ShowDetailIcons"}};
constexpr SettingControl kFontButtons[] = {{IDC_TREE_SMALL_FONT, "SmallFont"}, {IDC_TREE_DETAIL_FONT, "DetailFont"}};
constexpr SettingControl kColorButtons[] = {
    {IDC_TREE_TEXT_COLOR, "TextColor"},
    {IDC_TREE_BACKGROUND_COLOR, "BkColor"},
    {IDC_TREE_BRANCH_COLOR, "BranchColor"},
};

void UpdateTree() { MainWindow().tree().SendMessage(WM_COMMAND, kTreeCommandApplyOptions); }

}  // namespace

CTreeOptionsDialog::CTreeOptionsDialog(CWindow* owner) : CAppDialog(owner, IDD_TREE_OPTIONS) {}

bool CTreeOptionsDialog::OnInitDialog() {
  ShowFonts();
  ShowCheckBoxes(*this, "Tree", kCheckBoxes);
  snapshot_.ExplainIfMissing(*this);
  return true;
}

bool CTreeOptionsDialog::OnCommandId(int id) {
  switch (id) {
    case IDC_TREE_SMALL_FONT:
    case IDC_TREE_DETAIL_FONT:
      if (CAppFontDialog(this, "Tree", MemberOf(kFontButtons, id)).DoModal() == IDOK) ShowFonts();
      return true;
    case IDC_TREE_TEXT_COLOR:
    case IDC_TREE_BACKGROUND_COLOR:
    case IDC_TREE_BRANCH_COLOR:
      if (ChooseColorSetting(this, "Tree", MemberOf(kColorButtons, id))) RedrawItem(id);
      return true;
    case IDC_TREE_APPLY:
      Apply();
      return true;
    case IDOK:
      Apply();
      break;
    case IDCANCEL:
      snapshot_.Restore();
      UpdateTree();
      break;
  }
  return CAppDialog::OnCommandId(id);
}

void CTreeOptionsDialog::OnDrawItem(CDrawItem& item) {
  DrawColorButton(item, ColorSetting("Tree", MemberOf(kColorButtons, item.control_id)));
}

void CTreeOptionsDialog::ShowFonts() {
  SetItemText(IDC_TREE_SMALL_FONT_NAME, Language().Text("Tree", "SmallFont"));
  SetItemText(IDC_TREE_DETAIL_FONT_NAME, Language().Text("Tree", "DetailFont"));
}

void CTreeOptionsDialog::Apply() {
  StoreCheckBoxes(*this, "Tree", kCheckBoxes);
  UpdateTree();
}
