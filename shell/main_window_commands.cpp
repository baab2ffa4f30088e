// The commands of the main window; see commands.h.
#include "krel/core/file_name.h"
#include "krel/windows/application.h"
#include "resources/editor/string_ids.h"
#include "shell/commands.h"
#include "shell/dialogs/message_dialog.h"
#include "shell/dialogs/outline/page_properties_dialog.h"
#include "shell/dialogs/outline/roots_dialog.h"
#include "shell/dialogs/outline/summary_dialog.h"
#include "shell/files/open_document.h"
#include "shell/files/recent_files.h"
#include "shell/files/save_document.h"
#include "shell/main_window.h"
#include "shell/objects/window_menu.h"

namespace {

// A file name without a folder is looked for in the program's folder, while one that has a path is
// used as it stands. The help itself is opened by the Help method of the language's Application
// object, which gets the file and the topic.
void OpenHelpFile(int topic) {
  CString file = Language().Text("Application", "HelpFile");
  if (PathOf(file).empty()) file = ProgramFolder() + file;
  Language().CallMethod("Application", "Help", {file, topic});
}

}  // namespace

LRESULT CMainWindow::OnCommand(const CWindowMessage& message) {
  // Commands can arrive before the language exists or after it has gone, and the handlers below
  // read settings through it.
  if (!language_) return 0;
  // The whole wParam is compared, including the notification code in its high word. A menu choice
  // has 0 there, but a standard accelerator has 1, which would turn id 100 into 65636.
  const int command = static_cast<int>(message.wparam);
  if (command >= kCommandFirstWindow && command <= kCommandLastWindow) {
    ActivateWindowMenuItem(command);
  } else if (command >= kCommandRecentFilesSeparator && command <= kCommandLastRecentFile) {
    OpenHistoryItem(command);
  } else if (command >= kCommandFirstFavorite && command <= kCommandLastFavorite) {
    favorites_.OpenItem(command);
  } else if (!RunDocumentCommand(command, message.lparam) && !RunWindowCommand(command, message.lparam)) {
    menus_.OnItemChosen(command);
  }
  return 0;
}

// True means that the command belongs here, not that it did anything. Save without an active
// document still returns true, so OnCommand does not offer it to the menus.
bool CMainWindow::RunDocumentCommand(int command, LPARAM argument) {
  CDocument* document = ActiveDocument();
  switch (command) {
    case kCommandNewDocument:
      NewDocument(NextNewName());
      // NewDocument has to come first, because it activates the document and so has the tree show
      // it. The generated name is only a proposal that the user can type over.
      tree().BeginRename({0, 0});
      return true;
    case kCommandOpen:
      BrowseOpen(argument != 0 ? FileKind::Text : FileKind::Document);
      return true;
    case kCommandClose:
      if (document) document->handle().Close();
      return true;
    case kCommandSave:
      // The low byte of the argument is the save mode, so SendCommand without an argument saves
      // with mode 0.
      if (document) SaveDocument(*document, SaveMode{LOBYTE(argument)});
      return true;
    case kCommandRoots:
      if (document) CRootsDialog(this, *document).DoModal();
      return true;
    case kCommandSummary:
      if (document) CSummaryDialog(this, *document).DoModal();
      return true;
    case kCommandPageProperties:
      if (CPage* page = ActivePage()) CPagePropertiesDialog(this, *page).DoModal();
      return true;
    case kCommandAddFavorite:
      // A document without a file name has nothing that a favorite could open later.
      if (document && !document->file_name().empty()) favorites_.Add(document->full_name());
      return true;
    case kCommandJumpToPage:
      // The command carries no target itself. The jump is fetched from the keys, and without one
      // nothing happens.
      if (const auto jump = keys_.TakePageJump()) GoToPage(jump->document, jump->place);
      return true;
    default:
      return false;
  }
}

bool CMainWindow::RunWindowCommand(int command, LPARAM argument) {
  switch (command) {
    case kCommandHelp:
      OpenHelpFile(static_cast<int>(argument));
      return true;
    case kCommandCallingMacroNote:
      ShowNote(DialogOwner(), IDS_NOTE_CALLING_MACRO);
      return true;
    case kCommandChoosePage:
      tree().PopUp(TreeMode::Detail);
      return true;
    case kCommandQuit:
      // This takes the same way as the window's close box, so OnClose handles both.
      SendMessage(WM_CLOSE);
      return true;
    case kCommandShowIntro:
      ShowIntro();
      return true;
    case kCommandOrganizeFavorites:
      favorites_.Organize();
      return true;
    case kCommandRefreshFavorites:
      favorites_.Refresh();
      return true;
    case kCommandRunPendingScript:
      // Neither a menu nor a button takes the focus from a title that is being typed, which a save must not miss.
      tree().EndRename(Accept::Yes);
      // The script that showed the menu may have gone on to a dialog, which counts on its document.
      if (IsModalDialogRunning()) {
        // The main window is disabled while the dialog runs. When it is enabled again, TakeNoteOf
        // posts a message so that this work gets its turn.
        WhenIdle([this] { menus_.RunPendingScript(); });
      } else {
        menus_.RunPendingScript();
      }
      return true;
    case kCommandLayOut:
      LayOut();
      return true;
    case kCommandClearKeys:
      // WM_SETFOCUS posts this command, since a key released while another window had the focus
      // sends no WM_KEYUP here.
      keys_.Clear();
      return true;
    case kCommandFreezeWorkArea:
      work_area().Freeze();
      return true;
    case kCommandThawWorkArea:
      work_area().Thaw();
      return true;
    default:
      return false;
  }
}
