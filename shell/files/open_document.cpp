#include "shell/files/open_document.h"

#include <memory>
#include <utility>

#include "krel/core/file_name.h"
#include "krel/core/file_system.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/message_box.h"
#include "shell/files/add_root.h"
#include "shell/files/app_file_dialog.h"
#include "shell/files/configuration_file.h"
#include "shell/files/file_activity.h"
#include "shell/files/recent_files.h"
#include "shell/main_window.h"

namespace {

// Documents got their option for fold marks with this version of the format.
constexpr int kFirstVersionWithFoldOption = 100;

FrameState FrameStateOf(WindowState state) {
  if (state == WindowState::Minimized) return FrameState::Minimized;
  return state == WindowState::Maximized ? FrameState::Maximized : FrameState::AsRecorded;
}

void ReportFailure(LoadResult result, const CString& path, int version) {
  CWindow* owner = MainWindow().DialogOwner();
  if (result == LoadResult::NewerVersion) {
    ReportNewerVersion(owner, path, version);
  } else if (result == LoadResult::Unfinished) {
    CMessageBox(owner).Information(CResString(IDS_USED_BY_ANOTHER_PROCESS).Substitute(path));
  } else if (MainWindow().started() || FileExists(path)) {
    // A document of the last run that is gone is not worth a message.
    ReportUnreadableFile(owner, path, result);
  }
}

// Null after a failure.
CDocument* LoadAndShow(const CString& path, WindowState state, Explode explode) {
  const CFileActivity activity(IDS_LOADING, FileNameOf(path));
  auto document = std::make_unique<CDocument>();
  const LoadResult result = LoadDocument(*document, path, explode);
  if (result != LoadResult::Container && result != LoadResult::TextFile) {
    ReportFailure(result, path, document->header().version);
    return nullptr;
  }
  if (document->header().version < kFirstVersionWithFoldOption && Language().Flag("File", "FoldNewDocument")) {
    document->header().set_fold_marks(true);
  }
  return &MainWindow().ShowDocument(std::move(document), FrameStateOf(state));
}

}  // namespace

bool OpenFileByName(std::string_view path, WindowState state, Explode explode) {
  CMainWindow& main = MainWindow();
  const CString full_path = CanonicalPath(path);
  if (const CDocument* open = main.documents().FindByPath(full_path)) {
    CMessageBox(main.DialogOwner()).Information(CResString(IDS_ALREADY_LOADED).Substitute(full_path));
    main.ActivateDocument(main.documents().IndexOf(open));
    return true;
  }
  const CDocument* document = LoadAndShow(full_path, state, explode);
  if (document) LoadConfigurationFile(*document);
  return document != nullptr;
}

bool OpenAndCheckLinkedFiles(std::string_view path, WindowState state, Explode explode) {
  const CString full_path = CanonicalPath(path);
  if (!OpenFileByName(full_path, state, explode)) return false;
  if (CDocument* document = MainWindow().documents().FindByPath(full_path)) document->CheckLinkedFiles();
  return true;
}

bool OpenLinkedTextFile(std::string_view path, OnlyDocuments only_documents, WindowState state) {
  const CDocumentList& documents = MainWindow().documents();
  const CString text_file = CanonicalPath(path);
  const std::optional<Binding> binding = FindBindingDocument(text_file);
  if (!binding) return only_documents == OnlyDocuments::No && OpenFileByName(text_file, state);

  if (!documents.FindByPath(binding->document_path)) OpenAndCheckLinkedFiles(binding->document_path);
  const CDocument* document = documents.FindByPath(binding->document_path);
  if (!document) return false;
  // The open document may have gained or lost pages since it was saved.
  const PagePlace place = document->FindPageByFileName(FileNameOf(text_file)).value_or(binding->place);
  MainWindow().GoToPage(documents.IndexOf(document), place);
  return true;
}

void BrowseOpen(FileKind kind) {
  const bool text = kind == FileKind::Text;
  CAppFileDialog dialog(&MainWindow(), Language().Text("File", "PathForOpenFile"),
                        Language().Text("File", text ? "TextFileTypes" : "FileTypes"), text ? "" : "QV");
  if (!dialog.RunOpenDocument()) return;
  const CString path = dialog.GetFileName();
  if (OpenAndCheckLinkedFiles(path, WindowState::Stored, text ? Explode::Yes : Explode::No)) AddToHistory(path);
  Language().SetValue("File", "PathForOpenFile", PathOf(path));
}

CString CanonicalPath(std::string_view path) {
  const CString full_path = FullPathOf(Clip(path));
  const int room = static_cast<int>(GetLongPathNameA(full_path.c_str(), nullptr, 0));
  CString long_path(room, '\0');
  const int length = room == 0 ? 0 : static_cast<int>(GetLongPathNameA(full_path.c_str(), long_path.data(), room));
  long_path.Resize(length);
  return length > 0 && length < room ? long_path : full_path;
}

void ReportNewerVersion(CWindow* owner, const CString& path, int version) {
  CMessageBox(owner).Error(CResString(IDS_NEWER_VERSION).Substitute(path, version / 100.0));
}
