// "Change shortcut key": OK gives a page, of a document or of a loaded object file, another shortcut.
#pragma once

#include "shell/dialogs/app_dialog.h"
#include "shell/dialogs/shortcut_field.h"

class CPageRecord;

class CChangeShortcutDialog final : public CAppDialog {
 public:
  CChangeShortcutDialog(CWindow* owner, CPageRecord& page);

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;

  CPageRecord& page_;
  CShortcutField field_;
};
