#include "shell/favorites/favorites.h"

#include "krel/core/assertion.h"
#include "krel/core/file_name.h"
#include "krel/system/registry.h"
#include "krel/system/res_string.h"
#include "krel/system/shell_link.h"
#include "krel/system/standard_cursors.h"
#include "krel/windows/application.h"
#include "resources/editor/string_ids.h"
#include "shell/commands.h"
#include "shell/favorites/add_favorite_dialog.h"
#include "shell/files/open_document.h"
#include "shell/files/recent_files.h"
#include "shell/main_window.h"

namespace {

constexpr char kModule[] = "favorite";
constexpr char kShellFoldersKey[] = R"(Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)";

CString ShellFavoritesFolder() {
  return QueryRegistryString(OpenRegistryKey(RegistryRoot::CurrentUser, kShellFoldersKey), "Favorites").value_or("");
}

}  // namespace

CString CFavorites::FolderPath() {
  CString folder = Language().Value("Application", "FavoriteFolder", "");
  if (folder.empty()) {
    if (const CString shells = ShellFavoritesFolder(); !shells.empty()) return WithTrailingBackslash(shells);
    folder = ProgramFolder() + "Favorites";
    Language().SetValue("Application", "FavoriteFolder", folder);
  }
  folder = WithTrailingBackslash(PathOf(folder).empty() ? ProgramFolder() + folder : folder);
  const bool exists =
      CSystemServices::DirectoryExists(folder) || CSystemServices::CreateDirectory(folder, FolderLevels::All);
  return exists ? folder : CString();
}

void CFavorites::Refresh() {
  if (!CSystemServices::IsNewShell()) return;
  const CWaitCursor wait;
  if (const CString folder = FolderPath(); !folder.empty()) tree_.emplace(folder);
}

void CFavorites::ShowMenu() {
  if (menu_shown_) return;
  if (!tree_) Refresh();
  if (!tree_) return;

  CMenu menu;
  menu.AppendItem(CResString(IDS_FAVORITES_ADD), kCommandAddFavorite);
  const CDocument* document = MainWindow().ActiveDocument();
  if (!document || document->file_name().empty()) menu.DisableItem(0);
  menu.AppendItem(CResString(IDS_FAVORITES_ORGANIZE), kCommandOrganizeFavorites);
  menu.AppendItem(CResString(IDS_FAVORITES_REFRESH), kCommandRefreshFavorites);
  menu.AppendSeparator();
  int next_id = kCommandFirstFavorite;
  tree_->FillMenu(menu, next_id);

  menu_shown_ = true;
  menu.TrackPopup(owner_, TPM_RIGHTBUTTON);
  menu_shown_ = false;
}

void CFavorites::OpenItem(int command) const {
  int index = command - kCommandFirstFavorite;
  const CString shortcut = tree_ ? tree_->FindItemPath(index) : CString();
  const CString target = shortcut.empty() ? CString() : CShellLink().GetTarget(shortcut).value_or("");
  if (target.empty()) return;
  Language().CallMethod("File", "Open", {target});
  // The method may be a user's own, whose result says nothing.
  if (const CString path = CanonicalPath(target); MainWindow().documents().FindByPath(path)) AddToHistory(path);
}

void CFavorites::Add(std::string_view document_path) {
  CString shortcut = FolderPath() + FileNameOf(document_path);
  if (CAddFavoriteDialog(owner_, shortcut).DoModal() != IDOK) return;
  Assert(CShellLink().Create(document_path, shortcut, "Quillvane favorite document"), kModule);
  Reset();
}

void CFavorites::Organize() {
  const CString folder = FolderPath();
  if (folder.empty()) return;
  Assert(CSystemServices::OpenThroughShell(owner_.handle(), folder), kModule);
  Reset();
}
