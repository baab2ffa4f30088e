/*
 * Asks the user before a document closes or loses a root, and keeps the document's modified mark.
 * SetModified touches that mark alone, while NeedsSaving also looks at the pages' own marks.
 */
#include "document/document_handle.h"

#include "document/document.h"
#include "document/document_host.h"

bool CDocumentHandle::Close() const {
  const CString& container = document_.header().file_name;
  // A document with neither a container nor a root has nothing to name in the question and closes
  // without one.
  if (NeedsSaving() && (!container.empty() || document_.root_count() > 0)) {
    const CString& name = container.empty() ? document_.root(0).name() : container;
    const Answer answer = document_host().Confirm(Question::SaveBeforeClosing, document_.folder() + name);
    if (answer != Answer::Yes && answer != Answer::No) return false;
    // After a failed save, memory holds the only copy of the edits.
    if (answer == Answer::Yes && !document_host().Save(document_)) return false;
  }
  // The document is destroyed here, so nothing after this may use `document_`.
  document_host().CloseDocument(document_);
  return true;
}

bool CDocumentHandle::RemoveRoot(int root) const {
  if (document_host().Confirm(Question::RemoveRoot, document_.root(root).name()) != Answer::Yes) return false;
  // The windows go while the root still exists, since closing them needs it.
  document_host().CloseWindows(document_.root(root));
  document_.DeleteRoot(root);
  UpdateMacroStates();
  document_host().OutlineChanged(document_);
  document_host().RootRemoved(document_);
  SetModified(true);
  return true;
}

void CDocumentHandle::SetModified(bool modified) const {
  document_.modified_ = modified;
  document_host().ModifiedChanged(document_, modified);
}

bool CDocumentHandle::NeedsSaving() const {
  return document_.modified() || document_.FindPage([](const CPage& page) { return page.modified; });
}

void CDocumentHandle::RefreshCaption() const { document_host().CaptionChanged(document_); }
