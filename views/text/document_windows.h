// What is done to all the text windows of a document or root at once.
#pragma once

#include <vector>

#include "document/document.h"

class CTextWindow;

// The text windows that are open at one moment, root by root, for a range-based loop.
class CWindowsList {
 public:
  explicit CWindowsList(const CDocument& document);
  explicit CWindowsList(const CRoot& root) { Add(root); }

  auto begin() const { return windows_.begin(); }
  auto end() const { return windows_.end(); }

 private:
  void Add(const CRoot& root);

  std::vector<CTextWindow*> windows_;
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
