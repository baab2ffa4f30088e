// The main window's documents: which one is active, and their coming and going.
#include <utility>

#include "krel/core/file_system.h"
#include "krel/system/res_string.h"
#include "resources/editor/string_ids.h"
#include "shell/files/configuration_file.h"
#include "shell/main_window.h"
#include "views/text/document_windows.h"
#include "views/text/text_window.h"

CPageView* CMainWindow::ActivePageView() const { return ActiveDocument() ? ViewOf(*ActiveDocument()) : nullptr; }

CPage* CMainWindow::ActivePage() const {
  const CPageView* view = ActivePageView();
  // The view records only the index of its page, so the page is looked up in the view's root each
  // time.
  return view ? &view->root().page(view->shown_page) : nullptr;
}

CTextWindow* CMainWindow::ActiveTextWindow() const {
  const CPageView* view = ActivePageView();
  return view ? view->text_window() : nullptr;
}

// If the wanted view has a text window, its frame does the activating. The rest is for no
// document, or for a view without a window.
void CMainWindow::ActivateDocument(int document, int root, int view, bool restore) {
  CDocument* target = documents_.Has(document) ? &documents_[document] : nullptr;
  const CPageView* record = target ? ViewOf(*target, root, view) : nullptr;
  if (record && record->text_window()) {
    record->text_window()->frame().ActivateAndRestore(restore ? Restore::Yes : Restore::No);
    return;
  }

  // There is no frame to do it.
  const CDocument* previous = ActiveDocument();
  documents_.set_active(target);
  if (previous && previous != target) HideWindows(*previous);
  SetFocus();
  // Without a target the title and bars stay as they are. CloseDocument relies on this and
  // refreshes them only after the document has left the list.
  if (target) ShowActiveDocument();
}

void CMainWindow::GoToPage(int document, PagePlace place) {
  // Any index that is not in the list, not just kNoDocument, falls back to the active document.
  const CDocument* target = documents_.Has(document) ? &documents_[document] : ActiveDocument();
  if (target && target->HasPage(place)) ::GoToPage(target->page(place));
}

// The counter never goes back during a run. If a new document takes "New1", the next new root gets
// "New2", even if the document has been closed by then.
CString CMainWindow::NextNewName() { return CResString(IDS_NEW) + CString::Format("%d", new_name_counter_++); }

void CMainWindow::NewDocument(std::string_view name) {
  auto document = std::make_unique<CDocument>();
  document->SetFileName(CurrentFolder(), CDocument::HeaderName::Keep);
  document->header().author = user_name_;
  document->header().set_fold_marks(Language().Flag("File", "FoldNewDocument"));
  document->AddRoot(name).marked_new = true;
  ShowDocument(std::move(document));
}

CDocument& CMainWindow::ShowDocument(std::unique_ptr<CDocument> document, FrameState state) {
  const CFrozenWorkArea frozen(work_area());
  CDocument& added = documents_.Add(std::move(document));
  for (int i = 0; i < added.root_count(); ++i) {
    // Only the current root gets the requested state, and OpenWindows narrows it further to that
    // root's current view.
    OpenWindows(added.root(i), i == added.header().current_root ? state : FrameState::AsRecorded);
  }
  panes_->tabs().Rebuild();
  // The new document is the last in the list. The tabs must be rebuilt before this, because
  // activation selects the tab of the active document.
  ActivateDocument(documents_.count() - 1);
  return added;
}

void CMainWindow::OpenWindows(CRoot& root, FrameState state) {
  for (int i = 0; i < root.view_count(); ++i) {
    CTextFrame::Open(root.view(i), i == root.current_view ? state : FrameState::AsRecorded);
  }
}

void CMainWindow::KeepDocumentsDuring(const std::function<void()>& work) {
  // The old value is put back rather than false, so that a nested call does not end the protection
  // of the outer one.
  const bool kept_before = std::exchange(keeps_documents_, true);
  work();
  keeps_documents_ = kept_before;
}

void CMainWindow::CloseDocument(CDocument& document) {
  if (keeps_documents_) {
    return WhenIdle([this, leaving = &document] {
      // The document may have been closed in the meantime, for instance by a second request. The
      // pointer is therefore only compared with the list before it is used.
      if (documents_.IndexOf(leaving) != kNoDocument) CloseDocument(*leaving);
    });
  }
  // The name is copied now because the document no longer exists when the file is released.
  const CString configuration_file = ConfigurationFileOf(document);
  {
    const CFrozenWorkArea frozen(work_area());
    if (find_params_.document == &document) find_params_.document = nullptr;
    // No document may be active while its windows, its tree entries and finally the document
    // itself are taken away.
    ActivateDocument(kNoDocument);
    DiscardWindows(document);
    tree().ForgetDocument(document);
    documents_.Remove(document);
    panes_->tabs().Rebuild();
    if (documents_.empty()) {
      ShowActiveDocument();
    } else {
      ActivateDocument(0);
    }
  }
  // Last, since the file's destructors must not meet a document that is half gone.
  ReleaseConfigurationFile(configuration_file);
}

void CMainWindow::CheckLinkedFilesSoon() {
  // The exchange marks the check as due while asking whether it already was. Two activations in
  // quick succession thus queue one check, and a request before the start is complete leaves no
  // mark.
  if (!started_ || std::exchange(linked_file_check_due_, true)) return;
  WhenIdle([this] {
    for (int index = 0; index < documents_.count(); ++index) documents_[index].CheckLinkedFiles();
    linked_file_check_due_ = false;
  });
}
