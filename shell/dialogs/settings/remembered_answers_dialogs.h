// The two dialogs that show and change the answers which notes and confirmations remember (see message_dialog.h).
#pragma once

#include "shell/dialogs/app_dialog.h"

// "Confirmations": whether each question is asked, or always answered with Yes or with No.
class CConfirmationsDialog final : public CAppDialog {
 public:
  explicit CConfirmationsDialog(CWindow* owner);

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;

  void Store();
};

// "Contextual help notes": whether each note is shown.
class CHelpNotesDialog final : public CAppDialog {
 public:
  explicit CHelpNotesDialog(CWindow* owner);

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;

  void Store();
};
