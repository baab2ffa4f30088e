#include "shell/dialogs/outline/new_macro_dialog.h"

#include "document/document.h"
#include "document/macros/call_losses.h"
#include "document/macros/macro_names.h"
#include "krel/core/assertion.h"
#include "krel/system/res_string.h"
#include "resources/editor/dialogs/new_macro_ids.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/message_box.h"
#include "shell/dialogs/message_dialog.h"
#include "shell/main_window.h"
#include "views/text/text_window.h"

namespace {

constexpr char kModule[] = "systext";

}  // namespace

bool IsWrittenOutside(const CPage& page) {
  for (const CPage* each = &page; each; each = each->parent()) {
    if (each->IsMacro() || each->handle().HasLinkedFile()) return true;
  }
  return false;
}

CNewMacroDialog::CNewMacroDialog(CWindow* owner, CTextWindow& window)
    : CAppDialog(owner, IDD_NEW_MACRO), window_(window) {}

// A window manager that sees the note and this dialog go at once may give the keyboard focus to neither the editor nor
// anything else, so the note comes when the dialog has gone.
bool CNewMacroDialog::Run() {
  // A call takes its macro's text without the pages, and so would write other lines to the file.
  if (LeavesCall() && window_.text().MeasureRange(window_.shown_page(), window_.selection().range()).pages > 0) {
    CMessageBox(parent()).Error(CResString(IDS_MACRO_OF_PAGES));
    return false;
  }
  if (DoModal() != IDOK) return false;
  ShowNote(parent(), note_);
  return true;
}

bool CNewMacroDialog::OnInitDialog() {
  SetEditText(IDC_NEW_MACRO_NAME, {}, kMaxTitleLength);
  SelectEditText(IDC_NEW_MACRO_NAME);
  return false;
}

bool CNewMacroDialog::OnCommandId(int id) {
  if (id != IDOK) return CAppDialog::OnCommandId(id);
  const CString name = GetItemText(IDC_NEW_MACRO_NAME);
  if (!IsNameAllowed(name)) {
    CMessageBox(this).Error(CResString(IDS_MACRO_NAME_IN_USE));
    SelectEditText(IDC_NEW_MACRO_NAME);
    return true;
  }
  CString text;
  if (window_.selection().active()) text = window_.text().GetString(window_.selection().range());
  if (!MayNameMacro(window_.document(), name, nullptr, text)) {
    SelectEditText(IDC_NEW_MACRO_NAME);
    return true;
  }
  const bool leaves_call = LeavesCall();
  if (!CreateMacro(name, leaves_call)) return true;
  note_ = leaves_call ? IDS_NOTE_MACRO_CALL_LEFT : IDS_NOTE_MACRO_PAGE;
  return EndDialog(IDOK);
}

bool CNewMacroDialog::LeavesCall() const { return window_.selection().active() && IsWrittenOutside(window_.page()); }

// A page of that name becomes a caller. One around the macro would lose it, and one inside would call itself.
bool CNewMacroDialog::IsNameAllowed(std::string_view name) const {
  for (const CPage* page = &window_.page(); page; page = page->parent()) {
    if (NamesMatch(page->title, name)) return false;
  }
  const RangeMeasure inside = window_.text().MeasureRange(window_.shown_page(), window_.selection().range());
  for (int i = 0; i < inside.pages; ++i) {
    if (NamesMatch(window_.root().page(inside.first_page + i).title, name)) return false;
  }
  return window_.document().handle().IsMacroNameUnique(name, nullptr);
}

bool CNewMacroDialog::CreateMacro(std::string_view name, bool leaves_call) {
  const bool of_selection = window_.selection().active();
  if (!of_selection && !window_.editor().PrepareEdit()) return false;
  const TextRange range = window_.selection().range();
  CRoot& root = window_.root();
  // Both pages, or neither: a macro alone would take the text out of its place.
  if (leaves_call && (!root.HasRoomForPages(2) || !window_.text().CheckRoomFor(range.length + 2))) return false;
  const std::optional<int> index = window_.page_ops().CreatePage(window_.shown_page(), range, name);
  if (!index) return false;

  CPage* macro = &root.page(*index);
  macro->set_kind(PageKind::Macro);
  macro->handle().MarkCallers(true);
  if (leaves_call) {
    const std::optional<int> call = root.CreateSubPage(window_.shown_page(), {macro->marker(), 0}, name);
    if (!Assert(call.has_value(), kModule)) return false;
    macro = &root.page(*call + 1);
    root.page(*call).handle().CopyMacroInto(*macro);
  }
  if (of_selection) {
    window_.selection().Drop();
    window_.MoveCaretToOffset(range.start);
    window_.ScrollToCaret();
    window_.InvalidateAll();
  } else {
    ReturnFocusTo(window_.page_ops().GoToPage(*index).handle());
  }
  MainWindow().tool_bar().RefreshButtons();
  return true;
}
