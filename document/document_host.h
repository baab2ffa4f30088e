// Everything that the document layer needs from the program around it: a user to ask and to tell, the syntax languages,
// and somebody who keeps the screen in step. The layer holds no text of its own for the user; the host has the words.
//
// A notification is sent when the change is complete and the document is consistent again.
#pragma once

#include <string_view>

#include "document/answer.h"
#include "krel/core/string.h"

class CDocument;
class CPage;
class CPageView;
class CRoot;
class CSyntax;

// Each question names its subject and its possible answers. A question that cannot be asked answers Cancel.
enum class Question {
  SaveBeforeClosing,    // the document's path; Cancel, No, Yes
  RemoveRoot,           // the root's name; No, Yes
  DeleteSelectedPages,  // no subject; No, Yes
  LoadFileIntoPage,     // the page's title; No, Yes
  OverwriteFile,        // the path of a file that another program changed; Cancel, All, No, Yes
  OverwriteDocument,    // the path of the document's own file, which another program changed; No, Yes
  UpdateFromFile,       // the path of a file that another program changed; Cancel, All, No, Yes
  DiscardUnsavedEdits,  // the path of that file, whose pages hold edits that taking it in throws away; No, Yes
  RetrySave,            // the path that could not be written; Cancel, or Yes for Retry
  RetryNoTempFile,      // the same, for want of a temporary file beside it that a save can hold
  RetryOpen,            // the name of a root's text file that could not be read; Cancel, or Yes for Retry
  RetryOpenTooLarge,    // the same for a text file that is longer than a root can hold
  BecomeCall,           // the name that a page with text of its own would take; No, Yes
  PastedPageCalls,      // the title of a page that comes in and would become a call; No, Yes
  PastedMacroCalls,     // the name of a macro that comes in and would make a page of the document a call; No, Yes
  WriteDeletedFile,     // a file's path, deleted by another program since it was read or written; as OverwriteFile
};

// What a page is called in the question before it is deleted.
enum class PageRole { Page, Macro, CallingMacro };

enum class Problem {
  CannotSave,         // the path
  CannotLoad,         // the path
  FileTooLarge,       // the path of a file that is longer than a root can hold
  StructureChanged,   // the linked file's name
  MacroNotUpdated,    // the macro's title
  FilesNotFolded,     // no subject
  CannotRename,       // no subject
  CannotMove,         // no subject
  TextTooLarge,       // no subject: a root cannot hold that much text
  TooManyPages,       // no subject: a root cannot hold that many pages
  FoldsNotKept,       // the linked file's name: what a page holds reads back as fold lines
  NoTemporaryFile,    // the path, beside which no file could be made that a save can hold
  MacroNameInUse,     // the name: another macro has it, or a page that could not become its call
  CallWouldLoseText,  // the name: a page of it with text of its own would become the macro's call
  FileIsTheDocument,  // the path, which a page was to be bound to
};

// What was done to a file.
enum class FileStep { Save, Update };

// A page that leaves its file to another page of the document, which is bound to the same file.
struct LeavingFile {
  std::string_view title;   // of the page that leaves it
  std::string_view path;    // of the file
  std::string_view holder;  // the title of the page that keeps it
  // The path of the file that the page's text goes into from then on; empty when only the document keeps it.
  std::string_view new_file;
};

// The comment prefixes that a syntax language offers for fold lines; one that it does not define is empty.
struct FoldMarkSettings {
  CString fold_mark;
  CString fold_mark1;
  CString fold_mark2;
  // The language's object file. Without a language: the object files that did not load, one of which may have held
  // it; empty when all have loaded, and no language claims the extension.
  CString object_file;
};

class CDocumentHost {
 public:
  virtual ~CDocumentHost() = default;

  virtual Answer Confirm(Question question, std::string_view subject) = 0;
  // No or Yes.
  virtual Answer ConfirmPageDeletion(PageRole role, std::string_view title, bool has_sub_pages) = 0;
  virtual void Report(Problem problem, std::string_view subject) = 0;
  // The file at the path, which the page has never read since it was pasted or bound to it, is there: Cancel, All, No
  // or Yes to writing the page's text over it. `source`, when not empty, is the file that holds that text now, which
  // the save then leaves as it is unless this file is written too.
  virtual Answer ConfirmOverwriteUnread(std::string_view path, const CPage& page, std::string_view source) = 0;
  // OverwriteFile or WriteDeletedFile, of a file that is to take text moved into it from the file at `source`, which
  // the save then leaves as it is unless this file is written too.
  virtual Answer ConfirmTakingMovedText(Question question, std::string_view path, std::string_view source) = 0;
  // The file at the path is the page's already, so that no other page may be bound to it.
  virtual void ReportFileInUse(std::string_view path, const CPage& owner) = 0;
  // For a page that comes in by a paste or a drop: No, Yes.
  virtual Answer ConfirmLeavingFile(const LeavingFile& leaving) = 0;
  // For a page that a save unbinds, before it writes anything.
  virtual void ReportLeftFile(const LeavingFile& leaving) = 0;
  // The file at the path was not written, or not taken in, because its fold lines need a prefix that the object file
  // does not give.
  virtual void ReportFoldLinesMissing(FileStep step, std::string_view path, std::string_view object_file) = 0;

  // The name under which pages are created and modified.
  virtual CString UserName() = 0;

  // The loaded language, or null. The layer only hands it on and never keeps it: languages come and go.
  virtual const CSyntax* SyntaxByNumber(int number) = 0;
  virtual const CSyntax* SyntaxForExtension(std::string_view extension) = 0;
  // Of the language for that extension; all empty when there is none.
  virtual FoldMarkSettings FoldMarksForExtension(std::string_view extension) = 0;

  // Saves the container and the text files, with whatever dialogs that takes. False when it failed or was cancelled.
  virtual bool Save(CDocument& document) = 0;
  // Destroys the document's windows and the document.
  virtual void CloseDocument(CDocument& document) = 0;
  // Destroys the frame of a window record; never the root's first. The window may remove the record as it goes.
  virtual void CloseWindow(CPageView& view) = 0;
  // Destroys all frames of a root that is about to be removed.
  virtual void CloseWindows(CRoot& root) = 0;

  // The modified mark of the document, or of a page that the user edits, was set or cleared.
  virtual void ModifiedChanged(CDocument& document, bool modified) = 0;
  // The document's name changed.
  virtual void CaptionChanged(CDocument& document) = 0;
  // Roots or pages were added, removed or moved, or pages began or ceased to be links: the tree is out of date.
  // Also sent for a document that has no windows yet.
  virtual void OutlineChanged(CDocument& document) = 0;
  // A root is gone; the document's current root is valid again, unless it was the last one.
  virtual void RootRemoved(CDocument& document) = 0;
  // Captions, the tree and, for a root's first page, the document tabs show the old title.
  virtual void PageRenamed(CPage& page) = 0;
  virtual void LinkedFileChanged(CPage& page) = 0;
  // The page's text was replaced from elsewhere and its scroll position and caret cell are back at the top: a window
  // that shows it drops its selection and starts afresh.
  virtual void PageReloaded(CPage& page) = 0;
  // The record's shown page has another index now, or is another page because the shown one is gone. Only sent for a
  // record that has a window.
  virtual void ShownPageChanged(CPageView& view) = 0;
};

// The host must be set before the first document is made, and outlive the last one.
void SetDocumentHost(CDocumentHost* host);
CDocumentHost& document_host();
