#include "shell/dialogs/tree_options_dialog.h"

#include "krel/dialogs/common_dialogs.h"
#include "resources/editor/dialogs/tree_options_ids.h"
#include "shell/dialogs/color_button.h"
#include "shell/main_window.h"

namespace {

const char* ColorMemberOf(int button) {
  if (button == IDC_TREE_TEXT_COLOR) return "TextColor";
  return button == IDC_TREE_BACKGROUND_COLOR ? "BkColor" : "BranchColor";
}

void UpdateTree() { MainWindow().tree().SendMessage(WM_COMMAND, kTreeCommandApplyOptions); }

}  // namespace

CTreeOptionsDialog::CTreeOptionsDialog(CWindow* owner) : CAppDialog(owner, IDD_TREE_OPTIONS) {}

bool CTreeOptionsDialog::OnInitDialog() {
  CenterOnScreen(false);
  ShowFonts();
  CheckButton(IDC_TREE_ICONS, Language().Flag("Tree", "ShowIcons"));
  CheckButton(IDC_TREE_DETAIL_ICONS, Language().Flag("Tree", "ShowDetailIcons"));
  return true;
}

bool CTreeOptionsDialog::OnCommandId(int id) {
  switch (id) {
    case IDC_TREE_SMALL_FONT:
    case IDC_TREE_DETAIL_FONT:
      ChooseFont(id == IDC_TREE_SMALL_FONT ? "SmallFont" : "DetailFont");
      return true;
    case IDC_TREE_TEXT_COLOR:
    case IDC_TREE_BACKGROUND_COLOR:
    case IDC_TREE_BRANCH_COLOR:
      if (ChooseColorSetting(this, "Tree", ColorMemberOf(id))) RedrawItem(id);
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
  DrawColorButton(item, ColorSetting("Tree", ColorMemberOf(item.control_id)));
}

void CTreeOptionsDialog::ShowFonts() {
  SetItemText(IDC_TREE_SMALL_FONT_NAME, Language().Text("Tree", "SmallFont"));
  SetItemText(IDC_TREE_DETAIL_FONT_NAME, Language().Text("Tree", "DetailFont"));
}

void CTreeOptionsDialog::ChooseFont(const char* member) {
  const CTextFont font(Language().Text("Tree", member), CWindowDC(this));
  CFontDialog dialog(this, &font, nullptr, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_FORCEFONTEXIST);
  if (dialog.DoModal() != IDOK) return;
  Language().SetValue("Tree", member, DescribeFont(dialog.log_font(), dialog.point_size()));
  ShowFonts();
}

void CTreeOptionsDialog::Apply() {
  Language().SetValue("Tree", "ShowIcons", IsButtonChecked(IDC_TREE_ICONS));
  Language().SetValue("Tree", "ShowDetailIcons", IsButtonChecked(IDC_TREE_DETAIL_ICONS));
  UpdateTree();
}
