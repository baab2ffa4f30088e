#include "shell/files/app_file_dialog.h"

#include <map>

#include "krel/core/file_name.h"
#include "krel/dialogs/focus_keeper.h"
#include "krel/system/res_string.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/message_box.h"
#include "shell/files/open_document.h"
#include "shell/main_window.h"

namespace {

// Also one that this editor cannot open, because it is newer, unfinished or damaged.
bool IsContainer(const CString& path) {
  const ContainerResult result = CDocumentFile().Open(path);
  return result != ContainerResult::CannotOpen && result != ContainerResult::NotContainer;
}

}  // namespace

CAppFileDialog::CAppFileDialog(CWindow* owner, std::string_view folder, std::string_view filter,
                               std::string_view default_extension, std::string_view file_name)
    : CFileDialog(owner, WithoutTrailingBackslash(folder), file_name, filter, default_extension,
                  OFN_HIDEREADONLY | OFN_PATHMUSTEXIST) {}

bool CAppFileDialog::Run() { return RunFor(Use::OpenFile); }

bool CAppFileDialog::RunOpenDocument() {
  if (!RunFor(Use::OpenDocument)) return false;
  if (!MainWindow().documents().FindByPath(CanonicalPath(GetFileName()))) return true;
  return Refuse(CResString(IDS_ALREADY_LOADED).Substitute(GetFileName()));
}

bool CAppFileDialog::RunLoadObject() {
  const CFocusKeeper focus;
  if (ExecuteOpen(CResString(IDS_LOAD_OBJECT)) != IDOK) return false;
  return !Language().FindModule(GetFileName()) || Refuse(CResString(IDS_OBJECT_FILE_ALREADY_LOADED));
}

bool CAppFileDialog::RunSaveFile() { return RunFor(Use::SaveFile); }

bool CAppFileDialog::RunSaveAs() {
  if (!RunFor(Use::SaveDocument)) return false;
  if (IsContainerName(GetFileName()) || !IsContainer(GetFileName())) return true;
  CMessageBox(parent()).Show(CResString(IDS_CANNOT_OVERWRITE_DOCUMENT), CResString(IDS_ERROR), MB_ICONEXCLAMATION);
  return false;
}

bool CAppFileDialog::RunFor(Use use) {
  static std::map<Use, DWORD> filter_indexes;
  DWORD& filter_index = filter_indexes.try_emplace(use, 1).first->second;
  const bool saving = use == Use::SaveFile || use == Use::SaveDocument;
  record().nFilterIndex = filter_index;
  if (saving) record().Flags |= OFN_OVERWRITEPROMPT;

  const CFocusKeeper focus;
  if ((saving ? ExecuteSave() : ExecuteOpen()) != IDOK) return false;
  filter_index = record().nFilterIndex;
  return true;
}

bool CAppFileDialog::Refuse(const CString& reason) const {
  CMessageBox(parent()).Error(reason);
  return false;
}

bool IsContainerName(std::string_view path) {
  return EqualsNoCase(FileExtensionOf(path), ".QV") || IsObjectFileName(path);
}

bool IsObjectFileName(std::string_view path) { return EqualsNoCase(FileExtensionOf(path), ".QVO"); }
