// What can be asked of a document as a whole, or done with it.
// A handle is a value as cheap as a reference, and is valid as long as its document.
#pragma once

#include <string_view>

class CDocument;
class CPage;

class CDocumentHandle {
 public:
  explicit CDocumentHandle(CDocument& document) : document_(document) {}

  // Offers to save what is modified. True when the document is gone, and the handle with it.
  bool Close() const;
  // Asks first. The document may be left without a root.
  bool RemoveRoot(int root) const;

  void SetModified(bool modified) const;
  // Whether the document or any of its pages is modified.
  bool NeedsSaving() const;
  void RefreshCaption() const;

  // The first macro page of that name, by NamesMatch; null when there is none.
  CPage* FindMacroPage(std::string_view name) const;
  // Whether a macro may have that name; `page` is the one to get it, or null when that is yet to be made.
  bool IsMacroNameUnique(std::string_view name, const CPage* page) const;
  // Works out anew what every page calls.
  void UpdateMacroStates() const;
  // Gives every calling page the text of its macro or variable. The first step of saving.
  void PropagateAllMacros() const;

 private:
  CDocument& document_;
};
