/*
 * Loads the state of the panes, the favorites folder and the fold flag into controls, and writes
 * them back only on OK. The check boxes that were set at the start are noted, so that storing
 * touches just the panes whose box has changed. The other buttons call functions of the language's
 * objects and pass this dialog along as the window they belong to.
 */
#include "shell/dialogs/settings/preferences_dialog.h"

#include "resources/editor/dialogs/preferences_ids.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "shell/objects/function_index.h"

namespace {

// Loading and storing both walk this table, so a row added here is covered both ways.
constexpr struct {
  int check_box;
  const char* object;
} kPanes[] = {
    {IDC_PREFERENCES_MAIN_MENU, "MainMenu"},
    {IDC_PREFERENCES_TREE, "Tree"},
    {IDC_PREFERENCES_TOOL_BAR, "ToolBar"},
    {IDC_PREFERENCES_STATUS_BAR, "StatusBar"},
};

CString FavoriteFolder() { return Language().Value("Application", "FavoriteFolder", ""); }

}  // namespace

CPreferencesDialog::CPreferencesDialog(CWindow* owner) : CAppDialog(owner, IDD_PREFERENCES) {}

bool CPreferencesDialog::OnInitDialog() {
  for (const auto& [check_box, object] : kPanes) {
    // A skipped box stays out of the set too, so absence from the set means that the pane was not
    // visible at the start.
    if (!Language().ValueIs(object, "State", "Visible")) continue;
    CheckButton(check_box);
    checked_at_start_.insert(check_box);
  }
  EnableItem(IDC_PREFERENCES_DOCUMENT_OPTIONS, MainWindow().ActiveDocument() != nullptr);
  SetItemText(IDC_PREFERENCES_FAVORITES, FavoriteFolder());
  CheckButton(IDC_PREFERENCES_FOLD_MARKS, Language().Flag("File", "FoldNewDocument"));
  return true;
}

bool CPreferencesDialog::OnCommandId(int id) {
  // Comes before the base class handles OK, while the controls can still be read.
  if (id == IDOK) Store();
  return OpenSettingsDialog(id) || CAppDialog::OnCommandId(id);
}

bool CPreferencesDialog::OpenSettingsDialog(int button) {
  // The parameter is generic because the type of the function differs from object to object. The
  // result is true so that each case can return the call directly.
  const auto call = [this](std::string_view object, auto function) {
    CallDialogFunction(object, function, *this);
    return true;
  };
  switch (button) {
    case IDC_PREFERENCES_TEXT_OPTIONS:
      return call("Text", TextFunction::Options);
    case IDC_PREFERENCES_SYNTAX:
      return call("Text", TextFunction::SyntaxOptions);
    case IDC_PREFERENCES_TREE_OPTIONS:
      return call("Tree", TreeFunction::Options);
    case IDC_PREFERENCES_SHORTCUTS:
      return call("Application", ApplicationFunction::Shortcuts);
    case IDC_PREFERENCES_CONFIRMATIONS:
      return call("Application", ApplicationFunction::Confirmations);
    case IDC_PREFERENCES_NOTES:
      return call("Application", ApplicationFunction::HelpNotes);
    case IDC_PREFERENCES_DOCUMENT_OPTIONS:
      Language().CallMethod("File", "Options", {WindowValue(*this)});
      return true;
    case IDC_PREFERENCES_PRINTING:
      Language().CallMethod("Print", "Configure", {WindowValue(*this)});
      return true;
    default:
      return false;
  }
}

void CPreferencesDialog::Store() {
  for (const auto& [check_box, object] : kPanes) {
    const bool visible = IsButtonChecked(check_box);
    // A box that was checked and still is gives true on both sides and is skipped; one that was
    // cleared gives false and true, and its pane is hidden.
    if (visible == checked_at_start_.contains(check_box)) continue;
    Language().CallMethod("Application", "SetState", {object, visible ? "Visible" : "Hided"});
  }
  const CString folder = GetItemText(IDC_PREFERENCES_FAVORITES);
  // A folder that differs only in case, such as "C:\Fav" and "c:\fav", is not stored again. An
  // empty one is stored in any case, and the favorites are reset.
  if (folder.empty() || !folder.EqualsNoCase(FavoriteFolder())) {
    Language().SetValue("Application", "FavoriteFolder", folder);
    MainWindow().favorites().Reset();
  }
  Language().SetValue("File", "FoldNewDocument", IsButtonChecked(IDC_PREFERENCES_FOLD_MARKS));
  // Posted rather than called, so that the layout waits until this handler is done.
  MainWindow().PostCommand(kCommandLayOut);
  MainWindow().UpdateStatusIndicators(kIndicatorIndent);
}
