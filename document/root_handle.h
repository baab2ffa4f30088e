// Lookups in a root's pages and windows, and the deletion of pages.
// A handle is a value as cheap as a reference, and is valid as long as its root.
#pragma once

#include <optional>
#include <string_view>

#include "document/container/page_record.h"
#include "document/page_handle.h"
#include "document/text/byte_scan.h"

class CPage;
class CRoot;
class CTextWindow;

enum class SearchParents : bool { No, Yes };

class CRootHandle {
 public:
  explicit CRootHandle(CRoot& root) : root_(root) {}

  // The root's main window; null while the document is not shown.
  CTextWindow* GetTextWindow() const;
  // The first window record that was opened on the page. When searching the parents there always is one, as long as the
  // root has a window: the main window takes the pages that no other claims.
  std::optional<int> GetWindowIndexOfPage(int page, SearchParents search) const;
  // The icon of a window's frame: 0 a document, 1 an object document, 2 + the shown page's kind for a further window.
  int PageImage(int window) const;

  std::optional<int> FindPageByTitle(std::string_view title, MatchCase match_case) const;
  // Looks in the whole document.
  CPage* FindMacroPage(std::string_view name) const;
  // Whether a direct sub-page is not a link page.
  bool HasPlainChild(int page) const;
  // The first page of the indexes [from, end) that is no link page, stepping over the sub-trees of those that are.
  std::optional<int> NextPlainPage(int from, int end) const;
  // The descendants, less the link pages and theirs.
  int CountVisibleDescendants(int page) const;

  // All of these close the windows that were opened on a deleted page, and mark the page that lost it as modified.
  DeleteResult DeletePage(int page, Ask ask) const;
  // Returns the number of descendants that the page had.
  int DeleteSubPages(int page) const;
  // Deletes a range of the page's text with the sub-pages in it. There is a question only when it has some.
  DeleteResult DeleteSelectedPages(int page, TextRange range, Ask ask) const;

 private:
  CRoot& root_;
};
