// The operations of a text window that change which page is shown, or make and dissolve pages at its caret.
//
// Every page has one window that shows it: the one opened on the page, or else on its nearest ancestor that has one.
#pragma once

#include <optional>
#include <string_view>

#include "document/root.h"

class CTextWindow;

class CPageOps {
 public:
  explicit CPageOps(CTextWindow& window) : window_(window) {}

  // Shows a page of this root in the window that it belongs to, and activates that. A link page leads on to the page
  // behind it. Returns that window; this one when a link leads nowhere.
  CTextWindow& GoToPage(int page);
  void ShowParentPage();
  // `line` counts from 1 in what is written to a file for the page, its sub-pages included.
  void GoToLine(int page, int line);
  // Searches on with the host's find parameters, then shows and selects the hit: in this root, and in all that the
  // scope takes in. The hit may be in another window, which is then the active one.
  bool SelectHit();
  bool FindNext();

  // A further window on this root, not yet activated; null when the work area is full.
  CTextWindow* OpenPageInFrame(int page);
  // Gives the shown page a window of its own, and goes to its parent in this one.
  bool CanOpenNewView() const;
  void OpenNewView();

  // Makes a sub-page of a range of the parent's text. Nothing, after telling the user, when the root is full.
  std::optional<int> CreatePage(int parent, TextRange range, std::string_view title);
  // Takes that back: the text is its parent's again.
  void DeleteLastCreatedPage();
  // Has the user name a page that is made of a range of the parent's text. Null when none was made.
  CPage* AskForNewPage(int parent, TextRange range, std::string_view name);
  // Has the user name a new, empty page at an offset of the parent, then shows it and offers to load its file.
  void CreateEmptyPage(int parent, int offset, std::string_view name = {});
  // Puts a page that calls the macro of this title at the caret: in the place of the selection, or in front of it when
  // the caret is at its start.
  bool CreatePageFromBlock(const CString& macro_title);
  // Merges the shown page into its parent.
  bool CanDissolvePage() const;
  void DissolvePage();

  // As those of CRootText, with the window's tab size and the Real tabs option, and marking the page as modified.
  bool IndentBlock(int page, TextRange range);
  bool UnindentBlock(int page, TextRange range);

 private:
  bool SelectHitInDocument();
  bool MarkIfChanged(int page, bool changed);
  IndentStyle CurrentIndentStyle() const;

  CTextWindow& window_;
  int last_page_ = kNoPage;  // that CreatePage made; holds as long as no other page has come or gone
};
