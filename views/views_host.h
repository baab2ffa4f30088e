// Everything that the text and tree windows need from the program around them: settings and scripts, the bars, the
// dialogs, and the knowledge of which document is the active one.
#pragma once

#include <initializer_list>
#include <string_view>

#include "document/container/page_record.h"
#include "krel/core/string.h"
#include "views/page_colors.h"

class CClipboard;
class CDocument;
class CFont;
class CPage;
class CTextWindow;
class CWtxFrame;
struct CFindParams;

class CViewsHost {
 public:
  virtual ~CViewsHost() = default;

  // The window whose client area holds the text frames. They send it their WM_KEYDOWN and WM_KEYUP, and take an answer
  // other than 0 to mean that a shortcut used the key.
  virtual CWtxFrame& main_window() = 0;
  // Of fixed pitch. After replacing it, call ApplyOptions on every text window.
  virtual CFont& text_font() = 0;
  virtual const PageColors& page_colors() = 0;
  virtual CClipboard& clipboard() = 0;
  virtual CFindParams& find_params() = 0;

  // The settings of the system objects, such as ("Text", "TabSize").
  virtual float NumberSetting(std::string_view object, std::string_view member) = 0;
  virtual CString TextSetting(std::string_view object, std::string_view member) = 0;
  virtual void SetTextSetting(std::string_view object, std::string_view member, std::string_view text) = 0;
  int IntegerSetting(std::string_view object, std::string_view member);
  bool IsOn(std::string_view object, std::string_view member) { return NumberSetting(object, member) != 0; }
  // Runs a script method, if there is one; the arguments are in the order in which the script sees them. A script can
  // do anything, even close the calling window.
  virtual void CallScript(std::string_view object, std::string_view method, std::initializer_list<int> arguments) = 0;

  // Either may be null.
  virtual CDocument* ActiveDocument() = 0;
  virtual CTextWindow* ActiveTextWindow() = 0;
  // Only records it: a text frame of the document is being activated, and goes on to call PageActivated.
  virtual void SetActiveDocument(CDocument& document) = 0;
  // The page is now the one that the active text window shows. The tree selects it, the page history takes it, and the
  // main title, the document tabs, the status bar's modified, indent, kind and file panes and the tool bar follow.
  virtual void PageActivated(CPage& page) = 0;

  // The texts of the status bar's first two panes, whose group comes to the front.
  virtual void ShowCaretPosition(std::string_view in_file, std::string_view in_page) = 0;
  // Brings the status bar's editing group back when a message has taken its place.
  virtual void ShowEditingStatus() = 0;
  // Which commands are available may have changed.
  virtual void RefreshToolBar() = 0;
  // Page titles have changed.
  virtual void RepaintTree() = 0;
  // The focus has left the text windows or the tree, so keys that are down now will be released unseen.
  virtual void ForgetPressedKeys() = 0;

  // Runs the dialog that makes a page of that range of `page`, through the window's CPageOps::CreatePage. True for OK.
  virtual bool RunNewPageDialog(CTextWindow& window, int page, TextRange range, std::string_view name) = 0;
  // Explains, once the current command is over, that the page just made calls a macro.
  virtual void PostCallingMacroNote() = 0;
  // "Too many pages selected".
  virtual void ReportCopyFailure() = 0;
  // Opens a document or a text file that was dropped on a window. False, after telling the user, when it could not.
  virtual bool OpenFile(const CString& path) = 0;
};

// The host must be set before the first view is made, and outlive the last one.
void SetViewsHost(CViewsHost* host);
CViewsHost& views_host();
