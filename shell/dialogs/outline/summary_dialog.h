// "Summary": shows the file, dates and counts of a document, and edits its title, subject, author and keywords.
#pragma once

#include "shell/dialogs/app_dialog.h"

class CDocument;

class CSummaryDialog final : public CAppDialog {
 public:
  CSummaryDialog(CWindow* owner, CDocument& document);

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;

  void ShowCounts();

  CDocument& document_;
};
