/*
 * Gathers the general settings and leads to the more special ones. Pane states, the favourites
 * folder and the fold option are read from script objects when the dialog opens and written back
 * on OK. The other buttons call a script method at once, so what those calls do does not wait for
 * OK.
 */
#include "shell/dialogs/preferences_dialog.h"

#include <algorithm>
#include <optional>

#include "resources/editor/dialogs/preferences_ids.h"
#include "shell/commands.h"
#include "shell/main_window.h"

namespace {

constexpr struct {
  int check_box;
  const char* object;
} kPanes[] = {
    {IDC_PREFERENCES_MAIN_MENU, "MainMenu"},
    {IDC_PREFERENCES_TREE, "Tree"},
    {IDC_PREFERENCES_TOOL_BAR, "ToolBar"},
    {IDC_PREFERENCES_STATUS_BAR, "StatusBar"},
};

// The script method that a button calls, with the owner's window as its last argument.
struct SettingsCall {
  int button;
  const char* object;
  const char* method;
  // When set, it is passed ahead of the window. The syntax button calls FunctionIndex of Text with
  // 3 and the owner, the printing button calls Configure of Print with the owner alone.
  std::optional<int> index = {};
};

constexpr SettingsCall kSettingsCalls[] = {
    {IDC_PREFERENCES_TEXT_OPTIONS, "Text", "FunctionIndex", 1},
    {IDC_PREFERENCES_TREE_OPTIONS, "Tree", "FunctionIndex", 1},
    {IDC_PREFERENCES_DOCUMENT_OPTIONS, "File", "Options"},
    {IDC_PREFERENCES_SYNTAX, "Text", "FunctionIndex", 3},
    {IDC_PREFERENCES_PRINTING, "Print", "Configure"},
    {IDC_PREFERENCES_SHORTCUTS, "Application", "FunctionIndex", 1},
    {IDC_PREFERENCES_CONFIRMATIONS, "Application", "FunctionIndex", 2},
    {IDC_PREFERENCES_NOTES, "Application", "FunctionIndex", 3},
};

CString FavoriteFolder() { return Language().Value("Application", "FavoriteFolder", ""); }

}  // namespace

CPreferencesDialog::CPreferencesDialog(CWindow* parent) : CAppDialog(parent, IDD_PREFERENCES) {}

bool CPreferencesDialog::OnInitDialog() {
  CenterOnScreen(false);
  for (const auto& [check_box, object] : kPanes) {
    if (!Language().ValueIs(object, "State", "Visible")) continue;
    CheckButton(check_box);
    // Store compares with this set, so that only panes whose box was changed get a SetState call.
    checked_at_start_.insert(check_box);
  }
  EnableItem(IDC_PREFERENCES_DOCUMENT_OPTIONS, MainWindow().ActiveDocument() != nullptr);
  SetItemText(IDC_PREFERENCES_FAVORITES, FavoriteFolder());
  CheckButton(IDC_PREFERENCES_FOLD_MARKS, Language().Flag("File", "FoldNewDocument"));
  return true;
}

bool CPreferencesDialog::OnCommandId(int id) {
  // OK has no row in kSettingsCalls, so after Store it falls through to the base class.
  if (id == IDOK) Store();
  return OpenSettingsDialog(id) || CAppDialog::OnCommandId(id);
}

bool CPreferencesDialog::OpenSettingsDialog(int button) {
  const SettingsCall* call = std::ranges::find(kSettingsCalls, button, &SettingsCall::button);
  if (call == std::end(kSettingsCalls)) return false;
  // Window handles have only 32 significant bits, even in a 64-bit process, so the script's number
  // can hold one.
  const LONG owner = HandleToLong(handle());
  if (call->index) {
    Language().CallMethod(call->object, call->method, {*call->index, owner});
  } else {
    Language().CallMethod(call->object, call->method, {owner});
  }
  return true;
}

void CPreferencesDialog::Store() {
  for (const auto& [check_box, object] : kPanes) {
    const bool visible = IsButtonChecked(check_box);
    if (visible == checked_at_start_.contains(check_box)) continue;
    Language().CallMethod("Application", "SetState", {object, visible ? "Visible" : "Hided"});
  }
  const CString folder = GetItemText(IDC_PREFERENCES_FAVORITES);
  // Case does not count as a change: going from "C:\Texts" to "c:\texts" stores nothing. An empty
  // folder always passes, even if it was empty before. The setting is written before the
  // favourites are reset.
  if (folder.empty() || !folder.EqualsNoCase(FavoriteFolder())) {
    Language().SetValue("Application", "FavoriteFolder", folder);
    MainWindow().favorites().Reset();
  }
  Language().SetValue("File", "FoldNewDocument", IsButtonChecked(IDC_PREFERENCES_FOLD_MARKS));
  MainWindow().PostCommand(kCommandLayOut);
  MainWindow().UpdateStatusIndicators(kIndicatorIndent);
}
