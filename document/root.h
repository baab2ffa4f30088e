// A root of an open document: one text, the tree of pages over it, and its window records. Its name is the title of its
// first page. Plain edits go to text(); whatever adds or removes pages goes through the operations here and in the
// handle, which keep line counts, macro states, windows and the tree in step.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "document/container/root_record.h"
#include "document/page.h"
#include "document/page_view.h"
#include "document/root_handle.h"
#include "document/text/root_text.h"
#include "krel/core/string.h"

class CDocument;
class CFoldSyntax;

// A page that is yet to be made over text that is already there.
struct PageDraft {
  TextRange range;
  PageFields fields;  // the line count is worked out
};

enum class UpdateResult {
  Updated,
  PartlyUpdated,  // a change that the pages cannot keep, as one of a computed text, is left in the file alone
  StructureChanged,
  Failed,
};

class CRoot final : public CRootRecord {
 public:
  explicit CRoot(CDocument& document);

  CDocument& document() const;
  CRootHandle handle() const { return CRootHandle(const_cast<CRoot&>(*this)); }
  CRootText& text() { return text_; }
  const CRootText& text() const { return text_; }
  CPage& page(int index) const { return static_cast<CPage&>(CRootRecord::page(index)); }
  CPageView& view(int index) const { return static_cast<CPageView&>(CRootRecord::view(index)); }
  const CString& name() const { return page(0).title; }

  // Appends a window record. The root's first one is entered in every user view, minimised.
  CPageView& CreateWindow(int opened_page, int shown_page);

  // The last page that starts at or before the offset; page 0 when none does.
  int PageAtOffset(int offset) const;
  std::optional<int> FirstConstructor() const;
  // Counts the page's lines anew. True when the stored count was wrong.
  bool RepairLineCount(int page);

  // False, after telling the user, when the root cannot take that many more pages.
  bool HasRoomForPages(int count) const;
  // A plain page by the current user.
  PageDraft DraftPage(TextRange range, std::string_view title) const;
  // Enters sub-pages of `parent`, given in pre-order, whose markers and texts are in place. There must be room.
  void InsertPages(int parent, std::span<const PageDraft> pages);
  // Makes a modified sub-page of a range of the parent's text, less a line end that ends the range. In an object it is
  // a member function. Returns its index; nothing, after telling the user, when the root is full.
  std::optional<int> CreateSubPage(int parent, TextRange range, std::string_view title);
  // The reverse: the page's text and sub-pages become its parent's, and its marker goes. Marks nothing as modified.
  void DissolvePage(int page);

  // Whether the document has its sub-pages written between fold lines.
  bool IsFolded() const;
  bool WritesFoldLines(int page) const override;
  // Of the text file that the page is written to; nothing when its language has no fold prefix.
  std::optional<CFoldSyntax> FoldSyntax(int page) const;
  // Turns the fold marks in a page that has a linked file and no sub-pages into sub-pages. False when it made none.
  bool ExplodeFoldMarks(int page);
  // Takes the page's linked file back into the pages that it was written from. The user is told of a refusal.
  UpdateResult UpdateFromFile(int page);

  // The untitled text of a document that was never saved.
  bool marked_new = false;

 private:
  friend class COutlineChange;
  friend class CPageView;

  void OnDeletingPages(int first, int count) override;

  CRootText text_;
  int open_changes_ = 0;  // the living COutlineChange objects
};
