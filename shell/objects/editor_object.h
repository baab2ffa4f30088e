// What the system objects share: arguments that name a window or a page, and methods that are one command.
#pragma once

#include <memory>

#include "language/sys_object.h"
#include "shell/main_window.h"
#include "shell/objects/function_index.h"
#include "views/text/text_window.h"

// What most methods act on; null when there is none.
inline CTextWindow* ActiveWindow() { return MainWindow().ActiveTextWindow(); }

class CEditorObject : public CSysObject {
 public:
  explicit CEditorObject(std::span<const BuiltIn> methods) : CSysObject(methods) {}

  template <int kCommand>
  void SendToMainWindow() {
    MainWindow().SendCommand(kCommand);
  }
  template <int kCommand>
  void SendToTextWindow() {
    SendTextCommand(kCommand);
  }
  template <void (CTextEditor::*kEdit)()>
  void Edit() {
    if (ActiveWindow()) (ActiveWindow()->editor().*kEdit)();
  }

 protected:
  // The main window, unless the argument is the handle of another of the program's windows.
  CWindow& GetWindowArgument(int index) const;
  // Null unless the argument is the position of a page of the active document.
  CPage* GetPageArgument(int index) const;
  void SetPositionResult(PagePlace place);

  // 0 without an active text window.
  static LRESULT SendTextCommand(int command, LPARAM argument = 0);

 private:
  // Beyond 256 roots a float rounds positions. The one that a script was given last still finds its own page.
  static inline PagePlace last_position_;
};

// Availabilities that several tables use.
inline bool HasDocument() { return MainWindow().ActiveDocument() != nullptr; }
inline bool HasTextWindow() { return ActiveWindow() != nullptr; }

std::unique_ptr<CSysObject> NewSysApplication();
std::unique_ptr<CSysObject> NewSysBlock();
std::unique_ptr<CSysObject> NewSysColor();
std::unique_ptr<CSysObject> NewSysFile();
std::unique_ptr<CSysObject> NewSysMainMenu();
std::unique_ptr<CSysObject> NewSysPage();
std::unique_ptr<CSysObject> NewSysPopupMenu();
std::unique_ptr<CSysObject> NewSysPrint();
std::unique_ptr<CSysObject> NewSysStatusBar();
std::unique_ptr<CSysObject> NewSysText();
std::unique_ptr<CSysObject> NewSysToolBar();
std::unique_ptr<CSysObject> NewSysTree();
