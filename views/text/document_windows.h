// What is done to all the text windows of a document or root at once.
#pragma once

#include "document/document.h"

class CTextWindow;

// Walks the open text windows of a document, root by root:
//   for (bool more = list.First(); more; more = list.Next()) Use(list.current());
class CWindowsList {
 public:
  explicit CWindowsList(const CDocument& document) : document_(document) {}

  bool First();
  bool Next();
  CTextWindow& current() const;

 private:
  const CDocument& document_;
  int root_ = 0;
  int view_ = -1;
};

// Shows the frames whose records say that they are visible, without activating them.
void ShowWindows(const CDocument& document);
void HideWindows(const CDocument& document);
// For a change that shows in the text without being one of it: the colours of its language or of its tags.
void InvalidateWindows(const CDocument& document);

// CPageOps::GoToPage for a page of any root. Null when that root has no window.
CTextWindow* GoToPage(const CPage& page);

// Destroys the frames of a root or document that is about to go.
void DiscardWindows(const CRoot& root);
void DiscardWindows(const CDocument& document);

// For the notifications of CDocumentHost.
void NotifyPageRenamed(const CPage& page);
void NotifyPageReloaded(const CPage& page);
