#include "shell/panes/document_tabs.h"

#include "krel/system/res_string.h"
#include "krel/windows/menu.h"
#include "resources/editor/string_ids.h"
#include "shell/files/save_document.h"
#include "shell/main_window.h"

namespace {

// In the order of their texts, from IDS_TAB_SELECT on.
enum MenuCommand { kSelect = 1, kSave, kClose, kNew, kOpen, kFavorites };

}  // namespace

void CDocumentTabs::Rebuild() {
  const CDocumentList& documents = MainWindow().documents();
  Clear();
  for (int index = 0; index < documents.count(); ++index) SetValue(AppendTab(documents[index].ShortName()), index);
  SelectActiveDocument();
}

void CDocumentTabs::SelectActiveDocument() {
  const int active = MainWindow().documents().IndexOf(MainWindow().ActiveDocument());
  for (int tab = 0; tab < tabs().Count(); ++tab) {
    if (DocumentOfTab(tab) == active) Select(tab);
  }
}

bool CDocumentTabs::OnSelect(int index, bool by_user) {
  CMainWindow& main = MainWindow();
  if (by_user && &main.documents()[DocumentOfTab(index)] != main.ActiveDocument()) {
    main.ActivateDocument(DocumentOfTab(index), kCurrent, kCurrent, true);
  }
  return true;
}

LRESULT CDocumentTabs::OnMessage(const CWindowMessage& message) {
  if (message.message == WM_RBUTTONUP) ShowMenu(message.point().x);
  return CTabHeader::OnMessage(message);
}

LRESULT CDocumentTabs::OnCommand(const CWindowMessage& message) {
  CMainWindow& main = MainWindow();
  main.tree().EndRename(Accept::Yes);
  const bool on_document = main.documents().Has(menu_document_);
  switch (message.wparam) {
    case kSelect:
      if (on_document) main.ActivateDocument(menu_document_);
      break;
    case kSave:
      if (on_document) SaveDocument(main.documents()[menu_document_]);
      break;
    case kClose:
      if (on_document) main.documents()[menu_document_].handle().Close();
      break;
    case kNew:
      Language().CallMethod("File", "New");
      break;
    case kOpen:
      Language().CallMethod("File", "BrowseOpen");
      break;
    case kFavorites:
      Language().CallMethod("File", "Favorites");
      break;
    default:
      break;
  }
  return 0;
}

void CDocumentTabs::ShowMenu(int x) {
  const int tab = HitTest(x);
  menu_document_ = tab == kNoTab ? kNoDocument : DocumentOfTab(tab);
  const auto [first, last] = tab == kNoTab ? std::pair{kNew, kFavorites} : std::pair{kSelect, kClose};
  CMenu menu;
  for (int command = first; command <= last; ++command) {
    menu.AppendItem(CResString(IDS_TAB_SELECT + command - kSelect), command);
  }
  menu.TrackPopup(*this, TPM_RIGHTBUTTON);
}
