// One tab for each open document, in the order of their names. The selected one is the active document's.
#pragma once

#include "shell/document_list.h"
#include "shell/panes/tab_header.h"

class CDocumentTabs final : public CTabHeader {
 public:
  using CTabHeader::CTabHeader;

  // After a document was opened, closed or renamed.
  void Rebuild();
  void SelectActiveDocument();
  int DocumentOfTab(int tab) const { return tabs().GetValue(tab); }

 private:
  bool OnSelect(int index, bool by_user) override;
  LRESULT OnMessage(const CWindowMessage& message) override;
  LRESULT OnCommand(const CWindowMessage& message) override;

  void ShowMenu(int x);

  int menu_document_ = kNoDocument;  // the one whose tab the popup menu was opened on
};
