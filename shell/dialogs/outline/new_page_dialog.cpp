/*
 * Makes the page as soon as OK or Properties needs one, and works on that same page from then on.
 * A null page_ means that none has been made yet. Since the document can change while the dialog
 * is still open, Cancel has to undo the page, the call that Properties may have left, and the
 * parent's modified mark.
 */
#include "shell/dialogs/outline/new_page_dialog.h"

#include "document/macros/call_losses.h"
#include "krel/core/file_name.h"
#include "resources/editor/dialogs/new_page_ids.h"
#include "shell/dialogs/help_topic.h"
#include "shell/dialogs/outline/page_properties_dialog.h"
#include "views/text/text_window.h"

// The parent's modified state is read here, before a page is made, so that TakePageBack can
// restore it.
CNewPageDialog::CNewPageDialog(CWindow* owner, CTextWindow& window, int parent_page, TextRange range,
                               std::string_view name)
    : CAppDialog(owner, IDD_NEW_PAGE),
      window_(window),
      parent_page_(parent_page),
      range_(range),
      name_(name),
      parent_was_modified_(window.root().page(parent_page).modified) {}

bool CNewPageDialog::OnInitDialog() {
  CheckButton(IDC_NEW_PAGE_LEFT_ALIGN, Language().Flag("Page", "NewPageLeftAlign"));
  EnableItem(IDC_NEW_PAGE_LEFT_ALIGN, range_.length > 1);
  SetEditText(IDC_NEW_PAGE_NAME, name_, kMaxTitleLength);
  SelectEditText(IDC_NEW_PAGE_NAME);
  // False tells the system not to set the focus itself.
  return false;
}

bool CNewPageDialog::OnCommandId(int id) {
  switch (id) {
    case IDOK:
      // A refused name returns true without closing, so the user can correct it.
      if (!CreateOrRenamePage()) return true;
      Language().SetValue("Page", "NewPageLeftAlign", IsButtonChecked(IDC_NEW_PAGE_LEFT_ALIGN));
      break;
    case IDCANCEL:
      if (page_) TakePageBack();
      break;
    case IDC_NEW_PAGE_PROPERTIES:
      if (CreateOrRenamePage()) EditProperties();
      return true;
    case IDHELP:
      return ShowHelp(HelpTopic::NewPage);
  }
  return CAppDialog::OnCommandId(id);
}

bool CNewPageDialog::CreateOrRenamePage() {
  const CString name = GetItemText(IDC_NEW_PAGE_NAME);
  // Reached by OK after Properties, or by Properties a second time: the page exists, so only its
  // name is checked and changed.
  if (page_) return RenamePageAs(*page_, name, page_->kind());
  const CRootText& text = window_.text();
  const bool has_pages = text.MeasureRange(parent_page_, range_).pages > 0;
  if (!MayBecomeCall(window_.document(), name, text.GetString(range_), has_pages)) return false;
  const std::optional<int> index = window_.page_ops().CreatePage(parent_page_, range_, name);
  if (index) page_ = &window_.root().page(*index);
  return page_ != nullptr;
}

void CNewPageDialog::EditProperties() {
  CPagePropertiesDialog dialog(this, *page_);
  if (dialog.DoModal() != IDOK) return;
  // A later visit that leaves no call must not wipe out the one from an earlier visit, which
  // Cancel still has to delete.
  if (dialog.left_call()) call_ = dialog.left_call();
  if (page_->title.empty()) page_->Rename(FileNameOf(page_->linked_file), RenameFile::No);
  SetItemText(IDC_NEW_PAGE_NAME, page_->title);
  GoToItem(IDC_NEW_PAGE_NAME);
}

void CNewPageDialog::TakePageBack() {
  // It holds the page's text, which goes back into the parent with the page.
  if (call_) call_->handle().DeleteQuietly();
  window_.page_ops().DeleteLastCreatedPage();
  // A parent that had changes before the dialog opened stays modified, or those changes would look
  // saved.
  if (!parent_was_modified_) window_.root().page(parent_page_).handle().SetModified(false);
}
