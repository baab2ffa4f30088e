/*
 * Fills two list boxes and, in step with them, two vectors of page pointers, so that the index of
 * a line finds its page. A double click runs the shortcut dialog on that page, and a real change
 * fills the list anew. The pointers own nothing: they lead into the loaded modules and the open
 * documents, and hold only while those pages exist.
 */
#include "shell/dialogs/settings/shortcuts_dialog.h"

#include "language/module.h"
#include "resources/editor/dialogs/shortcuts_ids.h"
#include "shell/dialogs/settings/change_shortcut_dialog.h"
#include "shell/main_window.h"

namespace {

// One stop for the owner and one for the title, the two tabs in LineOf.
constexpr int kTabStops[] = {40, 100};

CString LineOf(const CPageRecord& page, const CString& owner) {
  return ShortcutKeyText(page.shortcut) + '\t' + owner + '\t' + page.title;
}

}  // namespace

CShortcutsDialog::CShortcutsDialog(CWindow* owner) : CAppDialog(owner, IDD_SHORTCUTS) {}

bool CShortcutsDialog::OnInitDialog() {
  for (const int id : {IDC_SHORTCUTS_METHODS, IDC_SHORTCUTS_PAGES}) ListBox(id).SetTabStops(kTabStops);
  FillMethods();
  FillPages();
  return true;
}

void CShortcutsDialog::FillMethods() {
  const CItemList list = ListBox(IDC_SHORTCUTS_METHODS);
  list.Clear();
  methods_.clear();
  for (const auto& module : Language().modules()) {
    for (int r = 0; r < module->root_count(); ++r) {
      const CRootRecord& object = module->root(r);
      for (int p = 0; p < object.page_count(); ++p) {
        if (object.page(p).kind() != PageKind::Function) continue;
        // Each line needs its pointer at the same index, so the list must not sort. Methods
        // without a shortcut are listed too, unlike pages, so that they can be given one.
        list.Add(LineOf(object.page(p), object.page(0).title));
        methods_.push_back(&object.page(p));
      }
    }
  }
}

void CShortcutsDialog::FillPages() {
  const CItemList list = ListBox(IDC_SHORTCUTS_PAGES);
  list.Clear();
  pages_.clear();
  for (const auto& document : MainWindow().documents()) {
    if (document->header().object_document) continue;
    document->ForEachPage([&](CPage& page) {
      if (page.shortcut == 0) return;
      list.Add(LineOf(page, document->ShortName()));
      pages_.push_back(&page);
    });
  }
}

bool CShortcutsDialog::OnNotifyCode(int code, int id, HWND /*control*/) {
  if (code != LBN_DBLCLK || (id != IDC_SHORTCUTS_METHODS && id != IDC_SHORTCUTS_PAGES)) return false;
  const std::optional<int> line = ListBox(id).Selection();
  if (!line) return true;

  // Read before the list is filled again, since clearing it loses the scroll position.
  const LRESULT top_line = SendItemMessage(id, LB_GETTOPINDEX);
  if (id == IDC_SHORTCUTS_METHODS) {
    // An object file is saved when it is unloaded, modified or not.
    if (ChangeShortcut(*methods_[*line])) FillMethods();
  } else if (ChangeShortcut(*pages_[*line])) {
    // Has to come before FillPages, which rebuilds the vector: a page whose shortcut was cleared
    // drops out, and the index would then mean another page or none.
    pages_[*line]->handle().SetModified(true);
    FillPages();
  }
  SendItemMessage(id, LB_SETTOPINDEX, top_line);
  ListBox(id).Select(*line);
  return true;
}

// True when the page has another one now.
bool CShortcutsDialog::ChangeShortcut(CPageRecord& page) {
  // Comparing the values makes OK with the same key count as no change.
  const uint32_t before = page.shortcut;
  CChangeShortcutDialog(this, page).DoModal();
  return page.shortcut != before;
}
