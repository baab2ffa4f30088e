// Edits the settings of the text windows. Its buttons change the real settings, and Cancel takes all of that back.
#pragma once

#include "shell/dialogs/app_dialog.h"
#include "shell/dialogs/settings/settings_snapshot.h"

class CTextOptionsDialog final : public CAppDialog {
 public:
  explicit CTextOptionsDialog(CWindow* owner);

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;
  void OnDrawItem(CDrawItem& item) override;

  void ShowFontAndColors();
  void StoreControls();
  void Cancel();

  CSettingsSnapshot snapshot_{"Text"};
};
