// The application object. A program defines one, as a global, after its main window; the library's WinMain runs it.
#pragma once

#include <string_view>
#include <vector>

#include "krel/core/string.h"
#include "krel/system/system_services.h"
#include "krel/windows/system.h"
#include "krel/windows/window.h"

class CApplication : public CSystemServices {
 public:
  static constexpr int kMaxArguments = 128;

  explicit CApplication(CWindow* main_window, std::string_view name = {});
  CApplication(const CApplication&) = delete;
  CApplication& operator=(const CApplication&) = delete;
  virtual ~CApplication();

  // Null when the program has none.
  static CApplication* current();

  // InitInstance, MessageLoop and ExitInstance; returns the exit code.
  virtual int Run();
  // Splits the command line, finds the program's file, and creates the main window.
  virtual void InitInstance();
  virtual int MessageLoop();
  virtual void ExitInstance();
  // Offers a message to the three filters below, in their order. True when one has taken it.
  virtual bool PreTranslateMessage(MSG& message);

  // Splits at blanks and tabs, also between quotes. With an odd number of quotes it starts behind the first.
  void ParseCommandLine(std::string_view line);

  CWindow* main_window() const { return main_window_; }
  const CString& name() const { return name_; }
  const std::vector<CString>& arguments() const { return arguments_; }
  const CString& module_file() const { return module_file_; }
  // Ends in a backslash.
  const CString& module_folder() const { return module_folder_; }

 protected:
  virtual bool TranslateDialogMessage(MSG& message);
  virtual bool PreTranslateHook(MSG& message);
  virtual bool TranslateAccelerators(MSG& message);
  // Called by MessageLoop alone, so no handler, dialog or other loop is running.
  virtual void AfterMessage() {}

 private:
  CWindow* main_window_;
  CString name_;
  std::vector<CString> arguments_;
  CString module_file_;
  CString module_folder_;
};

// The module folder of the one application, which must exist.
inline const CString& ProgramFolder() { return CApplication::current()->module_folder(); }

// An application that keeps OLE initialised for as long as it lives.
class COleApplication : public CApplication {
 public:
  explicit COleApplication(CWindow* main_window, std::string_view name = {});
  ~COleApplication() override;

 private:
  bool ole_initialized_;
};

// An application that is its own main window.
template <typename Application>
class CWindowAndApplication : public CWindow, public Application {
 public:
  explicit CWindowAndApplication(std::string_view title) : CWindow(nullptr, title), Application(this, title) {}
};

using CApplicationWindow = CWindowAndApplication<CApplication>;
using COleApplicationWindow = CWindowAndApplication<COleApplication>;
