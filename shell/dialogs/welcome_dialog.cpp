#include "shell/dialogs/welcome_dialog.h"

#include "resources/editor/dialogs/welcome_ids.h"
#include "shell/editor_registry.h"

namespace {

constexpr char kSwitchedOff[] = "NoWelcome";

}  // namespace

CWelcomeDialog::CWelcomeDialog(CWindow* owner) : CAppDialog(owner, IDD_WELCOME) {}

bool CWelcomeDialog::IsWanted() { return ReadEditorValue(kOptionsKey, kSwitchedOff).empty(); }

bool CWelcomeDialog::OnInitDialog() {
  CheckButton(IDC_WELCOME_SHOW_AGAIN);
  return true;
}

bool CWelcomeDialog::OnCommandId(int id) {
  if (id == IDOK && !IsButtonChecked(IDC_WELCOME_SHOW_AGAIN)) {
    SetRegistryString(OpenEditorKey(kOptionsKey), kSwitchedOff, "true");
  }
  return CAppDialog::OnCommandId(id);
}
