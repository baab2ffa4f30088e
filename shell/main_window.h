// The editor's one main window, and the way to everything that exists once per run: the open documents, the bars and
// panes, the menus, the keys, the text font. Its commands are in commands.h; opening and saving are in files/.
//
// Everything here may be used from the moment the first script runs until the last destructor script has run.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "document/document.h"
#include "document/text/text_search.h"
#include "krel/dialogs/dialog.h"
#include "krel/windows/window_set.h"
#include "language/language.h"
#include "shell/command_line.h"
#include "shell/document_list.h"
#include "shell/favorites/favorites.h"
#include "shell/main_menus.h"
#include "shell/page_history.h"
#include "shell/panes/main_client.h"
#include "shell/panes/panes.h"
#include "shell/print/print_settings.h"
#include "shell/shortcuts.h"
#include "views/fonts.h"
#include "views/page_colors.h"
#include "views/text/text_frame.h"

class CClipboard;
class CIntroWindow;
class CTextWindow;
class CTimer;
struct ShellHosts;

constexpr char kMainWindowClass[] = "Quillvane_MainWindowClass";
// From a second start; lParam is a global atom with a command line. The answer is 1 when that names a file.
constexpr UINT kMessageHandOver = WM_USER + 1;

// The flags of UpdateStatusIndicators.
constexpr int kIndicatorInsert = 0x04;
constexpr int kIndicatorIndent = 0x08;
constexpr int kIndicatorPageKind = 0x20;
constexpr int kIndicatorTextFile = 0x40;

enum class SearchDialog { Find, Replace };

class CMainWindow final : public CWtxFrame {
 public:
  CMainWindow();
  ~CMainWindow() override;

  CDocumentList& documents() { return documents_; }
  CPanes& panes() { return *panes_; }
  CStatusBar& status_bar() { return panes_->status_bar(); }
  CToolBar& tool_bar() { return panes_->tool_bar(); }
  CTreeWindow& tree() { return panes_->tree_pane().tree(); }
  CMainClient& work_area() const { return static_cast<CMainClient&>(*client()); }
  CMainMenus& menus() { return menus_; }
  CShortcutKeys& keys() { return keys_; }
  CPageHistory& page_history() { return page_history_; }
  CFindParams& find_params() { return find_params_; }
  CPrintSettings& print_settings() { return print_settings_; }
  CFavorites& favorites() { return favorites_; }
  CClipboard& clipboard() { return *clipboard_; }
  // Replaced by ApplyOptions and ApplyTextOptions.
  CFixedFont& text_font();
  const PageColors& page_colors() const { return page_colors_; }
  const CString& user_name() const { return user_name_; }
  // False until the documents of the command line, or of the last run, are open.
  bool started() const { return started_; }
  bool frame_active() const { return frame_active_; }

  // Each is null when there is none.
  CDocument* ActiveDocument() const { return documents_.active(); }
  CPageView* ActivePageView() const;
  CPage* ActivePage() const;
  CTextWindow* ActiveTextWindow() const;

  // With kNoDocument, none is active afterwards.
  void ActivateDocument(int document, int root = kCurrent, int view = kCurrent, bool restore = false);
  // Shows the page in the window that it belongs to. kNoDocument stands for the active one.
  void GoToPage(int document, PagePlace place);

  // "New1", "New2" and so on, for documents and roots alike.
  CString NextNewName();
  void NewDocument(std::string_view name);
  // Takes the document into the list, gives it its windows and activates it. `state` is for its current window.
  CDocument& ShowDocument(std::unique_ptr<CDocument> document, FrameState state = FrameState::AsRecorded);
  // Makes the frames and text windows of all the root's window records.
  void OpenWindows(CRoot& root, FrameState state = FrameState::AsRecorded);
  // Asks nothing: CDocumentHandle::Close does, and then calls this.
  void CloseDocument(CDocument& document);
  // For work on a document that runs scripts. A document that they close goes only when the editor is idle again.
  void KeepDocumentsDuring(const std::function<void()>& work);
  bool keeps_documents() const { return keeps_documents_; }
  // Has the title, the tabs and the bars follow the active document and page, or the lack of one.
  void ShowActiveDocument();
  // The caption of the document's current frame and, if it is the active one, the main title. Null stands for none.
  void UpdateTitle(const CDocument* document);

