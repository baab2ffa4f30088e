#include "shell/dialogs/about_dialog.h"

#include "resources/editor/dialogs/about_ids.h"
#include "shell/dialogs/help_topic.h"

CAboutDialog::CAboutDialog(CWindow* parent) : CAppDialog(parent, IDD_ABOUT) {}

bool CAboutDialog::OnInitDialog() {
  constexpr COLORREF kNavy = RGB(0, 0, 128);
  CenterOnScreen(false);
  SetControlColors(IDC_ABOUT_VERSION, kNavy);
  return true;
}

bool CAboutDialog::OnCommandId(int id) {
  return id == IDC_ABOUT_INTRODUCTION ? ShowHelp(HelpTopic::Introduction) : CAppDialog::OnCommandId(id);
}
