// A page of an open document: its container record, and what only matters while the editor runs.
#pragma once

#include <string_view>

#include "document/container/page_record.h"
#include "document/page_handle.h"
#include "krel/core/string.h"

class CDocument;
class CRoot;
struct FileInfo;
struct PagePlace;

// What the user can type or rename a title to.
constexpr int kMaxTitleLength = 255;

// The byte that new sub-pages get for their marker.
inline constexpr char kPageMarker = ' ';

enum class RenameFile : bool { No, Yes };

class CPage final : public CPageRecord {
 public:
  explicit CPage(CRoot& root);

  CRoot& root() const;
  CDocument& document() const;
  // Like every way from a record to its owner, a handle does not pass constness on.
  CPageHandle handle() const { return CPageHandle(const_cast<CPage&>(*this)); }
  PagePlace place() const;
  // Null for a page that lies in no other.
  CPage* parent() const;

  bool IsFirstPage() const { return IndexInRoot() == 0; }
  bool IsMacro() const { return kind() == PageKind::Macro; }
  bool IsDisabled() const { return (flags & kPageDisabled) != 0; }
  bool IsCollapsed() const { return fold_state != 0; }
  bool IsObjectTopLevelPage() const;
  bool HasSubPages() const;
  // With the sub-pages and their markers.
  CString GetText() const;
  // What the callers of this macro get.
  CString GetMacroText() const { return IsDisabled() ? CString() : GetText(); }
  // All that a sub-page takes up in its parent's text.
  TextRange RangeWithMarker() const { return {marker(), length() + 1}; }

  // Marks the page modified, unless the title is the one it has. The callers of a macro are renamed with it. With
  // RenameFile::Yes, a title that has a point also names the page's file, in the folder of the present one. False,
  // after telling the user, when a root would take the name of a macro, or the file named is another page's.
  bool Rename(std::string_view new_title, RenameFile rename_file);
  // To be called after `title` was changed directly.
  void Reset();
  // The half of that which works out what the page calls now. Showing the new title is left to the caller.
  void FollowTitle();

  CString GetLinkedFile() const { return linked_file; }
  // Stores the path relative to the document's folder. The file counts as read: its present contents will be
  // overwritten without a question.
  void SetLinkedFile(std::string_view path);
  // Binds the page to the file with this stored name, or to none. Another file than before counts as never read, so
  // saving asks before overwriting it, unless this document wrote it last and no other program has since. Whatever
  // has to be written anew is marked modified.
  void Rebind(std::string_view name);
  // The linked file's absolute path; empty when there is none.
  CString LinkedPath() const;

  // The page has just read or written its linked file, which now stands so.
  void TakeFileState(const FileInfo& file);
  // The linked file counts as never read.
  void ForgetFileState();
  // Whether the linked file may hold what the page did not last read or write: its time or its size differs. Where only
  // the 2-second time is known, as in a document of an earlier version, a later one.
  bool IsChangedOutside(const FileInfo& file) const;

  // To be called after the text was replaced from elsewhere: the page is shown from its top again.
  void RestartDisplay();

  bool modified = false;
  // The file whose text this page was part of before it was moved out of it, which still holds the page until the
  // file that the page is part of now is written; empty for any other page. The container keeps it (moved_pages.h).
  CString moved_from;
};
