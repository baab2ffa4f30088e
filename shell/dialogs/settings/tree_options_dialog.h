// "Tree options": the fonts, colours and icons of the tree. A font or colour is a setting as soon as it is chosen, and
// reaches the tree with Apply or OK. Cancel takes everything back.
#pragma once

#include "shell/dialogs/app_dialog.h"
#include "shell/dialogs/settings/settings_snapshot.h"

class CTreeOptionsDialog final : public CAppDialog {
 public:
  explicit CTreeOptionsDialog(CWindow* owner);

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;
  void OnDrawItem(CDrawItem& item) override;

  void ShowFonts();
  void Apply();

  CSettingsSnapshot snapshot_{"Tree"};
};
