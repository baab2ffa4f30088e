// "Roots": lists the roots of a document, and adds, deletes and edits them. Every change takes effect at once.
#pragma once

#include "shell/dialogs/app_dialog.h"

class CDocument;
class CRoot;

class CRootsDialog final : public CAppDialog {
 public:
  CRootsDialog(CWindow* owner, CDocument& document);

  // Deleting the last root ends the dialog, and the document is closed before this returns.
  int DoModal() override;

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;
  bool OnNotifyCode(int code, int id, HWND control) override;

  void FillList(int selected_root);
  void AddFromFile();
  void ShowAdded(const CRoot& root);
  void EditSelected();
  void DeleteSelected();

  CDocument& document_;
};
