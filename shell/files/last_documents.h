// The documents that were open when the editor was last closed.
#pragma once

#include <string_view>

#include "krel/core/string.h"
#include "shell/files/open_document.h"

class CDocumentList;

// One value of the list in the registry, such as "C:\Work\Plan.qv, MAXIMIZED".
struct LastDocument {
  // The state follows the last comma. Without a comma, all of it is the path.
  static LastDocument Parse(std::string_view entry);

  CString path;
  WindowState state = WindowState::Stored;
};

// The active document comes last, so that it is the active one again.
void StoreLastDocuments(const CDocumentList& documents);
void ReopenLastDocuments();
