#include "krel/windows/application.h"

#include <algorithm>

#include "krel/core/assertion.h"
#include "krel/core/file_name.h"

namespace {

constexpr std::string_view kBlanks = " \t";

CApplication* current_application = nullptr;

void ShowReport(const AssertionReport& report) {
  CSystem::ReportAssertion(report.module, report.line, report.circumstance);
}

CString ProgramFile() {
  CString path;
  int length = 0;
  // The system tells of a path that was cut only by filling the buffer.
  while (length == path.GetLength()) {
    path.Resize(length + MAX_PATH);
    length = static_cast<int>(GetModuleFileNameA(CSystem::instance(), path.data(), path.GetLength()));
  }
  path.Resize(length);
  return path;
}

}  // namespace

CApplication::CApplication(CWindow* main_window, std::string_view name) : main_window_(main_window), name_(name) {
  SetDefaultAssertionReporter(ShowReport);
  current_application = this;
}

CApplication::~CApplication() {
  current_application = nullptr;
  CSystem::CheckNoWindowIsLeft();
}

CApplication* CApplication::current() { return current_application; }

int CApplication::Run() {
  InitInstance();
  const int code = MessageLoop();
  ExitInstance();
  return code;
}

void CApplication::InitInstance() {
  ParseCommandLine(CSystem::startup().command_line);
  module_file_ = ProgramFile();
  module_folder_ = PathOf(module_file_);
  // A window that never came to be gets no WM_DESTROY, and nothing else would end the loop.
  if (main_window_ && !main_window_->Create()) PostQuitMessage(0);
}

int CApplication::MessageLoop() {
  if (!main_window_) return 0;
  MSG message = {};
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (!PreTranslateMessage(message)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    AfterMessage();
  }
  return static_cast<int>(message.wParam);
}

void CApplication::ExitInstance() { arguments_.clear(); }

bool CApplication::PreTranslateMessage(MSG& message) {
  return TranslateDialogMessage(message) || PreTranslateHook(message) || TranslateAccelerators(message);
}

bool CApplication::TranslateDialogMessage(MSG& /*message*/) { return false; }

bool CApplication::PreTranslateHook(MSG& /*message*/) { return false; }

bool CApplication::TranslateAccelerators(MSG& message) { return CSystem::TranslateAccelerators(message); }

void CApplication::ParseCommandLine(std::string_view line) {
  if (std::ranges::count(line, '"') % 2 != 0) line.remove_prefix(line.find('"') + 1);
  std::vector<CString> arguments;
  size_t start = line.find_first_not_of(kBlanks);
  while (start != std::string_view::npos && std::ssize(arguments) < kMaxArguments) {
    const size_t end = line.find_first_of(kBlanks, start);
    arguments.emplace_back(line.substr(start, end - start));
    start = line.find_first_not_of(kBlanks, end);
  }
  arguments_ = std::move(arguments);
}

COleApplication::COleApplication(CWindow* main_window, std::string_view name)
    : CApplication(main_window, name), ole_initialized_(Assert(SUCCEEDED(OleInitialize(nullptr)), "oleapp")) {}

COleApplication::~COleApplication() {
  if (ole_initialized_) OleUninitialize();
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous_instance, LPSTR command_line, int show_command) {
  CSystem::startup() = {instance, previous_instance, command_line, show_command};
  return current_application ? current_application->Run() : 0;
}
