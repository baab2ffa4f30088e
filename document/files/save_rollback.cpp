/*
 * Copies the name, header and page fields at construction, keyed by page address, and the
 * destructor writes them back unless Commit was called first.
 */
#include "document/files/save_rollback.h"

#include "document/document_host.h"
#include "krel/core/file_system.h"

CSaveRollback::CSaveRollback(CDocument& document)
    : document_(document), full_name_(document.full_name()), header_(document.header()) {
  document.ForEachPage([&](const CPage& page) {
    pages_[&page] = {page.title, page.linked_file, page.file_time, page.file_stamp, page.flags, page.modified};
  });
}

CSaveRollback::~CSaveRollback() {
  if (committed_) return;
  // Read before SetFileName restores the old name, because the comparison below needs the folder
  // of the failed save.
  const CString failed_folder = document_.folder();
  document_.SetFileName(full_name_, CDocument::HeaderName::Keep);
  document_.header() = header_;
  const bool same_folder =
      failed_folder.EqualsNoCase(document_.folder()) || IsSameFile(failed_folder, document_.folder());
  document_.ForEachPage([&](CPage& page) { Restore(page, same_folder); });
  document_host().OutlineChanged(document_);
  document_host().CaptionChanged(document_);
}

void CSaveRollback::Restore(CPage& page, bool same_folder) const {
  const auto found = pages_.find(&page);
  if (found == pages_.end()) return;
  const SavedPage& saved = found->second;
  // A file that the failed save did write must not look like another program's work.
  if (!same_folder || page.linked_file != saved.linked_file) {
    page.file_time = saved.file_time;
    page.file_stamp = saved.file_stamp;
  }
  page.title = saved.title;
  page.linked_file = saved.linked_file;
  page.flags = saved.flags;
  // Only ever sets the flag: a page that was modified before the save is modified again, and one
  // marked since then stays marked.
  page.modified |= saved.modified;
}
