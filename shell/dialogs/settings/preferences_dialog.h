// Shows and hides the panes, sets the favorites folder and the fold marks of new documents, and leads to the other
// settings dialogs.
#pragma once

#include <set>

#include "shell/dialogs/app_dialog.h"

class CPreferencesDialog final : public CAppDialog {
 public:
  explicit CPreferencesDialog(CWindow* owner);

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;

  // False for a control that leads to no dialog.
  bool OpenSettingsDialog(int button);
  void Store();

  std::set<int> checked_at_start_;  // of the panes' check boxes
};
