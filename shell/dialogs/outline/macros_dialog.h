// "Macros": has the user choose one of a document's macro pages, with a preview of its text.
#pragma once

#include "shell/dialogs/app_dialog.h"

class CDocument;
class CPage;

class CMacrosDialog final : public CAppDialog {
 public:
  CMacrosDialog(CWindow* owner, const CDocument& document);

  // Null for Cancel, and when there was none to choose.
  const CPage* Run() { return DoModal() == IDOK ? selected_ : nullptr; }

 private:
  bool OnInitDialog() override;
  bool OnNotifyCode(int code, int id, HWND control) override;

  void ShowSelected();

  const CDocument& document_;
  const CPage* selected_ = nullptr;
};
