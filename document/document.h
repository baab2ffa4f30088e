// An open document: the roots with their pages and texts, complete without any window. Including this header brings in
// roots, pages, window records and the handles of all three. See files/document_io.h for loading and saving.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/container/document_file.h"
#include "document/document_handle.h"
#include "document/root.h"
#include "krel/core/file_system.h"
#include "krel/core/string.h"

enum class Transfer { Move, Copy };

class CDocument final : public CDocumentFile {
 public:
  CDocument() = default;
  // The windows must be gone.
  ~CDocument() override;

  CDocumentHandle handle() const { return CDocumentHandle(const_cast<CDocument&>(*this)); }
  CRoot& root(int index) const { return static_cast<CRoot&>(CDocumentFile::root(index)); }
  CPage& page(PagePlace place) const { return root(place.root).page(place.page); }
  bool HasPage(PagePlace place) const;

  // The first page, in the order of roots and pages, that the predicate accepts; null when there is none.
  template <typename Predicate>
  CPage* FindPage(Predicate accepts) const {
    for (int r = 0; r < root_count(); ++r) {
      for (int p = 0; p < root(r).page_count(); ++p) {
        if (accepts(root(r).page(p))) return &root(r).page(p);
      }
    }
    return nullptr;
  }
  template <typename Action>
  void ForEachPage(Action act) const {
    FindPage([&](CPage& each) {
      act(each);
      return false;
    });
  }

  // Of the document itself: its roots, options and links. The pages have marks of their own.
  bool modified() const { return modified_; }

  // The document's own file as this document last read or wrote it, under the full name that it had then; see
  // files/container_state.h.
  struct ContainerState {
    CString path;
    FileStamp stamp;
  };
  std::optional<ContainerState> container_state;

  // In another folder a relative link may name another file, which the page has never read: saving asks before it
  // overwrites that.
  void SetFileName(const CString& name, HeaderName header_name) override;
  // The file's name or, for a document without a container, that of its first root.
  const CString& ShortName() const;
  // The file's name, without and with its folder, followed by the title in brackets when there is one.
  CString GetDisplayName() const;
  CString GetFullDisplayName() const;
  // The folder followed by the title or, without one, by the container's name.
  CString TitlePath() const;
  // The name joined to the document's folder, unless it is absolute or empty.
  CString AbsolutePath(std::string_view name) const;

  // A document without a container and with just one page, which is saved as that page's text file.
  bool IsSingleSmallPage() const;
  // The same for a page that is marked new.
  bool IsSingleSmallPageShown() const;
  bool HasSeveralRoots() const { return root_count() > 1; }
  // The number that pages store for whoever runs the editor.
  int CurrentUser() const;

  // Appends a root with one empty page and one window record, visible and maximised. Marks nothing as modified.
  CRoot& AddRoot(std::string_view title);
  // Puts a root at another index.
  void MoveRoot(int from, int to);
  // Makes a page, with its sub-pages, the first sub-page of `target`; a root's first page dropped on another's moves
  // the root. Returns the target page, wherever it is now; null, after telling the user, when nothing could be done.
  CPage* TransferPage(PagePlace source, PagePlace target, Transfer transfer);
  // No page is moved into itself, and no root into a page.
  bool CanTransfer(PagePlace source, PagePlace target, Transfer transfer) const;

  // Makes this an object document: no page keeps its file or its kind.
  void ClearLinks();
  // Has the next save write every text file again.
  void MarkTitledPagesChanged();
  // Offers to take back every linked file that another program has changed. False when the user cancelled.
  bool CheckLinkedFiles();
  // A page has just written its linked file, which this document thereby knows as it left it.
  void RememberWrittenFile(const CPage& page);
  // A page that is bound anew to a file that this document wrote knows it as this document left it: so the next save
  // asks before overwriting it only when another program has written it since.
  void RecallWrittenFile(CPage& page) const;
  // A page that leaves the document with its file, as by a cut, may come back by a paste.
  void RememberFileOfDeletedPage(const CPage& page);
  // A pasted page that is one that left, with its title, its text and its file, knows the file as that page did; any
  // other pasted page has never read its file, and the next save asks before it writes over that.
  void RecallFileOfPastedPage(CPage& page) const;
  // A page that leaves the text of a bound file, as by a cut or a move, and comes back by a paste into another file's
  // text knows where it came from: so a save that leaves its new file unwritten leaves its old one so too.
  void RememberTextLeavingFile(const CPage& page);

 private:
  // What a page that left knew of its file.
  struct LeftFile {
    CString title;
    size_t text_hash = 0;
    uint32_t file_time = 0;
    FileStamp stamp;
  };
  // A fact about a file, and the file as it was when the fact was learnt.
  template <typename Fact>
  struct KnownFile {
    FileIdentity file;
    Fact fact;
  };

  friend class CDocumentHandle;

  std::unique_ptr<CRootRecord> NewRoot() override;
  std::unique_ptr<CPageRecord> NewPage(CRootRecord& owner) override;
  std::unique_ptr<CViewRecord> NewView(CRootRecord& owner) override;

  bool modified_ = false;
  // One for each file, whatever name it was known by; only while the document is open.
  std::vector<KnownFile<std::pair<uint32_t, FileStamp>>> written_files_;
  std::vector<KnownFile<LeftFile>> left_files_;
  std::unordered_map<size_t, CString> left_texts_;  // the path of the file, by the hash of title and text
};
