/*
 * Fills a list with the paths of the loaded modules and derives the rest from the selected line:
 * its path finds the module, which supplies the objects, the header texts and the state of the
 * Remove button. Load and Remove change the language at once, then rebuild the list and have the
 * main window apply its options. The stored list of paths is written only on the way through OK,
 * which a successful Edit takes too.
 */
#include "shell/dialogs/settings/configuration_dialog.h"

#include <algorithm>
#include <vector>

#include "krel/core/file_name.h"
#include "krel/system/res_string.h"
#include "krel/windows/application.h"
#include "language/module.h"
#include "resources/editor/dialogs/configuration_ids.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/help_topic.h"
#include "shell/dialogs/message_box.h"
#include "shell/editor_registry.h"
#include "shell/files/app_file_dialog.h"
#include "shell/main_window.h"
#include "views/text/text_window.h"

namespace {

bool CanRemove(const COModule& file) {
  // One system object is enough to keep the whole file loaded.
  const auto is_system_object = [](const CObject* object) { return CLanguage::IsSystemObject(*object); };
  return std::ranges::none_of(file.objects(), is_system_object) && !Language().IsInUse(file);
}

void StoreFileList() {
  std::vector<CString> paths;
  for (const auto& file : Language().modules()) paths.push_back(file->full_name());
  WriteEditorList(kObjectsKey, 1, paths);
}

}  // namespace

CConfigurationDialog::CConfigurationDialog(CWindow* owner) : CAppDialog(owner, IDD_CONFIGURATION) {}

bool CConfigurationDialog::OnInitDialog() {
  ShowFiles(0);
  return true;
}

bool CConfigurationDialog::OnCommandId(int id) {
  switch (id) {
    case IDC_CONFIGURATION_LOAD:
      Load();
      return true;
    case IDC_CONFIGURATION_REMOVE:
      Remove();
      return true;
    case IDC_CONFIGURATION_EDIT:
      // When the file was opened, the dialog closes as with OK and so stores the list as well.
      // Otherwise the command counts as handled and the dialog stays open.
      return !Edit() || OnCommandId(IDOK);
    case IDHELP:
      return ShowHelp(HelpTopic::Configuration);
    case IDOK:
      StoreFileList();
      return EndDialog(id);
    default:
      return CAppDialog::OnCommandId(id);
  }
}

bool CConfigurationDialog::OnNotifyCode(int code, int id, HWND /*control*/) {
  if (code != LBN_SELCHANGE || id != IDC_CONFIGURATION_FILES) return false;
  ShowSelectedFile();
  return true;
}

// Gives 0 without a selection, so that ShowFiles can take the result as it is.
int CConfigurationDialog::SelectedIndex() const { return ListBox(IDC_CONFIGURATION_FILES).Selection().value_or(0); }

COModule* CConfigurationDialog::SelectedFile() const {
  // Relies on each line holding exactly the full name of its module, as ShowFiles adds it.
  return Language().FindModule(ListBox(IDC_CONFIGURATION_FILES).SelectedText().value_or(""));
}

void CConfigurationDialog::ShowFiles(int selected) {
  const CItemList files = ListBox(IDC_CONFIGURATION_FILES);
  files.Clear();
  for (const auto& file : Language().modules()) files.Add(file->full_name());
  files.FitScrollWidth();
  // Removing the last line leaves the old index one too high: with three files and index 2, two
  // remain and min(2, 1) selects the new last one. An empty list gives -1.
  files.Select(std::min(selected, files.Count() - 1));
  // Windows sends no LBN_SELCHANGE for a selection made by the program, so the details are
  // refreshed by hand.
  ShowSelectedFile();
}

void CConfigurationDialog::ShowSelectedFile() {
  const COModule* file = SelectedFile();
  const CItemList objects = ListBox(IDC_CONFIGURATION_OBJECTS);
  objects.Clear();
  for (const auto& object : Language().objects()) {
    // Without a file the pointer is null and no object matches, which leaves the list empty.
    if (&object->module() == file) objects.Add(object->name());
  }
  objects.Select(0);

  const CDocumentHeader header = file ? file->header() : CDocumentHeader();
  SetItemText(IDC_CONFIGURATION_TITLE, header.title);
  SetItemText(IDC_CONFIGURATION_SUBJECT, header.subject);
  SetItemText(IDC_CONFIGURATION_AUTHOR, header.author);
  SetItemText(IDC_CONFIGURATION_COMMENT, header.comment);
  EnableItem(IDC_CONFIGURATION_REMOVE, file && CanRemove(*file));
}

void CConfigurationDialog::Load() {
  CAppFileDialog dialog(this, ProgramFolder(), Language().Text("File", "ObjectFileTypes"), "QVO");
  if (!dialog.RunLoadObject()) return;
  const CString path = dialog.GetFileName();
  // The folder and the case do not matter, and the test comes before anything is loaded.
  if (FileNameOf(path).EqualsNoCase("html.qvo")) return CMessageBox(this).Error(CResString(IDS_HTML_NOT_SUPPORTED));
  if (!Language().LoadModule(path)) return Language().ReportLoadError(path);
  // The index is read before ShowFiles clears the list, so the selection stays on its line.
  ShowFiles(SelectedIndex());
  MainWindow().ApplyOptions();
}

void CConfigurationDialog::Remove() {
  COModule* file = SelectedFile();
  if (!file || !CanRemove(*file)) return;
  Language().Remove(*file, Reload::Dependents);
  // The list still has the removed file's line here. Its index then selects the file that moved
  // up.
  ShowFiles(SelectedIndex());
  MainWindow().ApplyOptions();
  // The button may be disabled now, and would leave the keys without effect.
  GoToItem(IDC_CONFIGURATION_FILES);
}

bool CConfigurationDialog::Edit() {
  const COModule* file = SelectedFile();
  const std::optional<CValue> opened = file ? Language().CallMethod("File", "Open", {file->full_name()}) : std::nullopt;
  if (!opened || opened->number() == 0) return false;
  // The active window is asked for only after the file has been opened, so that the focus goes to
  // the window that is active by then.
  ReturnFocusTo(HandleOf(MainWindow().ActiveTextWindow()));
  return true;
}
