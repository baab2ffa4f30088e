/*
 * Carries out changes to a page's title and linked file, and keeps the marks, file state and host
 * in step with them. Rename sends a macro and its callers through RenameMacro, and any other page
 * through Retitle and Reset. SetLinkedFile and Rebind store a path and settle what is known of the
 * file, which IsChangedOutside later compares with the file on disk.
 */
#include "document/page.h"

#include <vector>

#include "document/document.h"
#include "document/document_host.h"
#include "document/files/bindings.h"
#include "document/files/paths.h"
#include "document/folds/fold_marks.h"
#include "document/macros/macro_names.h"
#include "krel/core/file_name.h"
#include "krel/core/file_system.h"

namespace {

void Retitle(CPage& page, std::string_view title) {
  RetitleFoldLine(page, title);
  page.handle().SetModified(true);
}

// The callers go on calling the macro under its new name.
void RenameMacro(CPage& macro, std::string_view title) {
  // The callers must be collected before the first title changes, since they are found by matching
  // the macro's title.
  std::vector<CPage*> renamed = macro.handle().Callers();
  renamed.push_back(&macro);
  for (CPage* page : renamed) Retitle(*page, title);
  // The whole document is worked out anew, because other pages may have the new name already. The
  // host is told only when titles and marks agree again.
  macro.document().handle().UpdateMacroStates();
  document_host().OutlineChanged(macro.document());
  for (CPage* page : renamed) document_host().PageRenamed(*page);
}

}  // namespace

CPage::CPage(CRoot& root) : CPageRecord(root) {}

CRoot& CPage::root() const { return static_cast<CRoot&>(root_record()); }

CDocument& CPage::document() const { return root().document(); }

PagePlace CPage::place() const { return {root().IndexInFile(), IndexInRoot()}; }

CPage* CPage::parent() const {
  const int index = root().ParentOf(IndexInRoot());
  return index == kNoPage ? nullptr : &root().page(index);
}

bool CPage::IsObjectTopLevelPage() const { return document().header().object_document && !parent(); }

bool CPage::HasSubPages() const { return root().HasChildren(IndexInRoot()); }

CString CPage::GetText() const { return root().text().GetString(range()); }

bool CPage::Rename(std::string_view new_title, RenameFile rename_file) {
  if (new_title == title) return true;
  if (IsFirstPage() && (document().handle().FindMacroPage(new_title) || FindMacroVariable(new_title))) {
    document_host().Report(Problem::CannotRename, {});
    return false;
  }
  const bool names_file = rename_file == RenameFile::Yes && new_title.find('.') != std::string_view::npos;
  // Asked before anything changes, so a refusal leaves both title and file as they were. With a
  // file in "texts\", the title "b.txt" names "texts\b.txt".
  if (names_file && !MayBind(*this, PathOf(linked_file) + CString(new_title))) return false;
  if (IsMacro()) {
    RenameMacro(*this, new_title);
  } else {
    Retitle(*this, new_title);
    Reset();
  }
  if (names_file) Rebind(PathOf(linked_file) + title);
  return true;
}

void CPage::Reset() {
  FollowTitle();
  document_host().PageRenamed(*this);
}

void CPage::FollowTitle() {
  // Has to be read first, because UpdateMacroState overwrites the marks that it comes from.
  const MacroCall before = handle().MacroState();
  if (handle().UpdateMacroState() != before) document_host().OutlineChanged(document());
}

void CPage::SetLinkedFile(std::string_view path) {
  linked_file = MakeRelativeFileName(path, document().folder());
  if (const auto file = GetFileInfo(LinkedPath())) TakeFileState(*file);
  document_host().LinkedFileChanged(*this);
}

void CPage::Rebind(std::string_view name) {
  // Worked out before linked_file is overwritten; the comparison below needs both paths.
  const CString old_path = LinkedPath();
  // Its text leaves the file around it, which keeps it until the page's own file is written; a page that was moved
  // here is in the file that it came from still.
  const CPage* around = handle().FileAround();
  if (around && !name.empty() && moved_from.empty()) moved_from = around->LinkedPath();
  if (linked_file != name) handle().SetModified(true);
  linked_file = name;
  // Another spelling of the same file's path changes the stored name but keeps the file state.
  if (LinkedPath() != old_path && !IsSameFile(LinkedPath(), old_path)) {
    // Forgetting comes first, or it would wipe out what RecallWrittenFile may bring back.
    ForgetFileState();
    document().RecallWrittenFile(*this);
    // The page's text enters or leaves the file around it.
    if (old_path.empty() != linked_file.empty() && parent()) parent()->handle().MarkModified();
  }
  document_host().LinkedFileChanged(*this);
}

CString CPage::LinkedPath() const { return MakeAbsolutePath(linked_file, document().folder()); }

void CPage::TakeFileState(const FileInfo& file) {
  file_time = file.time;
  file_stamp = FileStamp{file.exact_time, file.size};
}

void CPage::ForgetFileState() {
  // With no stamp and a time of 0, IsChangedOutside reports a file with any later time as changed.
  file_time = 0;
  file_stamp.reset();
}

bool CPage::IsChangedOutside(const FileInfo& file) const {
  if (file_stamp) return !file_stamp->Describes(file.exact_time, file.size);
  return file.time > file_time;
}

void CPage::RestartDisplay() {
  ShowFromTop();
  document_host().PageReloaded(*this);
}
