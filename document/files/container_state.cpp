/*
 * Remembers the path and stamp of the document's own file, and compares them with the file as
 * found before it is replaced.
 */
#include "document/files/container_state.h"

#include "document/document.h"
#include "document/document_host.h"
#include "document/files/bindings.h"
#include "krel/core/file_system.h"

void TakeContainerState(CDocument& document, const std::optional<FileInfo>& file) {
  if (file) {
    document.container_state = {document.full_name(), FileStamp{file->exact_time, file->size}};
  } else {
    document.container_state.reset();
  }
}

bool MayReplaceContainer(CDocument& document, const std::optional<FileInfo>& seen) {
  const auto& known = document.container_state;
  // Without a file, a record or a matching path there is nothing to compare, so no question is
  // asked.
  if (!seen || !known || !IsSameFile(known->path, document.full_name())) return true;
  if (known->stamp.Describes(seen->exact_time, seen->size)) return true;
  if (document_host().Confirm(Question::OverwriteDocument, document.full_name()) != Answer::Yes) return false;
  // After a yes, the same stamp passes next time without asking.
  TakeContainerState(document, seen);
  return true;
}
