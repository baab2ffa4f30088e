/*
 * Edits a page's shortcut in a field and writes it to the page only on OK.
 */
#include "shell/dialogs/settings/change_shortcut_dialog.h"

#include "document/container/page_record.h"
#include "resources/editor/dialogs/change_shortcut_ids.h"

CChangeShortcutDialog::CChangeShortcutDialog(CWindow* owner, CPageRecord& page)
    : CAppDialog(owner, IDD_CHANGE_SHORTCUT), page_(page) {}

bool CChangeShortcutDialog::OnInitDialog() {
  field_.Attach(GetItem(IDC_SHORTCUT_KEY), page_.shortcut);
  SelectEditText(IDC_SHORTCUT_KEY);
  return false;
}

bool CChangeShortcutDialog::OnCommandId(int id) {
  switch (id) {
    case IDOK:
      // Returning true here keeps the dialog open with the page unchanged, as neither the
      // assignment nor the base class is reached.
      if (!field_.IsFreeFor(*this, page_.shortcut)) return true;
      page_.shortcut = field_.shortcut();
      break;
    case IDC_SHORTCUT_CLEAR:
      // The page keeps its shortcut until OK.
      field_.SetShortcut(0);
      return true;
  }
  return CAppDialog::OnCommandId(id);
}
