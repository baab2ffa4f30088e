#include "shell/files/save_document.h"

#include <optional>

#include "document/document_host.h"
#include "document/files/container_state.h"
#include "document/files/document_io.h"
#include "document/files/save_rollback.h"
#include "krel/core/file_name.h"
#include "krel/core/file_system.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/message_box.h"
#include "shell/dialogs/message_dialog.h"
#include "shell/files/app_file_dialog.h"
#include "shell/files/file_activity.h"
#include "shell/files/open_document.h"
#include "shell/main_window.h"

namespace {

CWindow* Owner() { return MainWindow().DialogOwner(); }

bool HasContainer(const CDocument& document) { return !document.header().file_name.empty(); }

// Whether the text file of the first page stands for the whole document.
bool IsSavedAsText(const CDocument& document, SaveMode mode) {
  if (document.IsSingleSmallPage()) return true;
  return mode == SaveMode::AsTextFile && !HasContainer(document) && document.root_count() == 1;
}

bool AgreesToWriteAllFiles() { return ShowNote(Owner(), IDS_NOTE_SAVE, {Answer::Cancel, Answer::Ok}) == Answer::Ok; }

// Writing

bool WriteAsText(CDocument& document) {
  const CFileActivity activity(IDS_SAVING, document.root(0).page(0).linked_file);
  document.handle().PropagateAllMacros();
  if (SaveTextFiles(document) != SaveResult::Saved) return false;
  document.header().save_time = HeaderTimeNow();
  document.handle().SetModified(false);
  return true;
}

// An object file that is loaded is unloaded for this, and loaded again whatever the outcome.
bool ReplaceContainer(CDocument& document) {
  const CString path = document.full_name();
  const bool loaded = Language().FindModule(path) != nullptr;
  bool written = false;
  MainWindow().KeepDocumentsDuring([&] {
    written = Language().RewriteFile(path, [&](const std::optional<FileInfo>& unloaded) {
      // That write was this program's own, and no other's change to ask about.
      if (unloaded) TakeContainerState(document, unloaded);
      return WriteContainer(document);
    });
  });
  if (loaded) MainWindow().ApplyOptions();
  return written;
}

bool WriteDocument(CDocument& document, SaveMode mode) {
  const CFileActivity activity(IDS_SAVING, document.file_name());
  // Asked before any file is written, so that No leaves them all as they are.
  const bool writes_container = mode == SaveMode::Both || mode == SaveMode::DocumentOnly;
  if (writes_container && !MayReplaceContainer(document, GetFileInfo(document.full_name()))) return false;
  document.handle().PropagateAllMacros();
  const SaveResult files = mode == SaveMode::DocumentOnly ? SaveResult::Saved : SaveTextFiles(document);
  if (files == SaveResult::Cancelled) return false;
  if (mode == SaveMode::TextFilesOnly || mode == SaveMode::AsTextFile) return files == SaveResult::Saved;

  // Also after a text file has failed: the container is then the only place on the disk for that text.
  const bool written = ReplaceContainer(document);
  MainWindow().tool_bar().RefreshButtons();
  if (files != SaveResult::Failed) return written;
  document.handle().SetModified(true);
  return false;
}

// Taking another name

void KeepNewName(CDocument& document, CSaveRollback& rollback) {
  rollback.Commit();
  for (int i = 0; i < document.root_count(); ++i) {
    document.root(i).marked_new = false;
    document_host().PageRenamed(document.root(i).page(0));
  }
  document.handle().RefreshCaption();
  MainWindow().UpdateStatusIndicators(kIndicatorPageKind | kIndicatorTextFile);
}

bool SaveAsTextFile(CDocument& document, const CString& path) {
  CSaveRollback rollback(document);
  document.SetFileName(path, CDocument::HeaderName::Keep);
  CPage& page = document.root(0).page(0);
  page.title = document.file_name();
  page.SetLinkedFile(path);
  page.handle().SetModified(true);
  if (!WriteAsText(document)) return false;
  KeepNewName(document, rollback);
  return true;
}

bool SaveAsContainer(CDocument& document, const CString& path, SaveMode mode) {
  // A document takes the name of a container only with the container written, or it would name a file that is not
  // there: in its tab, in the question at its closing, and at the next start.
  if (mode == SaveMode::TextFilesOnly) return WriteDocument(document, mode);
  CSaveRollback rollback(document);
  document.SetFileName(path, CDocument::HeaderName::Set);
  // The container takes the place of a text file of its name.
  document.ForEachPage([&](CPage& page) {
    if (!IsSameFile(page.LinkedPath(), path)) return;
    page.linked_file.Clear();
    page.title = WithoutFileExtension(page.title);
  });
  if (IsObjectFileName(path)) document.ClearLinks();

  if (!WriteDocument(document, mode == SaveMode::AsTextFile ? SaveMode::Both : mode)) return false;
  KeepNewName(document, rollback);
  return true;
}

// Choosing a name

// Two documents on one file would overwrite each other.
bool IsFreeFor(const CDocument& document, const CString& path) {
  const CDocument* other = MainWindow().documents().FindByPath(path);
  if (!other || other == &document) return true;
  CMessageBox(Owner()).Error(CResString(IDS_ALREADY_LOADED).Substitute(path));
  return false;
}

CString FileTypes() { return Language().Text("File", "FileTypes"); }

// The user may also choose the name of a container.
std::optional<CString> ChooseTextFileName(const CDocument& document) {
  const CRoot& root = document.root(0);
  const CString folder = root.marked_new ? Language().Text("File", "PathForOpenFile") : document.folder();
  const CString& proposal = root.page(0).linked_file.empty() ? root.name() : root.page(0).linked_file;
  CAppFileDialog dialog(Owner(), folder, FileTypes(), {}, proposal);
  if (!dialog.RunSaveAs()) return std::nullopt;
  const CString path = CanonicalPath(dialog.GetFileName());
  return IsFreeFor(document, path) ? std::optional(path) : std::nullopt;
}

CString ProposedContainerName(const CDocument& document) {
  if (HasContainer(document)) return document.file_name();
  if (document.root_count() == 0 || document.root(0).marked_new) return CResString(IDS_NEW);
  return WithoutFileExtension(FileNameOf(document.root(0).page(0).linked_file));
}

std::optional<CString> ChooseContainerName(const CDocument& document) {
  const char* extension = document.header().object_document ? "QVO" : "QV";
  CAppFileDialog dialog(Owner(), document.folder(), FileTypes(), extension, ProposedContainerName(document));
  if (!dialog.RunSaveFile()) return std::nullopt;
  const CString chosen = CanonicalPath(dialog.GetFileName());
  const CString path = IsContainerName(chosen) ? chosen : WithoutFileExtension(chosen) + '.' + extension;
  if (!IsFreeFor(document, path)) return std::nullopt;
  if (path == chosen || !FileExists(path)) return path;

  // The dialog has not seen this name, and so has not asked.
  const Answer answer = CMessageBox(Owner()).AskYesNo(CResString(IDS_ASK_REPLACE_FILE).Substitute(path));
  return answer == Answer::Yes ? std::optional(path) : std::nullopt;
}

bool SaveText(CDocument& document, SaveMode mode) {
  const CString path = document.root(0).page(0).LinkedPath();
  if (path.empty() || document.root(0).marked_new) return SaveDocumentAs(document, mode);
  if (!EqualsNoCase(FileExtensionOf(path), ".QV")) return WriteAsText(document);

  // A text file with the name of a document, such as an empty one made in a file browser, becomes a document.
  if (!IsSameFile(path, document.full_name())) return SaveDocumentAs(document, mode);
  return AgreesToWriteAllFiles() && SaveAsContainer(document, path, mode);
}

}  // namespace

bool SaveDocument(CDocument& document, SaveMode mode) {
  if (IsSavedAsText(document, mode)) return SaveText(document, mode);
  if (mode == SaveMode::AsTextFile) return document.root_count() == 1 && WriteDocument(document, mode);
  if (!document.header().object_document && !AgreesToWriteAllFiles()) return false;
  if (HasContainer(document) || mode == SaveMode::TextFilesOnly) return WriteDocument(document, mode);
  const auto path = ChooseContainerName(document);
  return path && SaveAsContainer(document, *path, mode);
}

bool SaveDocumentAs(CDocument& document, SaveMode mode) {
  const auto path = IsSavedAsText(document, mode) ? ChooseTextFileName(document) : ChooseContainerName(document);
  if (!path) return false;
  Language().SetValue("File", "PathForOpenFile", PathOf(*path));
  if (!IsContainerName(*path)) return SaveAsTextFile(document, *path);
  const bool has_no_text_files = document.header().object_document || IsObjectFileName(*path);
  return (has_no_text_files || AgreesToWriteAllFiles()) && SaveAsContainer(document, *path, mode);
}
