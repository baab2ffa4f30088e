/*
 * Carries out what concerns the document across roots and pages: names and paths, adding and
 * moving roots, dropping a page on another, and clearing links. The base class holds the records;
 * NewRoot, NewPage and NewView make them as CRoot, CPage and CPageView, which is what the static
 * casts to those types rely on. Adding or moving a root changes the records first and tells the
 * host afterwards.
 */
#include "document/document.h"

#include "document/document_host.h"
#include "document/files/paths.h"
#include "document/outline_change.h"
#include "document/page_block.h"
#include "krel/core/file_system.h"

namespace {

CString WithTitle(const CString& name, const CString& title) {
  return title.empty() ? name : name + "   (" + title + ")";
}

}  // namespace

// The records go while this is still a CDocument: in the base destructor virtual calls no longer
// reach this class, and its members are already gone.
CDocument::~CDocument() { DeleteAllRecords(); }

bool CDocument::HasPage(PagePlace place) const {
  return place.root >= 0 && place.root < root_count() && place.page >= 0 && place.page < root(place.root).page_count();
}

void CDocument::SetFileName(const CString& name, HeaderName header_name) {
  const CString old_folder = folder();
  CDocumentFile::SetFileName(name, header_name);
  // With the folder unchanged but for case, every relative link still names the same file.
  if (folder().EqualsNoCase(old_folder)) return;
  ForEachPage([&](CPage& each) {
    if (each.linked_file.empty()) return;
    // An absolute link gives the same path from both folders, so its page keeps what it knows of
    // the file.
    if (IsSameFile(MakeAbsolutePath(each.linked_file, old_folder), each.LinkedPath())) return;
    // Forgetting comes first, so that only what this document itself wrote at the new place can be
    // recalled.
    each.ForgetFileState();
    RecallWrittenFile(each);
  });
}

const CString& CDocument::ShortName() const {
  return header().file_name.empty() && root_count() > 0 ? root(0).name() : file_name();
}

CString CDocument::GetDisplayName() const { return WithTitle(file_name(), header().title); }

CString CDocument::GetFullDisplayName() const { return WithTitle(full_name(), header().title); }

CString CDocument::TitlePath() const {
  return folder() + (header().title.empty() ? header().file_name : header().title);
}

CString CDocument::AbsolutePath(std::string_view name) const {
  if (name.size() > 2 && IsAbsolutePath(name)) return name;
  // A lone backslash is too short for the test above, becomes empty here and so yields an empty
  // path.
  name = WithoutLeading(name, "\\");
  return name.empty() ? CString() : folder() + name;
}

bool CDocument::IsSingleSmallPage() const {
  return header().file_name.empty() && root_count() == 1 && root(0).page_count() <= 1;
}

bool CDocument::IsSingleSmallPageShown() const { return IsSingleSmallPage() && root(0).marked_new; }

int CDocument::CurrentUser() const {
  // Every key press asks, and most documents have no user views.
  return view_states().empty() ? 0 : FindViewState(document_host().UserName()) + 1;
}

CRoot& CDocument::AddRoot(std::string_view title) {
  auto& added = static_cast<CRoot&>(AppendRoot());
  static_cast<PageFields&>(added.CreatePage(0)) = added.DraftPage({}, title).fields;
  added.CreateWindow(0, 0).style = kWindowVisible | kWindowMaximized;
  document_host().OutlineChanged(*this);
  return added;
}

void CDocument::MoveRoot(int from, int to) {
  if (from == to) return;
  CDocumentFile::MoveRoot(from, to);
  document_host().OutlineChanged(*this);
  handle().SetModified(true);
}

bool CDocument::CanTransfer(PagePlace source, PagePlace target, Transfer transfer) const {
  if (!HasPage(source) || !HasPage(target)) return false;
  // The range is half open: if page 3 has its subtree end at 6, targets 3, 4 and 5 lie inside it.
  // Only a move is refused there, a copy is not.
  const bool into_itself = target.root == source.root && target.page >= source.page &&
                           target.page < root(source.root).SubtreeEnd(source.page);
  if (into_itself && transfer == Transfer::Move) return false;
  return source.page == 0 ? target.page == 0 : page(source).parent() != nullptr;
}

CPage* CDocument::TransferPage(PagePlace source, PagePlace target, Transfer transfer) {
  if (!CanTransfer(source, target, transfer)) {
    document_host().Report(Problem::CannotMove, {});
    return nullptr;
  }
  CPage& dragged = page(source);
  CPage& receiver = page(target);
  if (dragged.IsFirstPage()) {
    MoveRoot(source.root, target.root);
    return &receiver;
  }

  const COutlineChange change(receiver.root());
  // The parent is not null here, because CanTransfer has refused any page other than a first one
  // that lacks it.
  const CPageBlock block(dragged.root(), dragged.parent()->IndexInRoot(), dragged.RangeWithMarker());
  if (transfer == Transfer::Copy) {
    return block.Paste(receiver.root(), target.page, receiver.start()) ? &receiver : nullptr;
  }
  // The source goes last, so that it is still there when the target has no room.
  RememberTextLeavingFile(dragged);
  if (!block.InsertUnchanged(receiver.root(), target.page, receiver.start())) return nullptr;
  // Deletes through the page and not by `source`, whose index may be stale: a single page 5 moved
  // under page 2 of its own root stands at 6 once its copy is in at 3.
  dragged.handle().DeleteQuietly();
  return &receiver;
}

void CDocument::ClearLinks() {
  // A document that is already marked returns here, so a second call changes nothing and sends no
  // notice.
  if (header().object_document) return;
  header().object_document = true;
  ForEachPage([](CPage& each) {
    each.linked_file.Clear();
    if (each.kind() != PageKind::Text) each.flags = 0;
  });
  handle().UpdateMacroStates();
  document_host().OutlineChanged(*this);
}

void CDocument::MarkTitledPagesChanged() {
  ForEachPage([](CPage& each) {
    if (!each.title.empty()) each.modified = true;
  });
}

std::unique_ptr<CRootRecord> CDocument::NewRoot() { return std::make_unique<CRoot>(*this); }

std::unique_ptr<CPageRecord> CDocument::NewPage(CRootRecord& owner) {
  return std::make_unique<CPage>(static_cast<CRoot&>(owner));
}

std::unique_ptr<CViewRecord> CDocument::NewView(CRootRecord& owner) {
  return std::make_unique<CPageView>(static_cast<CRoot&>(owner));
}
