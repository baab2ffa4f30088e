// All that a file says about a document, as plain values. A document's records are made from them only once they have
// passed every check.
#pragma once

#include <vector>

#include "document/container/document_header.h"
#include "document/container/root_record.h"
#include "document/container/view_state.h"

struct RootContents {
  RootFields fields;
  std::vector<PageFields> pages;
  std::vector<TextRange> ranges;  // one for each page
  std::vector<WindowFields> windows;
};

struct ContainerContents {
  CDocumentHeader header;
  std::vector<RootContents> roots;
  std::vector<CViewState> view_states;
};

// Whether every root has pages, and these form a tree inside its text.
bool HasSoundPages(const ContainerContents& contents);

// Brings the indexes and positions that say how the document was last shown into range. The pages must be sound.
void RepairShownState(ContainerContents& contents);
