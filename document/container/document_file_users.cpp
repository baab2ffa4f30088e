// The user views of a CDocumentFile.

#include <algorithm>
#include <utility>

#include "document/container/document_file.h"

namespace {

// Where each name stands in the list of users, with the blanks around it and without its ";".
std::vector<TextRange> SplitNames(std::string_view names) {
  // "Anna; Bob; " gives {0, 4}, {5, 4} and {10, 1}: a list that ends in a blank yields one piece
  // more than it has names. The pieces keep their blanks, which NameIn cuts off.
  std::vector<TextRange> pieces;
  for (size_t start = 0; start < names.size();) {
    // Without a last ";" find returns npos, and the minimum then ends the piece where the list
    // ends.
    const size_t end = std::min(names.find(';', start), names.size());
    pieces.push_back({static_cast<int>(start), static_cast<int>(end - start)});
    start = end + 1;
  }
  return pieces;
}

CString NameIn(std::string_view names, TextRange piece) { return Clip(names.substr(piece.start, piece.length)); }

// User numbers are an index + 1, with 0 for nobody. With number 2 removed, 1 stays, 2 becomes 0
// and 3 becomes 2; the 0 set first is never above a removed number, so the second test leaves it
// alone.
void FollowUserRemoval(int& user_number, int removed_number) {
  if (user_number == removed_number) user_number = 0;
  if (user_number > removed_number) --user_number;
}

CRootViewState CaptureRoot(const CRootRecord& root) {
  CRootViewState entry;
  static_cast<RootUserFields&>(entry) = root;
  for (int page = 0; page < root.page_count(); ++page) entry.pages.push_back(root.page(page));
  for (int view = 0; view < root.view_count(); ++view) entry.windows.push_back(root.view(view));
  return entry;
}

void RestoreRoot(const CRootViewState& entry, CRootRecord& root) {
  for (int index = 0; index < root.page_count(); ++index) {
    PageUserFields& page = root.page(index);
    const uint32_t shortcut = page.shortcut;
    page = entry.pages[index];
    // The keys of an object's methods are the same for everybody.
    if (root.file().header().object_document) page.shortcut = shortcut;
  }
  while (root.view_count() > 0) root.DeleteView(root.view_count() - 1);
  for (const CWindowViewState& window : entry.windows) static_cast<WindowFields&>(root.AppendView()) = window;
  // This comes last because DeleteView changes current_view as the windows go.
  static_cast<RootUserFields&>(root) = entry;
}

}  // namespace

int CDocumentFile::AddViewState(std::string_view user) {
  const int index = static_cast<int>(view_states_.size());
  view_states_.emplace_back();
  // SaveViewState refuses an index that has no entry, so the empty entry is made first.
  SaveViewState(index);
  header_.user_names += CString::Concat(user, "; ");
  return index;
}

bool CDocumentFile::RemoveViewState(std::string_view user) {
  const int index = FindViewState(user);
  if (index < 0) return false;
  view_states_.erase(view_states_.begin() + index);
  const TextRange piece = SplitNames(header_.user_names)[index];
  // The blank before the name and the ";" behind it go too: index 1 of "Anna; Bob; " leaves "Anna;
  // ".
  header_.user_names.Delete(piece.start, piece.length + 1);
  for (const auto& root : roots_) {
    for (int page = 0; page < root->page_count(); ++page) {
      FollowUserRemoval(root->page(page).created_by, index + 1);
      FollowUserRemoval(root->page(page).modified_by, index + 1);
    }
  }
  return true;
}

bool CDocumentFile::RestoreViewState(int index) {
  if (index < 0 || index >= std::ssize(view_states_)) return false;
  const CViewState& view = view_states_[index];
  // While counts are kept, deleting a root's last window empties that root's window list in every
  // user view, including the one that RestoreRoot is about to copy from.
  const bool kept_counts = std::exchange(keep_counts_, false);
  static_cast<HeaderUserFields&>(header_) = view;
  for (const auto& root : roots_) RestoreRoot(view.roots[root->IndexInFile()], *root);
  keep_counts_ = kept_counts;
  return true;
}

bool CDocumentFile::SaveViewState(int index) {
  if (index < 0 || index >= std::ssize(view_states_)) return false;
  CViewState& view = view_states_[index];
  static_cast<HeaderUserFields&>(view) = header_;
  // The entries are rebuilt in the order of roots_; RestoreViewState finds them again by
  // IndexInFile.
  view.roots.clear();
  for (const auto& root : roots_) view.roots.push_back(CaptureRoot(*root));
  return true;
}

int CDocumentFile::FindViewState(std::string_view user) const {
  if (view_states_.empty()) return -1;
  const CString wanted = Clip(user);
  const std::vector<TextRange> pieces = SplitNames(header_.user_names);
  // The smaller count leaves out the blank piece after the last name, which a blank user name
  // would match.
  for (size_t index = 0; index < std::min(pieces.size(), view_states_.size()); ++index) {
    if (NameIn(header_.user_names, pieces[index]).EqualsNoCase(wanted)) return static_cast<int>(index);
  }
  return -1;
}

CString CDocumentFile::GetViewStateName(int index) const {
  const std::vector<TextRange> pieces = SplitNames(header_.user_names);
  return index >= 0 && index < std::ssize(pieces) ? NameIn(header_.user_names, pieces[index]) : CString();
}
