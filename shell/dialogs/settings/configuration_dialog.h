// Lists the loaded object files, and loads, removes and opens them. That takes effect at once; OK also makes the list
// the one that the next start loads.
#pragma once

#include "shell/dialogs/app_dialog.h"

class COModule;

class CConfigurationDialog final : public CAppDialog {
 public:
  explicit CConfigurationDialog(CWindow* owner);

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;
  bool OnNotifyCode(int code, int id, HWND control) override;

  int SelectedIndex() const;
  // Null when no file is loaded.
  COModule* SelectedFile() const;
  void ShowFiles(int selected);
  void ShowSelectedFile();

  void Load();
  void Remove();
  bool Edit();
};
