/*
 * Fills two fields from the document's header and writes them back on OK; browsing changes only
 * the text of a field, so Cancel leaves the document as it was.
 */
#include "shell/dialogs/outline/document_options_dialog.h"

#include "krel/core/file_name.h"
#include "resources/editor/dialogs/document_options_ids.h"
#include "shell/dialogs/help_topic.h"
#include "shell/files/app_file_dialog.h"

CDocumentOptionsDialog::CDocumentOptionsDialog(CWindow* owner, CDocument& document)
    : CAppDialog(owner, IDD_DOCUMENT_OPTIONS), document_(document) {}

bool CDocumentOptionsDialog::OnInitDialog() {
  SetEditText(IDC_DOCUMENT_CONFIGURATION, document_.header().configuration_file, MAX_PATH);
  CheckButton(IDC_DOCUMENT_FOLD_MARKS, document_.header().fold_marks());
  return true;
}

bool CDocumentOptionsDialog::OnCommandId(int id) {
  switch (id) {
    case IDOK:
      // Runs before the base class handles OK, while the controls can still be read.
      Store();
      break;
    case IDC_DOCUMENT_BROWSE:
      BrowseForConfiguration();
      return true;
    case IDHELP:
      return ShowHelp(HelpTopic::DocumentOptions);
  }
  return CAppDialog::OnCommandId(id);
}

void CDocumentOptionsDialog::BrowseForConfiguration() {
  CAppFileDialog dialog(this, document_.folder(), Language().Text("File", "ObjectFileTypes"));
  if (!dialog.Run()) return;
  const CString path = dialog.GetFileName();
  // A file in the document's own folder is entered by its bare name: with the document in C:\Docs,
  // C:\Docs\Tools becomes Tools, while D:\Lib\Tools stays whole.
  SetItemText(IDC_DOCUMENT_CONFIGURATION, PathOf(path).EqualsNoCase(document_.folder()) ? FileNameOf(path) : path);
}

void CDocumentOptionsDialog::Store() {
  CDocumentHeader& header = document_.header();
  const bool fold_marks = IsButtonChecked(IDC_DOCUMENT_FOLD_MARKS);
  // Has to come before set_fold_marks, which overwrites the old value that this compares with.
  if (fold_marks != header.fold_marks()) document_.MarkTitledPagesChanged();
  header.set_fold_marks(fold_marks);
  header.configuration_file = GetItemText(IDC_DOCUMENT_CONFIGURATION);
  document_.handle().SetModified(true);
}
