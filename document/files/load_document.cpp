// Reading containers and plain text files into documents.
#include <algorithm>

#include "document/document_host.h"
#include "document/files/container_state.h"
#include "document/files/document_io.h"
#include "document/files/file_states.h"
#include "document/files/moved_pages.h"
#include "document/folds/fold_line_ends.h"
#include "krel/core/assertion.h"
#include "krel/core/binary_file.h"
#include "krel/core/file_name.h"
#include "krel/core/file_system.h"

namespace {

constexpr char kModule[] = "io";

// Reads the linked file of the root's first page straight into the buffer: TextFile, CannotLoad or TooLarge.
LoadResult ReadTextFile(CRoot& root) {
  const CPage& first = root.page(0);
  const auto info = GetFileInfo(first.LinkedPath());
  CBinaryFile file;
  // A container's record gives the length its pages were laid out for, so a shorter file cannot
  // fill their ranges and counts as unreadable; a longer one is taken whole.
  if (!info || info->size < root.text_length) return LoadResult::CannotLoad;
  if (info->size > kMaxTextLength) return LoadResult::TooLarge;
  if (!file.OpenFile(first.LinkedPath(), FileMode::Read)) return LoadResult::CannotLoad;

  // What the pages do not describe yet joins the first one, which covers the text, or the next save would cut it off
  // the file.
  const int size = static_cast<int>(info->size);
  root.SetPageRange(0, {0, size});
  root.text_length = size;
  const bool loaded = root.text().Load([&](std::span<char> room) {
    return file.ReadBytes(room.data(), static_cast<int>(room.size())) == StreamResult::Ok;
  });
  return loaded ? LoadResult::TextFile : LoadResult::CannotLoad;
}

// False when the user gives the root up.
bool ReadTextFileOrAsk(CRoot& root) {
  // Each Yes looks at the file afresh, so the user can restore or shorten it while the question
  // stands. Any other answer gives up this root alone.
  for (LoadResult result; (result = ReadTextFile(root)) != LoadResult::TextFile;) {
    const Question question = result == LoadResult::TooLarge ? Question::RetryOpenTooLarge : Question::RetryOpen;
    if (document_host().Confirm(question, root.page(0).linked_file) != Answer::Yes) return false;
  }
  return true;
}

void PrepareForShowing(CRoot& root) {
  if (root.view_count() == 0) root.CreateWindow(0, 0).style = kWindowVisible | kWindowMaximized;
  for (int i = 0; i < root.page_count(); ++i) {
    CPage& page = root.page(i);
    page.top_line = std::min(page.top_line, page.line_count);
  }
}

// False only when a text inside the container cannot be read, which fails the whole load. A root
// whose linked file the user gives up is dropped, and the others still load, so the document may
// end up without roots.
bool LoadRootTexts(CDocument& document) {
  for (int i = 0; i < document.root_count();) {
    CRoot& root = document.root(i);
    if (document.header().texts_in_container) {
      if (!root.text().Load()) return false;
    } else if (!ReadTextFileOrAsk(root)) {
      document.DeleteRoot(i);
      // The deletion moves the next root to this index, so `i` must stay or that root would be
      // passed over without its text.
      continue;
    }
    PrepareForShowing(root);
    ++i;
  }
  return true;
}

LoadResult LoadContainer(CDocument& document) {
  const bool loaded = LoadRootTexts(document);
  // While it is still open, so that the state is that of what was read.
  TakeContainerState(document, GetFileInfo(document.full_name()));
  // Closed before the result is looked at, so that a failed load leaves no file open either.
  document.Close();
  if (!loaded) return LoadResult::CannotLoad;
  CString& name = document.header().file_name;
  // After a renaming outside, the header follows the name that the file has now. A difference in
  // case alone keeps the stored name.
  if (!name.EqualsNoCase(document.file_name())) name = document.file_name();
  for (int i = 0; i < document.root_count(); ++i) {
    // Undoes what WriteContainer stored: the items become facts of the pages and leave the root,
    // so that from here on the pages alone hold them.
    TakeFileStates(document.root(i));
    TakeFoldLineEnds(document.root(i));
    TakeMovedPages(document.root(i));
  }
  document.handle().UpdateMacroStates();
  return LoadResult::Container;
}

LoadResult LoadTextFile(CDocument& document, const CString& path, Explode explode) {
  document.header().texts_in_container = false;
  const LoadResult result = AddTextFileRoot(document, path);
  if (result != LoadResult::TextFile) return result;
  if (explode == Explode::Yes) {
    // The document was empty, so the root just added is number 0.
    document.root(0).ExplodeFoldMarks(0);
    document.header().set_fold_marks(true);
  }
  return LoadResult::TextFile;
}

}  // namespace

LoadResult LoadDocument(CDocument& document, const CString& path, Explode explode) {
  switch (document.Open(path)) {
    case ContainerResult::Ok:
      return LoadContainer(document);
    // Only a file that is no container at all is read as text; a damaged one must not show its raw
    // bytes as a page.
    case ContainerResult::NotContainer:
      return LoadTextFile(document, path, explode);
    case ContainerResult::NewerVersion:
      return LoadResult::NewerVersion;
    case ContainerResult::Unfinished:
      return LoadResult::Unfinished;
    default:
      return LoadResult::CannotLoad;
  }
}

bool IsPlainTextFile(const CString& path) { return CDocumentFile().Open(path) == ContainerResult::NotContainer; }

LoadResult AddTextFileRoot(CDocument& document, const CString& path) {
  // The root comes before the reading, because ReadTextFile takes the path from its first page and
  // loads into its buffer. A failure therefore has to take the root out again.
  CRoot& root = document.AddRoot(FileNameOf(path));
  root.page(0).SetLinkedFile(path);
  const LoadResult result = ReadTextFile(root);
  if (result == LoadResult::TextFile) return result;
  document.DeleteRoot(root.IndexInFile());
  document_host().OutlineChanged(document);
  return result;
}

std::optional<Binding> FindBindingDocument(const CString& text_file) {
  const CString folder = PathOf(text_file);
  if (!Assert(!folder.empty(), kModule)) return std::nullopt;
  for (const FileInfo& file : FindFiles(folder + "*.QV")) {
    const CString path = folder + file.name;
    CDocumentFile candidate;
    if (candidate.Open(path) != ContainerResult::Ok || candidate.header().object_document) continue;
    // The bare name is enough to match, since the candidates lie in the text file's own folder.
    if (const auto place = candidate.FindPageByFileName(FileNameOf(text_file))) return Binding{path, *place};
  }
  return std::nullopt;
}
