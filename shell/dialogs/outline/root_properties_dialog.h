// "Root properties": the name and the text file of a root or, in an object file, the name of its object.
#pragma once

#include "shell/dialogs/app_dialog.h"

class CRoot;

class CRootPropertiesDialog final : public CAppDialog {
 public:
  CRootPropertiesDialog(CWindow* owner, CRoot& root);

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;

  int NameField() const;
  bool Store();

  CRoot& root_;
  bool is_object_;
};
