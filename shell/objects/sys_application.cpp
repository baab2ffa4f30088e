// The system object Application.
#include <utility>

#include "krel/core/file_name.h"
#include "krel/core/file_replacement.h"
#include "krel/system/system_services.h"
#include "krel/windows/application.h"
#include "shell/dialogs/about_dialog.h"
#include "shell/dialogs/message_box.h"
#include "shell/dialogs/settings/configuration_dialog.h"
#include "shell/dialogs/settings/preferences_dialog.h"
#include "shell/dialogs/settings/remembered_answers_dialogs.h"
#include "shell/dialogs/settings/shortcuts_dialog.h"
#include "shell/dialogs/settings/web_browser_dialog.h"
#include "shell/objects/editor_object.h"
#include "shell/objects/editor_state.h"

namespace {

// The address is one argument, whatever it holds.
CString BrowserArgument(std::string_view address) {
  CString argument;
  for (const char c : address) argument += c == '"' ? "%22" : std::string_view(&c, 1);
  return address.find_first_of(" \t") == std::string_view::npos ? argument : '"' + argument + '"';
}

bool Browse(const CString& address) {
  const CString browser = Language().Text("Application", "WebBrowser");
  if (browser.empty()) return CSystemServices::OpenThroughShell(MainWindow().handle(), address);
  const auto started = Language().CallMethod("Application", "Execute", {browser + ' ' + BrowserArgument(address)});
  return started && started->number() != 0;
}

// The names go round, so that a batch file that is still running is not written over at once.
int NextBatchNumber() {
  constexpr int kFirstNumber = 32;
  static int next = kFirstNumber;
  return std::exchange(next, next == 0 ? kFirstNumber : next - 1);
}

class CSysApplication final : public CEditorObject {
 public:
  using CEditorObject::CEditorObject;

  void Quit() { MainWindow().PostMessage(WM_CLOSE); }
  void SetState() { SetEditorState(TextArgument(0), GetArgument(1)); }
  void Object() { CConfigurationDialog(&MainWindow()).DoModal(); }
  void Options() { CPreferencesDialog(&MainWindow()).DoModal(); }
  void About() { CAboutDialog(&MainWindow()).DoModal(); }
  void GetCurrentDirectory() { SetStringResult(CSystemServices::GetCurrentDirectory()); }
  void GetPath() { SetStringResult(ProgramFolder()); }

  void Message() {
    if (TextArgument(0).empty()) return;
    const CString caption = TextArgument(1).empty() ? "Message" : TextArgument(1);
    CMessageBox(&MainWindow()).Show(TextArgument(0), caption, MB_OK);
  }

  void Execute() {
    if (!TextArgument(0).empty()) SetNumberResult(CSystemServices::Execute(TextArgument(0)));
  }

  void Activate() {
    if (!TextArgument(0).empty()) CSystemServices::ActivateWindowByTitle(TextArgument(0));
  }

  void SetCurrentDirectory() {
    if (!TextArgument(0).empty()) CSystemServices::SetCurrentDirectory(TextArgument(0));
  }

  void BatchExecute() {
    constexpr int kNamesToTry = 4;
    if (TextArgument(0).empty() || !GetArgument(1).is_text()) return;
    const int number = NextBatchNumber();
    for (int i = 1; i <= kNamesToTry; ++i) {
      const CString path = CSystemServices::GetCurrentDirectory() + CString::Format("$$qvb%02d%d.BAT", number, i);
      if (!WriteWholeFile(path, TextArgument(1))) continue;
      CSystemServices::OpenThroughShell(MainWindow().handle(), path);
      return;
    }
  }

  void Help() {
    const CString& file = TextArgument(0);
    if (file.empty()) return;
    const CString path = PathOf(file).empty() ? ProgramFolder() + file : file;
    const UINT command = GetArgument(1).is_number() ? HELP_CONTEXT : HELP_CONTENTS;
    WinHelpA(MainWindow().handle(), path.c_str(), command, IntegerArgument(1));
  }

  void WebBrowse() {
    const CString address = TextArgument(0);
    if (address.empty()) return;
    while (!Browse(address)) {
      if (CWebBrowserDialog(&MainWindow()).DoModal() != IDOK) return;
    }
  }

  void FunctionIndex() {
    switch (ApplicationFunction{IntegerArgument(0)}) {
      case ApplicationFunction::Shortcuts:
        SetNumberResult(CShortcutsDialog(&GetWindowArgument(1)).DoModal());
        break;
      case ApplicationFunction::Confirmations:
        SetNumberResult(CConfirmationsDialog(&GetWindowArgument(1)).DoModal());
        break;
      case ApplicationFunction::HelpNotes:
        SetNumberResult(CHelpNotesDialog(&GetWindowArgument(1)).DoModal());
        break;
    }
  }

  void TileWindowsHorizontaly() {
    if (HasDocument()) MainWindow().work_area().TileHorizontally();
  }

  void TileWindowsVerticaly() {
    if (HasDocument()) MainWindow().work_area().TileVertically();
  }
};

const BuiltIn kApplicationMethods[] = {
    {"Quit", 1, &CSysApplication::Quit},
    {"Object", 2, &CSysApplication::Object},
    {"Message", 3, &CSysApplication::Message},
    {"SetState", 4, &CSysApplication::SetState},
    {"Options", 5, &CSysApplication::Options},
    {"Execute", 6, &CSysApplication::Execute},
    {"Activate", 7, &CSysApplication::Activate},
    {"SetCurrentDirectory", 8, &CSysApplication::SetCurrentDirectory},
    {"GetCurrentDirectory", 9, &CSysApplication::GetCurrentDirectory},
    {"BatchExecute", 10, &CSysApplication::BatchExecute},
    {"Help", 11, &CSysApplication::Help},
    {"About", 12, &CSysApplication::About},
    {"GetPath", 14, &CSysApplication::GetPath},
    {"WebBrowse", 15, &CSysApplication::WebBrowse},
    {"FunctionIndex", 16, &CSysApplication::FunctionIndex},
    {"TileWindowsHorizontaly", 17, &CSysApplication::TileWindowsHorizontaly, HasDocument},
    {"TileWindowsVerticaly", 18, &CSysApplication::TileWindowsVerticaly, HasDocument},
};

}  // namespace

std::unique_ptr<CSysObject> NewSysApplication() { return std::make_unique<CSysApplication>(kApplicationMethods); }
