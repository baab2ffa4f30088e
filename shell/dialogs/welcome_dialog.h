// Greets the user after the intro window, at every start until it is switched off.
#pragma once

#include "shell/dialogs/app_dialog.h"

class CWelcomeDialog final : public CAppDialog {
 public:
  explicit CWelcomeDialog(CWindow* owner);

  static bool IsWanted();

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;
};
