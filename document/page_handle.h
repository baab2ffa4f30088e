// What can be asked of a page, or done with it, that takes the rest of its document or the disk into account.
// A handle is a value as cheap as a reference, and is valid as long as its page.
#pragma once

#include <string_view>
#include <vector>

#include "document/answer.h"
#include "krel/core/string.h"

class CPage;
class CSyntax;
class CTextWindow;

enum class Ask : bool { No, Yes };
enum class DeleteResult { Cancelled = 2, Done = 6, Refused = 7 };

// What becomes of a deletion that the user did not agree to.
constexpr DeleteResult DeleteResultOf(Answer answer) {
  return answer == Answer::No ? DeleteResult::Refused : DeleteResult::Cancelled;
}

// What a page's title makes it call. Its text is then replaced at every save.
enum class MacroCall { None = 0, Page = 1, Variable = 2 };

// How a page stands to its linked file.
enum class FileState {
  InStep = 0,  // or there is no linked file
  PageChanged = 1,
  MissingAndPageChanged = 2,
  Missing = 3,
  BothChanged = 4,
  FileChanged = 5,
};

class CPageHandle {
 public:
  explicit CPageHandle(CPage& page) : page_(page) {}

  // The main window of the page's root, and the first window opened on the page or on its nearest ancestor that has
  // one. Null while the document is not shown.
  CTextWindow* GetRootTextWindow() const;
  CTextWindow* GetTextWindow() const;

  // Removes the page with its marker, text and descendants, and marks its parent modified. A root's first page is
  // refused. The handle is void after Done.
  DeleteResult Delete(Ask ask) const;
  void DeleteQuietly() const { Delete(Ask::No); }

  // Marks the page as modified by the current user.
  void MarkModified() const;
  // Sets the mark in the same way, or clears it, and tells the host: for what the user does in a window.
  void SetModified(bool modified) const;

  bool HasLinkedFile() const;
  // The page itself or its nearest ancestor that has a linked file; null when none has.
  CPage* FilePage() const;
  // For a page without a file of its own: the bound page whose file holds its text, which no macro stands between;
  // null for any other page.
  CPage* FileAround() const;
  // The linked file of that page, without blanks around it.
  CString InheritedLinkedFile() const;
  // With its point. A macro goes by the first page that calls it.
  CString TextFileExtension() const;
  // Null for plain text. Ask again after languages were loaded or unloaded.
  const CSyntax* SyntaxLanguage() const;

  FileState CompareFileTime() const;
  // Whether the page, or a page that is written into its file, is modified. False for a page without a file.
  bool FileLacksText() const;
  // Whether the page has no sub-pages and a linked file that can be read.
  bool CanLoadFile() const;
  // The same, and the user wants it.
  bool AskLoadFile() const;
  // Replaces the page's text by its linked file. A failed read changes nothing, and the user has been told.
  bool LoadFile() const;

  // As the page's flags have it, and worked out anew from its title.
  MacroCall MacroState() const;
  MacroCall UpdateMacroState() const;
  // A page other than a root's first that calls something. It is shown in brackets, and is not edited by hand.
  bool IsLinkPage() const;
  // A macro or a caller: these have colours of their own.
  bool IsMacroLike() const;
  // Whether this is a plain page without a file of its own that bears the macro's name.
  bool CallsMacro(const CPage& macro) const;
  // For a macro: the pages of the document that call it, and the first of them or null.
  std::vector<CPage*> Callers() const;
  CPage* FirstCaller() const;
  // For a macro: sets or clears the calling mark of every page that calls it.
  void MarkCallers(bool set) const;
  // For a macro: gives its text to the callers, where it or they are modified.
  void PropagateToCallers() const;
  // The page that stands behind a link page: the macro it calls, or the first page bound to the file that its variable
  // names. Null when there is none.
  CPage* LinkTarget() const;

  // Both replace the text of a page that has no sub-pages, and mark it modified. False when the root cannot hold it.
  bool SetPageText(std::string_view text) const;
  bool CopyMacroInto(const CPage& macro) const;

 private:
  CPage& page_;
};
