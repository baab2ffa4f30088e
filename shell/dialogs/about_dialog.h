// Shows the program's version, and leads to the introduction of the user's guide.
#pragma once

#include "shell/dialogs/app_dialog.h"

class CAboutDialog final : public CAppDialog {
 public:
  explicit CAboutDialog(CWindow* owner);

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;
};
