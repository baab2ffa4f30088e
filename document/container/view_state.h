// One user's view of a document: a copy of the per-user fields of its header, roots and pages, and its own windows.
// A view always has one entry for each root of the document and one for each page of that root.
#pragma once

#include <vector>

#include "document/container/document_header.h"
#include "document/container/root_record.h"

using CPageViewState = PageUserFields;
using CWindowViewState = WindowFields;

struct CRootViewState : RootUserFields {
  std::vector<CPageViewState> pages;
  std::vector<CWindowViewState> windows;
};

struct CViewState : HeaderUserFields {
  std::vector<CRootViewState> roots;
};
