// The editor as a program. The class library's WinMain runs the application object at the end of this file.
#include "krel/windows/application.h"
#include "krel/windows/system.h"
#include "shell/command_line.h"
#include "shell/files/open_document.h"
#include "shell/main_window.h"

namespace {

// False when there is no running editor, or the request is too long for an atom.
bool HandOver(OpenRequest request) {
  HWND running = FindWindowA(kMainWindowClass, nullptr);
  if (!running) return false;

  // The other editor has a current folder of its own.
  request.path = CanonicalPath(request.path);
  const ATOM line = GlobalAddAtomA(request.ToCommandLine().c_str());
  if (line == 0) return false;
  const bool taken = SendMessageA(running, kMessageHandOver, 0, line) != 0;
  GlobalDeleteAtom(line);
  if (taken) SetForegroundWindow(GetLastActivePopup(running));
  return taken;
}

class CEditorApp final : public COleApplication {
 public:
  using COleApplication::COleApplication;

  int Run() override {
    const auto request = ParseOpenRequest(CSystem::startup().command_line);
    return request && HandOver(*request) ? 0 : COleApplication::Run();
  }

 private:
  bool TranslateDialogMessage(MSG& message) override {
    for (const SearchDialog kind : {SearchDialog::Find, SearchDialog::Replace}) {
      const CDialog* dialog = MainWindow().search_dialog(kind);
      if (dialog && IsDialogMessageA(dialog->handle(), &message)) return true;
    }
    return false;
  }

  void AfterMessage() override { MainWindow().DoWaitingWork(); }
};

CMainWindow editor_window;
CEditorApp editor(&editor_window);

}  // namespace
