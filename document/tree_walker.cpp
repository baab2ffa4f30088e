/*
 * Walks a sub-tree in the order of the tree's lines, with a list of pending pages instead of
 * recursion, and answers small questions about single pages and roots. The helpers check the index
 * or place before they use it, as Visit does. Visit finds siblings and children from where
 * sub-trees end, and reports each page through Enter or VisitLeaf.
 */
#include "document/tree_walker.h"

#include <vector>

CRoot* RootByIndex(const CDocument& document, int root) {
  return root >= 0 && root < document.root_count() ? &document.root(root) : nullptr;
}

int VisibleDescendantCount(const CDocument& document, PagePlace place) {
  return document.HasPage(place) ? document.root(place.root).handle().CountVisibleDescendants(place.page) : 0;
}

bool PageHasChildren(const CDocument& document, PagePlace place) {
  return document.HasPage(place) && document.root(place.root).handle().HasPlainChild(place.page);
}

const CString* PageTitle(const CDocument& document, PagePlace place) {
  return document.HasPage(place) ? &document.page(place).title : nullptr;
}

bool IsWalkablePage(const CDocument& document, PagePlace place) {
  return document.HasPage(place) && !document.page(place).handle().IsLinkPage();
}

int ParentPage(const CDocument& document, PagePlace place) {
  return document.HasPage(place) ? document.root(place.root).ParentOf(place.page) : kNoPage;
}

int CTreeWalker::Visit(PagePlace start) {
  if (!document_.HasPage(start)) return 0;
  const CRoot& root = document_.root(start.root);

  // A page to visit, and where the sub-tree that holds it and its siblings ends.
  struct Pending {
    int page;
    int siblings_end;
    int depth;
  };
  // The siblings' range ends with the start's own sub-tree, so the walk never reaches the start's
  // siblings.
  std::vector<Pending> pending{{start.page, root.SubtreeEnd(start.page), 0}};
  while (!pending.empty()) {
    const auto [page, siblings_end, depth] = pending.back();
    pending.pop_back();
    const int end = root.SubtreeEnd(page);
    const auto sibling = root.handle().NextPlainPage(end, siblings_end);
    // Goes in before the child: the last one in comes out first, so the page's whole sub-tree is
    // met before its sibling.
    if (sibling) pending.push_back({*sibling, siblings_end, depth});

    const WalkedPage walked{{start.root, page}, depth, !sibling};
    const auto child = root.handle().NextPlainPage(page + 1, end);
    if (child && !root.page(page).IsCollapsed()) {
      pending.push_back({*child, end, depth + 1});
      Enter(walked);
    } else {
      VisitLeaf(walked);
    }
  }
  // Not a count of the pages met above: those that a collapsed page kept out are included, and the
  // 1 is the start itself.
  return VisibleDescendantCount(document_, start) + 1;
}
