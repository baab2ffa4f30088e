#include "shell/dialogs/settings/web_browser_dialog.h"

#include "krel/windows/application.h"
#include "language/language.h"
#include "resources/editor/dialogs/web_browser_ids.h"
#include "shell/files/app_file_dialog.h"

CWebBrowserDialog::CWebBrowserDialog(CWindow* owner) : CAppDialog(owner, IDD_WEB_BROWSER) {}

bool CWebBrowserDialog::OnInitDialog() {
  SetItemText(IDC_BROWSER_COMMAND, Language().Text("Application", "WebBrowser"));
  SelectEditText(IDC_BROWSER_COMMAND);
  return false;
}

bool CWebBrowserDialog::OnCommandId(int id) {
  switch (id) {
    case IDOK:
      Language().SetValue("Application", "WebBrowser", GetItemText(IDC_BROWSER_COMMAND));
      break;
    case IDC_BROWSER_BROWSE:
      BrowseForProgram();
      return true;
  }
  return CAppDialog::OnCommandId(id);
}

void CWebBrowserDialog::BrowseForProgram() {
  CAppFileDialog dialog(this, ProgramFolder(), "(*.exe);");
  // Without the quotes, a blank in the path could start another program.
  if (dialog.Run()) SetItemText(IDC_BROWSER_COMMAND, '"' + dialog.GetFileName() + '"');
}
