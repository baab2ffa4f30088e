/*
 * Offers the document's pages that have a linked file, with the one the shown page belongs to
 * selected, and asks for a line. OK writes the line through the caller's reference.
 */
#include "shell/dialogs/search/go_to_line_dialog.h"

#include "language/sys_object.h"
#include "resources/editor/dialogs/go_to_line_ids.h"

CGoToLineDialog::CGoToLineDialog(CWindow* owner, const CPage& shown_page, int& line)
    : CAppDialog(owner, IDD_GO_TO_LINE), shown_page_(shown_page), line_(line) {}

bool CGoToLineDialog::OnInitDialog() {
  const CItemList files = ComboBox(IDC_GO_TO_FILE);
  const CPage* offered = shown_page_.handle().FilePage();
  shown_page_.document().ForEachPage([&](const CPage& page) {
    if (!page.handle().HasLinkedFile()) return;
    // Each entry carries its page's packed place, so the choice does not depend on the list's
    // order.
    const int entry = files.Add(page.GetLinkedFile(), PackPosition(page.place()));
    if (&page == offered) files.Select(entry);
  });
  SetItemInt(IDC_GO_TO_LINE, line_);
  SelectEditText(IDC_GO_TO_LINE);
  return false;
}

bool CGoToLineDialog::OnCommandId(int id) {
  if (id == IDOK) {
    // Input that yields no number becomes 0. Without a selected file, file_page_ stays as it was.
    line_ = GetItemInt(IDC_GO_TO_LINE).value_or(0);
    if (const auto position = ComboBox(IDC_GO_TO_FILE).SelectedData()) file_page_ = UnpackPosition(*position);
  }
  return CAppDialog::OnCommandId(id);
}
