/*
 * Tells the tool bar which commands are available, and posts its commands through the menus, so
 * that a script runs after the current message and not inside the tool bar's handler.
 */
#include "language/method.h"
#include "shell/hosts/shell_hosts.h"
#include "shell/main_window.h"
#include "shell/objects/script_menu.h"

namespace {

class CShellToolBarHost final : public CToolBarHost {
  bool IsCommandAvailable(std::string_view command) override {
    // While the tree is popped up, every command counts as unavailable.
    if (MainWindow().tree().popped_up()) return false;
    const CMethod* method = FindCommandMethod(command);
    return method && method->IsAvailable();
  }

  void PostCommand(std::string_view command) override { MainWindow().menus().PostScript(command); }
  void ShowHelpText(std::string_view text) override { MainWindow().ShowStatus(text); }
  bool IsFrameActive() override { return MainWindow().frame_active(); }
};

}  // namespace

std::unique_ptr<CToolBarHost> NewToolBarHost() { return std::make_unique<CShellToolBarHost>(); }
