// "Shortcuts map": the methods of the loaded object files, and the pages of the open documents that have a shortcut. A
// double click changes the shortcut of a line at once; OK and Cancel both just close the map.
#pragma once

#include <vector>

#include "shell/dialogs/app_dialog.h"

class CPage;
class CPageRecord;

class CShortcutsDialog final : public CAppDialog {
 public:
  explicit CShortcutsDialog(CWindow* owner);

 private:
  bool OnInitDialog() override;
  bool OnNotifyCode(int code, int id, HWND control) override;

  void FillMethods();
  void FillPages();
  bool ChangeShortcut(CPageRecord& page);

  // One for each line of the two lists.
  std::vector<CPageRecord*> methods_;
  std::vector<CPage*> pages_;
};