  // These take changed settings into use: all of them, those of the text windows, or the colours of pages.
  void ApplyOptions();
  void ApplyTextOptions();
  void LoadColors();
  void UpdateStatusIndicators(int indicators);
  void ShowModified(bool modified);
  // Writes the status bar's message pane and paints it at once, so that it shows during a long operation. The empty
  // text takes the message away, as EndStatus does.
  void ShowStatus(std::string_view text);
  // Takes the message away again.
  void EndStatus();

  // The modeless dialog of that kind, or null. The window keeps one until it has been destroyed.
  CDialog* search_dialog(SearchDialog kind) const { return search_dialogs_[static_cast<int>(kind)].get(); }
  void OpenSearchDialog(SearchDialog kind, std::unique_ptr<CDialog> dialog);
  // The owner for a question that may arise anywhere: the modal dialog that is running, or else this window.
  CWindow* DialogOwner();

  void SendCommand(int command, LPARAM argument = 0) { SendMessage(WM_COMMAND, command, argument); }
  void PostCommand(int command, LPARAM argument = 0) { PostMessage(WM_COMMAND, command, argument); }

  // For what comes from outside at any moment: it waits until no start-up, command, drag or dialog is under way.
  void WhenIdle(std::function<void()> work);
  // For the application's own message loop, between two messages.
  void DoWaitingWork();

  void Show() override;
  const char* GetClassName() const override { return kMainWindowClass; }

 private:
  static constexpr int kLineCountTimerId = 7;

  // Start and end
  void FillWindowClass(WNDCLASSA& window_class) override;
  LRESULT OnCreate(const CWindowMessage& message) override;
  void InitScroller() override;
  LRESULT OnClose(const CWindowMessage& message) override;
  LRESULT OnDestroy(const CWindowMessage& message) override;
  void OnChildDestroyed(CWindow& child) override;
  static void StoreMissingDefaults();
  void LoadSettings();
  void ProcessCommandLine(const OpenRequest& request);
  LRESULT OnHandOver(ATOM command_line);
  void ShowIntro();
  void EndIntro();
  void Welcome();
  // False when the user keeps one open.
  bool CloseAllDocuments();
  void EndScripts();

  // Commands and messages
  LRESULT OnCommand(const CWindowMessage& message) override;
  LRESULT OnMessage(const CWindowMessage& message) override;
  LRESULT OnSize(const CWindowMessage& message) override;
  // Both are false for a command that is not theirs.
  bool RunDocumentCommand(int command, LPARAM argument);
  bool RunWindowCommand(int command, LPARAM argument);
  void TakeNoteOf(const CWindowMessage& message);
  void PassFocusOn();
  void OnTimer(int id);
  void OnDropFiles(HDROP drop);
  void LayOut();
  void CheckLinkedFilesSoon();
  void ShowEditingModes(int indicators, SwitchGroup switch_group);
  bool IsModalDialogRunning() const { return !IsWindowEnabled(handle()); }

  std::unique_ptr<ShellHosts> hosts_;
  std::unique_ptr<CLanguage> language_;  // null before the start and after the end, when messages get the default
  std::unique_ptr<CPanes> panes_;
  std::unique_ptr<CClipboard> clipboard_;
  std::unique_ptr<CFixedFont> text_font_;
  std::unique_ptr<CIntroWindow> intro_;
  std::unique_ptr<CTimer> line_count_timer_;
  std::array<std::unique_ptr<CDialog>, 2> search_dialogs_;  // by SearchDialog

  CDocumentList documents_;
  CMainMenus menus_;
  CShortcutKeys keys_;
  CPageHistory page_history_{documents_};
  CFindParams find_params_;
  CPrintSettings print_settings_;
  CFavorites favorites_{*this};
  PageColors page_colors_;
  std::deque<std::function<void()>> waiting_work_;

  CString user_name_;
  CString last_title_;
  int new_name_counter_ = 1;
  bool started_ = false;
  bool frame_active_ = true;
  bool keeps_documents_ = false;
  bool opened_by_command_line_ = false;  // the list of open documents is then not stored for the next run
  bool linked_file_check_due_ = false;   // waiting or running
};

// The one main window, which must exist.
CMainWindow& MainWindow();

// Shows the text and ends the program with exit code 1.
[[noreturn]] void RaiseError(std::string_view text);
