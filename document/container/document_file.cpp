/*
 * Keeps a document's records in memory and ties them to a reader or a writer of the container on
 * disk. Open parses into separate contents and moves them into the records only after a full
 * success; the reader then stays for ReadText until Close. Create, Write, WriteText and Close
 * drive the writer, which takes its data from this object's records. Creating, deleting or moving
 * a root also renumbers the roots and adjusts the current root and the root list of each user
 * view, so that one index fits them all.
 */
#include "document/container/document_file.h"

#include <algorithm>
#include <utility>

#include "document/container/container_reader.h"
#include "document/container/container_writer.h"
#include "krel/core/file_name.h"

namespace {

// `to` is the index after the removal, so it needs no correction when the item moves back. Moving
// 0 to 2 in A B C D gives B C D and then B C A D.
template <typename Item>
void MoveItem(std::vector<Item>& items, int from, int to) {
  Item item = std::move(items[from]);
  items.erase(items.begin() + from);
  items.insert(items.begin() + to, std::move(item));
}

// A root inserted at the current index pushes the current one up: 2 becomes 3 for an insertion at
// 2, but stays 2 for one at 3.
void FollowRootCreation(int& current, int index) { current = current < 0 ? 0 : current + (current >= index ? 1 : 0); }

void FollowRootDeletion(int& current, int index, int roots_left) {
  // When the current root itself goes, its index passes to the next root, or to the previous one
  // if it was the last. Deleting the only root gives -1.
  if (index < current || current == roots_left) --current;
}

void FollowRootMove(int& current, int from, int to) {
  if (current == from) {
    current = to;
  } else {
    // The move counts as a removal followed by an insertion. With 2 current, a move from 0 to 2
    // gives 1, and a move from 3 to 1 gives 3.
    if (current > from) --current;
    if (current >= to) ++current;
  }
}

}  // namespace

// Defined here, where the reader and writer classes are complete, as their unique_ptr members
// require.
CDocumentFile::CDocumentFile() = default;

CDocumentFile::~CDocumentFile() { DeleteAllRecords(); }

ContainerResult CDocumentFile::Open(const CString& name) {
  reader_.reset();
  DeleteAllRecords();
  auto reader = std::make_unique<CContainerReader>();
  if (PathOf(name).empty() || !reader->Open(name)) return ContainerResult::CannotOpen;
  SetFileName(name, HeaderName::Keep);

  ContainerContents contents;
  contents.header.file_name = file_name_;  // the older format has none
  const ContainerResult result = reader->Read(contents);
  // Of contents that failed, only the version is passed on, for the caller's message.
  if (result == ContainerResult::NewerVersion) header_.version = contents.header.version;
  if (result != ContainerResult::Ok) return result;
  Adopt(contents);
  reader_ = std::move(reader);
  return result;
}

void CDocumentFile::Adopt(ContainerContents& contents) {
  // Switched off while the records are filled in bulk, and put back to its former value at the
  // end.
  const bool kept_counts = std::exchange(keep_counts_, false);
  for (RootContents& source : contents.roots) {
    CRootRecord& root = AppendRoot();
    static_cast<RootFields&>(root) = std::move(source.fields);
    root.CreatePages(0, source.ranges);
    for (int page = 0; page < root.page_count(); ++page) {
      static_cast<PageFields&>(root.page(page)) = std::move(source.pages[page]);
    }
    for (const WindowFields& window : source.windows) static_cast<WindowFields&>(root.AppendView()) = window;
  }
  // Must follow the loop, because CreateRoot shifts current_root and adds an entry to each view. A
  // current root of 1 set beforehand would already be 2 after the first AppendRoot.
  header_ = std::move(contents.header);
  view_states_ = std::move(contents.view_states);
  keep_counts_ = kept_counts;
}

bool CDocumentFile::ReadText(int root, const TextSink& sink) { return reader_ && reader_->ReadText(root, sink); }

std::optional<std::string> CDocumentFile::ReadText(int root) {
  std::string text;
  // A read that fails midway may have delivered pieces already, so the partial text is dropped.
  if (!ReadText(root, [&text](std::string_view piece) { text += piece; })) return std::nullopt;
  return text;
}

std::optional<CString> CDocumentFile::ReadTitle(const CString& name) {
  CContainerReader reader;
  return reader.Open(name) ? reader.ReadTitle() : std::nullopt;
}

ContainerResult CDocumentFile::Create(const CString& name) {
  // An open file cannot be replaced.
  reader_.reset();
  writer_.reset();
  auto writer = std::make_unique<CContainerWriter>(*this, name);
  SetFileName(name, HeaderName::Set);
  // Copied now, since a writer that could not open its file is destroyed on return.
  write_failure_ = writer->failure();
  written_.reset();
  if (!writer->is_open()) return ContainerResult::CannotOpen;
  writer_ = std::move(writer);
  return ContainerResult::Ok;
}

