// Asks for the name and the folder of a new favorite.
#pragma once

#include "shell/dialogs/app_dialog.h"

class CAddFavoriteDialog final : public CAppDialog {
 public:
  // `shortcut` is the path to propose, and after OK that of the file to create.
  CAddFavoriteDialog(CWindow& owner, CString& shortcut);

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;

  void MoveToMouse();
  void CreateIn();
  void Accept(const CString& path);

  CString& shortcut_;
};
