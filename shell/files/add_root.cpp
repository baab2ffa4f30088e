#include "shell/files/add_root.h"

#include "document/files/bindings.h"
#include "document/files/document_io.h"
#include "krel/system/res_string.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/message_box.h"
#include "shell/files/app_file_dialog.h"
#include "shell/main_window.h"

namespace {

CRoot& ShowAddedRoot(CRoot& root) {
  CMainWindow& main = MainWindow();
  main.OpenWindows(root);
  main.ActivateDocument(main.documents().GetModuleIndex(root.document()), root.IndexInFile());
  root.document().handle().SetModified(true);
  return root;
}

}  // namespace

CRoot& AddNewRoot(CDocument& document) { return ShowAddedRoot(document.AddRoot(MainWindow().NextNewName())); }

CRoot* AddRootFromFile(CWindow* owner, CDocument& document, const CString& path) {
  if (!MayBindNew(document, path)) return nullptr;
  const LoadResult result = AddTextFileRoot(document, path);
  if (result == LoadResult::TextFile) return &ShowAddedRoot(document.root(document.root_count() - 1));
  ReportUnreadableFile(owner, path, result);
  return nullptr;
}

std::optional<CString> ChooseTextFile(CWindow* owner, std::string_view folder) {
  while (true) {
    CAppFileDialog dialog(owner, folder, Language().Text("File", "TextFileTypes"));
    if (!dialog.Run()) return std::nullopt;
    if (IsPlainTextFile(dialog.GetFileName())) return dialog.GetFileName();
  }
}

CString UnreadableFileMessage(const CString& path, LoadResult result) {
  CString text = CResString(IDS_UNABLE_TO_LOAD).Substitute(path);
  // Of all the reasons, this is the one that the user cannot tell from the file.
  if (result == LoadResult::TooLarge) text += "\n" + CResString(IDS_TEXT_TOO_LARGE);
  return text;
}

void ReportUnreadableFile(CWindow* owner, const CString& path, LoadResult result) {
  CMessageBox(owner).Error(UnreadableFileMessage(path, result));
}
