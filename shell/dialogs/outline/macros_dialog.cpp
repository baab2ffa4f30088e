/*
 * Lists the macro pages by title and looks the selected title up again as a page, so that
 * selected_ follows the list and is ready when Run returns it.
 */
#include "shell/dialogs/outline/macros_dialog.h"

#include <algorithm>

#include "document/document.h"
#include "resources/editor/dialogs/macros_ids.h"

namespace {

// Limits what is copied at each change of selection: of a macro of 5000 characters, the first 2000
// are shown.
constexpr int kMaxPreviewLength = 2000;

CString PreviewOf(const CPage& macro) {
  return macro.root().text().GetString({macro.start(), std::min(macro.length(), kMaxPreviewLength)});
}

}  // namespace

CMacrosDialog::CMacrosDialog(CWindow* owner, const CDocument& document)
    : CAppDialog(owner, IDD_MACROS), document_(document) {}

bool CMacrosDialog::OnInitDialog() {
  const CItemList list = ListBox(IDC_MACROS_LIST);
  document_.ForEachPage([&](const CPage& page) {
    if (page.IsMacro()) list.Add(page.title);
  });
  list.Select(0);
  // Called directly, as a selection made by code sends no LBN_SELCHANGE.
  ShowSelected();
  return true;
}

bool CMacrosDialog::OnNotifyCode(int code, int id, HWND /*control*/) {
  if (id != IDC_MACROS_LIST || code != LBN_SELCHANGE) return false;
  ShowSelected();
  return true;
}

void CMacrosDialog::ShowSelected() {
  const std::optional<CString> name = ListBox(IDC_MACROS_LIST).SelectedText();
  // An empty list has no selected text, which gives null and clears the preview.
  selected_ = name ? document_.handle().FindMacroPage(*name) : nullptr;
  SetItemText(IDC_MACROS_PREVIEW, selected_ ? PreviewOf(*selected_) : CString());
}