ContainerResult CDocumentFile::Write() {
  if (!writer_) return ContainerResult::NoFile;
  // The writer lays out the records for this version, so the header has to name it, whatever
  // version the document was read from.
  header_.version = kFormatVersion;
  return writer_->WriteRecords() ? ContainerResult::Ok : ContainerResult::CannotOpen;
}

void CDocumentFile::WriteText(int length, const TextSource& source) {
  if (writer_ && header_.texts_in_container) writer_->WriteText(length, source);
}

void CDocumentFile::WriteText(std::string_view text) {
  WriteText(Length(text), [text](int offset) { return text.substr(offset); });
}

bool CDocumentFile::Close() {
  // Moving both into locals closes them on every way out, and a second Close finds neither and
  // returns false.
  const auto reader = std::move(reader_);
  const auto writer = std::move(writer_);
  if (!writer) return reader != nullptr;
  const bool committed = writer->Commit();
  write_failure_ = writer->failure();
  written_ = committed ? writer->written() : std::nullopt;
  return committed;
}

void CDocumentFile::ReplaceOnlyIfUnchanged(const std::optional<FileInfo>& seen) {
  if (writer_) writer_->ReplaceOnlyIfUnchanged(seen);
}

void CDocumentFile::SetFileName(const CString& name, HeaderName header_name) {
  full_name_ = name;
  folder_ = PathOf(full_name_);
  file_name_ = FileNameOf(full_name_);
  if (header_name == HeaderName::Set) header_.file_name = file_name_;
}

CRootRecord& CDocumentFile::CreateRoot(int index) {
  // The array holds pointers, so the returned reference stays valid when later insertions move the
  // array's elements.
  CRootRecord& root = **roots_.insert(roots_.begin() + index, NewRoot());
  RenumberRootsFrom(index);
  FollowRootCreation(header_.current_root, index);
  for (CViewState& view : view_states_) {
    view.roots.emplace(view.roots.begin() + index);
    FollowRootCreation(view.current_root, index);
  }
  return root;
}

void CDocumentFile::DeleteRoot(int index) {
  // The root is destroyed last, when the document is whole again.
  const std::unique_ptr<CRootRecord> root = std::move(roots_[index]);
  roots_.erase(roots_.begin() + index);
  root->index_ = -1;
  RenumberRootsFrom(index);
  // root_count() is already one lower here, as FollowRootDeletion expects.
  FollowRootDeletion(header_.current_root, index, root_count());
  for (CViewState& view : view_states_) {
    view.roots.erase(view.roots.begin() + index);
    FollowRootDeletion(view.current_root, index, root_count());
  }
}

void CDocumentFile::MoveRoot(int from, int to) {
  MoveItem(roots_, from, to);
  RenumberRootsFrom(std::min(from, to));
  FollowRootMove(header_.current_root, from, to);
  for (CViewState& view : view_states_) {
    MoveItem(view.roots, from, to);
    FollowRootMove(view.current_root, from, to);
  }
}

void CDocumentFile::RenumberRootsFrom(int first) {
  for (int index = first; index < root_count(); ++index) roots_[index]->index_ = index;
}

void CDocumentFile::DeleteAllRecords() {
  const bool kept_counts = std::exchange(keep_counts_, false);
  // Cleared first, so that DeleteRoot has no views to adjust for each root.
  view_states_.clear();
  while (!roots_.empty()) DeleteRoot(root_count() - 1);
  // Covers a document without roots, where no DeleteRoot has reset the index.
  header_.current_root = -1;
  keep_counts_ = kept_counts;
}

std::optional<PagePlace> CDocumentFile::FindPageByFileName(std::string_view name) const {
  // An empty name would otherwise match the first page that has no linked file.
  if (name.empty()) return std::nullopt;
  for (const auto& root : roots_) {
    for (int page = 0; page < root->page_count(); ++page) {
      if (root->page(page).linked_file.EqualsNoCase(name)) return PagePlace{root->IndexInFile(), page};
    }
  }
  return std::nullopt;
}

std::unique_ptr<CRootRecord> CDocumentFile::NewRoot() { return std::make_unique<CRootRecord>(*this); }

std::unique_ptr<CPageRecord> CDocumentFile::NewPage(CRootRecord& root) { return std::make_unique<CPageRecord>(root); }

std::unique_ptr<CViewRecord> CDocumentFile::NewView(CRootRecord& root) { return std::make_unique<CViewRecord>(root); }
