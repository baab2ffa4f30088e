/*
 * Colours the version as a heading when the box opens, and turns the introduction item into a help
 * command; other commands go to the base.
 */
#include "shell/dialogs/about_dialog.h"

#include "resources/editor/dialogs/about_ids.h"
#include "shell/dialogs/help_topic.h"

CAboutDialog::CAboutDialog(CWindow* owner) : CAppDialog(owner, IDD_ABOUT) {}

bool CAboutDialog::OnInitDialog() {
  SetControlColors(IDC_ABOUT_VERSION, kHeadingColor);
  return true;
}

bool CAboutDialog::OnCommandId(int id) {
  return id == IDC_ABOUT_INTRODUCTION ? ShowHelp(HelpTopic::Introduction) : CAppDialog::OnCommandId(id);
}
