// Tells what went wrong in a script, and where. It needs no setting, so it can be shown while object files load.
#pragma once

#include "language/script_error.h"
#include "shell/dialogs/app_dialog.h"

class CScriptErrorDialog final : public CAppDialog {
 public:
  CScriptErrorDialog(CWindow* owner, ScriptError error);

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;

  ScriptError error_;
};
