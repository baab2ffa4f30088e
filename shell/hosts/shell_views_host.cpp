/*
 * Lets the text views use the main window and the language runtime through an interface, without
 * knowing the shell. Simple calls hand out a part of MainWindow() or forward to Language(). Others
 * carry an event in a view further, such as a page becoming active or the caret moving, to the
 * tree, the page history and the status bar.
 */
#include <vector>

#include "krel/system/res_string.h"
#include "resources/editor/string_ids.h"
#include "shell/commands.h"
#include "shell/dialogs/message_box.h"
#include "shell/dialogs/outline/new_page_dialog.h"
#include "shell/files/open_document.h"
#include "shell/hosts/shell_hosts.h"
#include "shell/main_window.h"
#include "views/text/text_window.h"

namespace {

class CShellViewsHost final : public CViewsHost {
  CWtxFrame& main_window() override { return MainWindow(); }
  CFont& text_font() override { return MainWindow().text_font(); }
  const PageColors& page_colors() override { return MainWindow().page_colors(); }
  CClipboard& clipboard() override { return MainWindow().clipboard(); }
  CFindParams& find_params() override { return MainWindow().find_params(); }

  // A window can be painted while the object files are being replaced, which must not end the program.
  float NumberSetting(std::string_view object, std::string_view member) override {
    // The object is looked up first; while it is missing the setting reads as 0, and TextSetting
    // gives an empty string in the same way.
    return Language().FindObject(object) ? Language().Number(object, member) : 0;
  }

  CString TextSetting(std::string_view object, std::string_view member) override {
    return Language().FindObject(object) ? Language().Text(object, member) : CString();
  }

  void SetTextSetting(std::string_view object, std::string_view member, std::string_view text) override {
    Language().SetValue(object, member, text);
  }

  void CallScript(std::string_view object, std::string_view method, std::initializer_list<int> arguments) override {
    // The vector is built from the range of ints, which turns each of them into a CValue.
    Language().CallMethod(object, method, std::vector<CValue>(arguments.begin(), arguments.end()));
  }

  CDocument* ActiveDocument() override { return MainWindow().ActiveDocument(); }
  CTextWindow* ActiveTextWindow() override { return MainWindow().ActiveTextWindow(); }
  // Changes only which document the list calls active; the display follows when PageActivated
  // calls ShowActiveDocument.
  void SetActiveDocument(CDocument& document) override { MainWindow().documents().set_active(&document); }

  void PageActivated(CPage& page) override {
    // The keys go to the text now, which must not lie hidden under the tree.
    MainWindow().tree().CancelPopUp();
    MainWindow().page_history().Push(page);
    MainWindow().ShowActiveDocument();
  }

  void ShowCaretPosition(std::string_view in_file, std::string_view in_page) override {
    // Comes before the panes are filled, because ShowStatus may have left the bar showing a help
    // or activity text.
    ShowEditingStatus();
    MainWindow().status_bar().pane(Pane::FilePosition).SetText(in_file);
    MainWindow().status_bar().pane(Pane::PagePosition).SetText(in_page);
  }

  void ShowEditingStatus() override { MainWindow().status_bar().SetMode(StatusMode::Editing); }
  void RefreshToolBar() override { MainWindow().tool_bar().RefreshButtons(); }
  void RepaintTree() override { MainWindow().tree().InvalidateAll(); }
  void ForgetPressedKeys() override { MainWindow().keys().Clear(); }

  bool RunNewPageDialog(CTextWindow& window, int page, TextRange range, std::string_view name) override {
    // Only IDOK counts as success; any other end of the dialog gives false.
    return CNewPageDialog(&MainWindow(), window, page, range, name).DoModal() == IDOK;
  }

  // Posted, so that the note comes once the view's current handler has returned.
  void PostCallingMacroNote() override { MainWindow().PostCommand(kCommandCallingMacroNote); }
  void ReportCopyFailure() override { CMessageBox(&MainWindow()).Error(CResString(IDS_TOO_MANY_PAGES)); }

  bool OpenFile(const CString& path) override { return OpenFileByName(path); }
};

}  // namespace

std::unique_ptr<CViewsHost> NewViewsHost() { return std::make_unique<CShellViewsHost>(); }
