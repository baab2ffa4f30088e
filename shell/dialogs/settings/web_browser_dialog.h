// "WebBrowser": asks for the command that starts the web browser, after an address could not be opened.
#pragma once

#include "shell/dialogs/app_dialog.h"

class CWebBrowserDialog final : public CAppDialog {
 public:
  explicit CWebBrowserDialog(CWindow* owner);

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;

  void BrowseForProgram();
};
