#include "shell/favorites/add_favorite_dialog.h"

#include <algorithm>

#include "krel/core/file_name.h"
#include "krel/dialogs/common_dialogs.h"
#include "krel/system/system_services.h"
#include "resources/editor/dialogs/add_favorite_ids.h"

namespace {

constexpr int kLeftOfMouse = 20;
constexpr char kShortcutExtension[] = ".lnk";

}  // namespace

CAddFavoriteDialog::CAddFavoriteDialog(CWindow& owner, CString& shortcut)
    : CAppDialog(&owner, IDD_ADD_FAVORITE), shortcut_(shortcut) {}

bool CAddFavoriteDialog::OnInitDialog() {
  MoveToMouse();
  SetItemText(IDC_FAVORITE_NAME, FileNameOf(shortcut_));
  SelectEditText(IDC_FAVORITE_NAME);
  return false;
}

bool CAddFavoriteDialog::OnCommandId(int id) {
  if (id == IDOK) {
    Accept(PathOf(shortcut_) + GetItemText(IDC_FAVORITE_NAME));
  } else if (id == IDC_FAVORITE_CREATE_IN) {
    CreateIn();
  } else {
    return CAppDialog::OnCommandId(id);
  }
  return true;
}

// As far as it stays on the mouse's screen.
void CAddFavoriteDialog::MoveToMouse() {
  const POINT mouse = CSystemServices::GetCursorPos();
  MONITORINFO screen = {};
  screen.cbSize = sizeof screen;
  GetMonitorInfoA(MonitorFromPoint(mouse, MONITOR_DEFAULTTONEAREST), &screen);
  const RECT& room = screen.rcWork;
  const CBounds bounds = GetBounds();
  MoveTo(std::max(room.left, std::min(mouse.x - kLeftOfMouse, room.right - bounds.width())),
         std::max(room.top, std::min(mouse.y, room.bottom - bounds.height())), false);
}

void CAddFavoriteDialog::CreateIn() {
  CFileDialog dialog(this, PathOf(shortcut_), GetItemText(IDC_FAVORITE_NAME), "Shortcut(*.lnk)", {},
                     OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NODEREFERENCELINKS | OFN_NOCHANGEDIR);
  if (dialog.ExecuteSave() == IDOK) Accept(dialog.GetFileName());
}

void CAddFavoriteDialog::Accept(const CString& path) {
  shortcut_ = EndsWithNoCase(path, kShortcutExtension) ? path : path + kShortcutExtension;
  EndDialog(IDOK);
}
