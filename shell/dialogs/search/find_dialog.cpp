#include "shell/dialogs/search/find_dialog.h"

#include <algorithm>

#include "krel/system/res_string.h"
#include "krel/system/standard_cursors.h"
#include "resources/editor/dialogs/find_ids.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/help_topic.h"
#include "shell/dialogs/message_box.h"
#include "shell/find_settings.h"
#include "shell/main_window.h"
#include "views/text/text_window.h"

namespace {

constexpr int kMaxOfferedLength = 64;

}  // namespace

CFindDialogBase::CFindDialogBase(CMainWindow& main_window, int dialog_template)
    : CAppDialog(&main_window, dialog_template), main_window_(main_window), params_(main_window.find_params()) {}

bool CFindDialogBase::OnInitDialog() {
  SetItemText(IDC_FIND_TEXT, OfferedText());
  CheckButton(IDC_FIND_WHOLE_WORDS, params_.whole_words);
  CheckButton(IDC_FIND_MATCH_CASE, params_.match_case);
  ShowStart(params_.start);
  const CItemList scopes = ComboBox(IDC_FIND_SCOPE);
  for (const int name : {IDS_SCOPE_LOCAL, IDS_SCOPE_ROOT, IDS_SCOPE_DOCUMENT}) scopes.Add(CResString(name));
  scopes.Select(static_cast<int>(params_.scope));
  return true;
}

CString CFindDialogBase::OfferedText() const {
  CTextWindow* window = main_window_.ActiveTextWindow();
  if (!window || !window->selection().active()) return params_.text;
  if (window->selection().CountLines() > 0) return {};
  const TextRange range = window->selection().range();
  // A text that runs into a sub-page could never be found.
  const int own_length = window->text().OwnTextFrom(window->shown_page(), range.start).length;
  return window->text().GetString({range.start, std::min({range.length, own_length, kMaxOfferedLength})});
}

void CFindDialogBase::ShowStart(FindStart start) {
  CheckButton(IDC_FIND_FROM_CARET, start == FindStart::Caret);
  CheckButton(IDC_FIND_FROM_BEGINNING, start == FindStart::Beginning);
}

// A modal dialog leaves this one enabled, and counts on the text staying as it is.
bool CFindDialogBase::OnCommandId(int id) { return !IsWindowEnabled(main_window_.handle()) || OnButton(id); }

bool CFindDialogBase::OnButton(int id) {
  switch (id) {
    case IDC_FIND_NEXT:
      FindNext();
      return true;
    case IDHELP:
      return ShowHelp(HelpTopic::FindAndReplace);
    case IDCANCEL:
      // It need not be the one from which the dialog was opened.
      if (const CTextWindow* window = main_window_.ActiveTextWindow()) ReturnFocusTo(window->handle());
      return EndDialog(id);
    default:
      return false;
  }
}

void CFindDialogBase::ReadControls() {
  params_.text = GetItemText(IDC_FIND_TEXT);
  params_.scope = FindScope{ComboBox(IDC_FIND_SCOPE).Selection().value_or(static_cast<int>(FindScope::Root))};
  params_.whole_words = IsButtonChecked(IDC_FIND_WHOLE_WORDS);
  params_.match_case = IsButtonChecked(IDC_FIND_MATCH_CASE);
  params_.start = IsButtonChecked(IDC_FIND_FROM_CARET) ? FindStart::Caret : FindStart::Beginning;
  StoreFindParams(params_);
}

bool CFindDialogBase::Search() {
  const CTextWindow* window = main_window_.ActiveTextWindow();
  return window && window->SendMessage(WM_COMMAND, kTextCommandFindNext) != 0;
}

void CFindDialogBase::FindNext() {
  if (!main_window_.ActiveTextWindow()) return;
  const CFocusKeeper focus;  // a window that is activated for a hit takes it
  ReadControls();
  if (!Search()) ReportNotFound();
  ShowStart(FindStart::Caret);
}

void CFindDialogBase::Report(const CString& text) {
  // Closing the main window meanwhile would take this dialog away under its handler.
  EnableWindow(main_window_.handle(), FALSE);
  CMessageBox(this).Information(text);
  EnableWindow(main_window_.handle(), TRUE);
}

void CFindDialogBase::ReportNotFound() { Report(CResString(IDS_CANNOT_FIND).Substitute(params_.text)); }

CFindDialog::CFindDialog(CMainWindow& main_window) : CFindDialogBase(main_window, IDD_FIND) {}

CReplaceDialog::CReplaceDialog(CMainWindow& main_window) : CFindDialogBase(main_window, IDD_REPLACE) {}

bool CReplaceDialog::OnInitDialog() {
  SetItemText(IDC_FIND_REPLACEMENT, params_.replacement);
  return CFindDialogBase::OnInitDialog();
}

bool CReplaceDialog::OnButton(int id) {
  switch (id) {
    case IDC_FIND_REPLACE:
      Replace();
      return true;
    case IDC_FIND_REPLACE_ALL:
      ReplaceAll();
      return true;
    default:
      return CFindDialogBase::OnButton(id);
  }
}

void CReplaceDialog::ReadControls() {
  params_.replacement = GetItemText(IDC_FIND_REPLACEMENT);
  CFindDialogBase::ReadControls();
}

bool CReplaceDialog::HasSelection() const {
  CTextWindow* window = main_window_.ActiveTextWindow();
  return window && window->selection().active();
}

bool CReplaceDialog::IsHitSelected() const {
  CTextWindow* window = main_window_.ActiveTextWindow();
  return HasSelection() && IsHit(params_, window->text(), window->shown_page(), window->selection().range());
}

// The scripts answer nothing, and a user's own may do anything, so the text has to tell what they did.
bool CReplaceDialog::ReplaceSelection() {
  if (!HasSelection()) return false;
  CTextWindow* window = main_window_.ActiveTextWindow();
  const TextRange range = window->selection().range();
  const int old_length = window->text().length();
  const CString old_text = window->text().GetString(range);

  if (params_.replacement.empty()) {
    Language().CallMethod("Block", "Delete");
  } else {
    Language().CallMethod("Text", "Write", {params_.replacement});
  }

  if (main_window_.ActiveTextWindow() != window) return false;
  if (window->text().length() != old_length) return true;
  const CString new_text = window->text().GetString(range);
  return new_text != old_text || new_text == params_.replacement;
}

// There is no undo, so what the user selected is not written over unless it is what the dialog says it replaces.
void CReplaceDialog::Replace() {
  ReadControls();
  if (!HasSelection()) return;
  if (!IsHitSelected()) return FindNext();
  const CFocusKeeper focus;
  ReplaceSelection();
}

void CReplaceDialog::ReplaceAll() {
  if (!main_window_.ActiveTextWindow()) return;
  const CFocusKeeper focus;
  ReadControls();
  if (!Search()) return ReportNotFound();

  int count = 0;
  {
    const CWaitCursor wait;
    // Neither a caption nor the tree is drawn for each page that has a hit.
    const CFrozenWorkArea frozen(main_window_.work_area());
    main_window_.tree().InvalidateAll();
    // What stops one replacement, such as a full root or a faulty script, would stop the others with a message each.
    while (ReplaceSelection()) {
      ++count;
      if (!Search()) break;
    }
  }
  ReportReplacements(count);
}

void CReplaceDialog::ReportReplacements(int count) {
  Report(CResString(IDS_REPLACEMENTS_MADE).Substitute(count, params_.text));
}
