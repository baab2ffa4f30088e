// "Document options": the object file that is loaded with a document, and whether its text files get fold marks.
#pragma once

#include "shell/dialogs/app_dialog.h"

class CDocument;

class CDocumentOptionsDialog final : public CAppDialog {
 public:
  CDocumentOptionsDialog(CWindow* owner, CDocument& document);

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;

  void BrowseForConfiguration();
  void Store();

  CDocument& document_;
};
