// A document's pages as the tree shows them: a collapsed page hides its sub-pages, and link pages do not appear at all.
#pragma once

#include "document/document.h"
#include "krel/core/string.h"

// These take -1, or any other index that names nothing, for "none", and answer 0, false, null or kNoPage for it.
CRoot* RootByIndex(const CDocument& document, int root);
int VisibleDescendantCount(const CDocument& document, PagePlace place);
bool PageHasChildren(const CDocument& document, PagePlace place);
const CString* PageTitle(const CDocument& document, PagePlace place);
bool IsWalkablePage(const CDocument& document, PagePlace place);
int ParentPage(const CDocument& document, PagePlace place);

struct WalkedPage {
  PagePlace place;
  int depth = 0;           // 0 for the page that the walk began on
  bool last_child = true;  // no sibling is shown after it
};

// Meets every shown page of a sub-tree once, in the order of the tree's lines. It takes time in proportion to the pages
// and no stack, however deep they nest.
class CTreeWalker {
 public:
  explicit CTreeWalker(const CDocument& document) : document_(document) {}
  virtual ~CTreeWalker() = default;

  // Returns the number of pages that the sub-tree shows when nothing is collapsed; 0 when there is no such page.
  int Visit(PagePlace start);

 protected:
  // A page whose sub-pages follow.
  virtual void Enter(const WalkedPage& page) { VisitLeaf(page); }
  // A page that is collapsed, or has no sub-page to show.
  virtual void VisitLeaf(const WalkedPage& /*page*/) {}

 private:
  const CDocument& document_;
};
