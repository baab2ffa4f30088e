// The main window's life: what it builds at the start, and how it ends.
#include "shell/main_window.h"

#include <algorithm>
#include <utility>

#include "krel/core/file_name.h"
#include "krel/system/res_string.h"
#include "krel/system/timer.h"
#include "krel/windows/application.h"
#include "krel/windows/system.h"
#include "resources/editor/picture_ids.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/message_box.h"
#include "shell/dialogs/welcome_dialog.h"
#include "shell/editor_registry.h"
#include "shell/files/last_documents.h"
#include "shell/files/open_document.h"
#include "shell/hosts/shell_hosts.h"
#include "shell/intro_window.h"
#include "shell/window_placement.h"
#include "views/text/clipboard.h"
#include "views/text/text_window.h"

namespace {

constexpr int kLineCountMilliseconds = 10 * 60 * 1000;
constexpr char kReadMe[] = "readme.qv";

CMainWindow* the_main_window = nullptr;

bool IsWindowsNewEnough() {
  constexpr int kOldestVersion = 0x0332;  // 3.50
  const WORD version = LOWORD(GetVersion());
  return LOBYTE(version) * 256 + HIBYTE(version) >= kOldestVersion;
}

// Without a list of object files there would be no menu and no key.
bool CheckInstallation(const CWindow& owner) {
  if (OpenEditorKey(kObjectsKey).is_open()) return true;
  if (CMessageBox(&owner).AskYesNo(CResString(IDS_ASK_REINSTALL)) == Answer::Yes) {
    // This editor ends at once, so the installer is to be the window in front; but the shell may start it through
    // another process, and tells no process id to allow it to. The user has just answered, so this one may allow any.
    AllowSetForegroundWindow(ASFW_ANY);
    // Windows wants an installer to have an administrator's rights, and only the shell can ask for those.
    ShellExecuteA(nullptr, nullptr, (ProgramFolder() + "SETUP.EXE").c_str(), "UpdateRegistry", nullptr, SW_SHOWNORMAL);
  }
  return false;
}

// In a document, a semicolon ends a user's name.
CString ReadUserName() {
  std::string name = ReadEditorValue(kInformationsKey, "User").str();
  std::ranges::replace(name, ';', '_');
  return name;
}

bool StartsMinimized() {
  const int command = CSystem::startup().show_command;
  return command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE;
}

}  // namespace

CMainWindow& MainWindow() { return *the_main_window; }

void RaiseError(std::string_view text) {
  HWND owner = HandleOf(the_main_window);
  // The box dispatches messages, which a program in this state must not act on.
  CSystem::AbandonWindows();
  MessageBeep(MB_OK);
  MessageBoxA(owner, CString(text).c_str(), "Quillvane internal error", MB_OK);
  CSystem::Exit(1);
}

CMainWindow::CMainWindow() : CWtxFrame("."), menus_(*this) {
  creation().style |= WS_CLIPCHILDREN;
  creation().extended_style = WS_EX_ACCEPTFILES;
  the_main_window = this;
}

CMainWindow::~CMainWindow() = default;

void CMainWindow::FillWindowClass(WNDCLASSA& window_class) {
  CWtxFrame::FillWindowClass(window_class);
  // The panes cover all of the client area.
  RemoveBackground(window_class);
  window_class.hIcon = LoadIconA(CSystem::instance(), MAKEINTRESOURCEA(IDI_QUILLVANE));
}

LRESULT CMainWindow::OnCreate(const CWindowMessage& message) {
  if (!IsWindowsNewEnough() || !CheckInstallation(*this)) return -1;
  user_name_ = ReadUserName();
  if (!StartsMinimized()) ShowIntro();

  hosts_ = std::make_unique<ShellHosts>();
  panes_ = std::make_unique<CPanes>(*this, *hosts_->tool_bar);
  clipboard_ = std::make_unique<CClipboard>(*this);
  menus_.CreateBar();
  if (!CreateClient(std::make_unique<CMainClient>(*this))) return -1;

  language_ = std::make_unique<CLanguage>(*hosts_->language);
  for (const CString& path : StartupObjectFiles()) {
    if (!language_->LoadModule(path)) language_->ReportLoadError(path);
    StoreMissingDefaults();  // the scripts of the next file may need them
  }
  language_->ReportMissingSystemObjects();
  LoadSettings();

  panes_->CreateWindows();
  menus_.ShowBar(language_->ValueIs("MainMenu", "State", "Visible"));
  line_count_timer_ = std::make_unique<CTimer>(this, kLineCountMilliseconds, kLineCountTimerId);
  return CWtxFrame::OnCreate(message);
}

void CMainWindow::Show() { ShowAtStoredPlace(*this); }

