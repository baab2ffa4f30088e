/*
 * Shows the document's roots in a list whose entry numbers are the root indexes, so a selection
 * can be used directly to reach a root. Each handler changes the document first and then refills
 * the list. A new or added root is selected and its properties open at once.
 */
#include "shell/dialogs/outline/roots_dialog.h"

#include <algorithm>

#include "resources/editor/dialogs/roots_ids.h"
#include "shell/dialogs/outline/root_properties_dialog.h"
#include "shell/files/add_root.h"
#include "shell/main_window.h"
#include "views/text/text_window.h"

CRootsDialog::CRootsDialog(CWindow* owner, CDocument& document) : CAppDialog(owner, IDD_ROOTS), document_(document) {}

int CRootsDialog::DoModal() {
  const int result = CAppDialog::DoModal();
  // The document is closed only after the modal loop has ended, because the dialog's handlers work
  // on it until then.
  if (document_.root_count() == 0) MainWindow().CloseDocument(document_);
  // Roots have come and gone with their windows.
  if (const CTextWindow* window = MainWindow().ActiveTextWindow()) ReturnFocusTo(window->handle());
  return result;
}

bool CRootsDialog::OnInitDialog() {
  FillList(document_.header().current_root);
  return true;
}

bool CRootsDialog::OnCommandId(int id) {
  switch (id) {
    case IDC_ROOTS_NEW:
      ShowAdded(AddNewRoot(document_));
      return true;
    case IDC_ROOTS_ADD:
      AddFromFile();
      return true;
    case IDC_ROOTS_DELETE:
      DeleteSelected();
      return true;
    case IDC_ROOTS_PROPERTIES:
      EditSelected();
      return true;
    default:
      return CAppDialog::OnCommandId(id);
  }
}

bool CRootsDialog::OnNotifyCode(int code, int id, HWND /*control*/) {
  return id == IDC_ROOTS_LIST && code == LBN_DBLCLK && OnCommandId(IDC_ROOTS_PROPERTIES);
}

void CRootsDialog::FillList(int selected_root) {
  const CItemList list = ListBox(IDC_ROOTS_LIST);
  list.Clear();
  for (int i = 0; i < document_.root_count(); ++i) list.Add(document_.root(i).name());
  // The limit matters after a deletion: removing root 2 of three leaves two, so entry 1 is
  // selected. With no roots left the index is -1.
  list.Select(std::min(selected_root, document_.root_count() - 1));
}

void CRootsDialog::AddFromFile() {
  const std::optional<CString> path = ChooseTextFile(this, document_.folder());
  // A cancelled file choice and a failed addition both end up as null and leave the list alone.
  if (const CRoot* root = path ? AddRootFromFile(this, document_, *path) : nullptr) ShowAdded(*root);
}

void CRootsDialog::ShowAdded(const CRoot& root) {
  FillList(root.IndexInFile());
  // The root is already in the document here, so cancelling its properties does not take it out
  // again.
  EditSelected();
}

void CRootsDialog::EditSelected() {
  const std::optional<int> root = ListBox(IDC_ROOTS_LIST).Selection();
  if (root && CRootPropertiesDialog(this, document_.root(*root)).DoModal() == IDOK) FillList(*root);
}

void CRootsDialog::DeleteSelected() {
  const std::optional<int> root = ListBox(IDC_ROOTS_LIST).Selection();
  if (!root || !document_.handle().RemoveRoot(*root)) return;
  FillList(*root);
  if (document_.root_count() == 0) EndDialog(IDOK);
}
