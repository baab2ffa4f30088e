/*
 * Edits the name and linked text file of a root's first page or, in an object document, the name
 * alone. That mode is read once at construction and decides which group of fields is enabled and
 * which field holds the name. OK goes through Store, and a refusal there keeps the dialog open for
 * another try.
 */
#include "shell/dialogs/outline/root_properties_dialog.h"

#include "document/files/bindings.h"
#include "document/files/paths.h"
#include "krel/core/file_system.h"
#include "krel/system/res_string.h"
#include "resources/editor/dialogs/root_properties_ids.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/help_topic.h"
#include "shell/dialogs/message_box.h"

namespace {

// A relative name is resolved against the document's folder before it is compared. The root's own
// index is skipped, so leaving its file unchanged is no conflict, and an empty name never
// conflicts.
bool IsFileOfAnotherRoot(const CRoot& root, std::string_view name) {
  if (name.empty()) return false;
  const CDocument& document = root.document();
  const CString path = MakeAbsolutePath(name, document.folder());
  for (int i = 0; i < document.root_count(); ++i) {
    if (i != root.IndexInFile() && IsSameFile(path, document.root(i).page(0).LinkedPath())) return true;
  }
  return false;
}

}  // namespace

CRootPropertiesDialog::CRootPropertiesDialog(CWindow* owner, CRoot& root)
    : CAppDialog(owner, IDD_ROOT_PROPERTIES), root_(root), is_object_(root.document().header().object_document) {}

int CRootPropertiesDialog::NameField() const { return is_object_ ? IDC_ROOT_OBJECT : IDC_ROOT_NAME; }

bool CRootPropertiesDialog::OnInitDialog() {
  for (const int id : {IDC_ROOT_FILE_GROUP, IDC_ROOT_NAME_LABEL, IDC_ROOT_NAME, IDC_ROOT_FILE_LABEL, IDC_ROOT_FILE}) {
    EnableItem(id, !is_object_);
  }
  for (const int id : {IDC_ROOT_OBJECT_GROUP, IDC_ROOT_OBJECT_LABEL, IDC_ROOT_OBJECT}) EnableItem(id, is_object_);
  if (!is_object_) SetEditText(IDC_ROOT_FILE, root_.page(0).linked_file, MAX_PATH);
  SetEditText(NameField(), root_.name(), kMaxTitleLength);
  SelectEditText(NameField());
  return false;
}

bool CRootPropertiesDialog::OnCommandId(int id) {
  if (id == IDHELP) return ShowHelp(HelpTopic::RootProperties);
  if (id == IDOK && !Store()) return true;
  return CAppDialog::OnCommandId(id);
}

bool CRootPropertiesDialog::Store() {
  CPage& page = root_.page(0);
  const CString name = GetItemText(NameField());
  // The file fields are disabled for an object, so its present link is carried through and counts
  // as unchanged below.
  const CString file = is_object_ ? page.linked_file : GetItemText(IDC_ROOT_FILE);
  if (!is_object_ && IsFileOfAnotherRoot(root_, file)) {
    CMessageBox(this).Show(CResString(IDS_TEXT_FILE_IN_USE).Substitute(file), CResString(IDS_ERROR), MB_ICONWARNING);
    return false;
  }
  if (!MayBind(page, file)) return false;
  if (name == page.title && file == page.linked_file) return true;
  // Rename can still refuse, so it comes before Rebind and the modified mark.
  if (!page.Rename(name, RenameFile::No)) return false;
  page.Rebind(file);
  root_.document().handle().SetModified(true);
  return true;
}