// The step of Create that follows Show.
void CMainWindow::InitScroller() {
  CWtxFrame::InitScroller();
  ShowEditingModes(kIndicatorInsert | kIndicatorIndent, SwitchGroup::No);
  if (const auto request = ParseOpenRequest(CSystem::startup().command_line)) {
    ProcessCommandLine(*request);
  } else {
    ReopenLastDocuments();
  }
  EndStatus();
  started_ = true;
}

void CMainWindow::ProcessCommandLine(const OpenRequest& request) {
  opened_by_command_line_ = true;
  if (!request.source_file) {
    OpenAndCheckLinkedFiles(request.path);
  } else if (OpenLinkedTextFile(request.path) && request.line) {
    if (CTextWindow* window = ActiveTextWindow()) window->page_ops().GoToLine(window->shown_page(), *request.line);
  }
}

LRESULT CMainWindow::OnHandOver(ATOM command_line) {
  constexpr int kAtomSize = 256;
  CString line(kAtomSize, '\0');
  line.Resize(static_cast<int>(GlobalGetAtomNameA(command_line, line.data(), kAtomSize)));
  const auto request = ParseOpenRequest(line);
  if (!request) return 0;
  if (IsIconic()) ShowWindow(SW_RESTORE);
  WhenIdle([this, request] { ProcessCommandLine(*request); });
  return 1;
}

void CMainWindow::ShowIntro() {
  if (intro_) return;
  intro_ = std::make_unique<CIntroWindow>(*this);
  if (intro_->Create()) intro_->Update();
}

void CMainWindow::EndIntro() {
  if (intro_ && intro_->handle()) intro_->Destroy();
  intro_.reset();
}

void CMainWindow::Welcome() {
  if (!CWelcomeDialog::IsWanted()) return;
  CWelcomeDialog(this).DoModal();
  const auto is_read_me = [](const auto& document) { return EqualsNoCase(document->file_name(), kReadMe); };
  if (std::ranges::none_of(documents_, is_read_me)) OpenFileByName(ProgramFolder() + kReadMe);
}

LRESULT CMainWindow::OnClose(const CWindowMessage& message) {
  // Whatever has opened the dialog still needs its document. Without the runtime, the window is ending already.
  if (IsModalDialogRunning() || !language_) return 0;
  // A script that shows a menu would come back to nothing.
  if (language_->IsScriptRunning()) {
    EndMenu();
    WhenIdle([this] { PostMessage(WM_CLOSE); });
    return 0;
  }
  tree().EndRename(Accept::Yes);
  if (!opened_by_command_line_) StoreLastDocuments(documents_);
  if (!CloseAllDocuments()) return 0;
  if (Language().FindObject("Application")) StorePlace(*this);
  EndScripts();
  return CWtxFrame::OnClose(message);
}

// The destructors of the object files may ask or tell the user something, which is to happen while the window is still
// there. They run with the window in its last state, in which it takes no command.
void CMainWindow::EndScripts() {
  for (const auto& dialog : search_dialogs_) {
    if (dialog) dialog->Destroy();
  }
  language_.reset();
}

bool CMainWindow::CloseAllDocuments() {
  const CFrozenWorkArea frozen(work_area());
  while (!documents_.empty()) {
    CDocument& last = documents_[documents_.count() - 1];
    if (last.root_count() == 0) {
      CloseDocument(last);
      continue;
    }
    // The question, and a Save As after it, are about the document that the work area shows.
    if (last.handle().NeedsSaving()) ActivateDocument(documents_.count() - 1);
    if (!last.handle().Close()) return false;
  }
  return true;
}

LRESULT CMainWindow::OnDestroy(const CWindowMessage& message) {
  line_count_timer_.reset();
  EndIntro();
  EndScripts();
  waiting_work_.clear();
  menus_.DestroyBar();
  return CWtxFrame::OnDestroy(message);
}

void CMainWindow::OnChildDestroyed(CWindow& child) {
  for (auto& dialog : search_dialogs_) {
    // It is usually one of its own handlers that has destroyed it, so the object stays until that has returned.
    if (dialog.get() == &child) WhenIdle([finished = std::shared_ptr(std::move(dialog))] {});
  }
  CWtxFrame::OnChildDestroyed(child);
}

void CMainWindow::OpenSearchDialog(SearchDialog kind, std::unique_ptr<CDialog> dialog) {
  if (!language_) return;  // a destructor has asked for it, and it would outlive the editor
  auto& slot = search_dialogs_[static_cast<int>(kind)];
  if (slot) slot->Destroy();
  slot = std::move(dialog);
  if (!slot->Create()) slot.reset();
}

CWindow* CMainWindow::DialogOwner() {
  CWindow* dialog = IsModalDialogRunning() ? CSystem::FindObject(GetLastActivePopup(handle())) : nullptr;
  return dialog ? dialog : this;
}
