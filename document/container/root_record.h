// A root as a container stores it: a tree of pages over one text, and the windows that show them.
//
// The pages are in pre-order, so their starts rise strictly. The first page covers the whole text, and every other one
// lies inside it: a sub-page and the marker byte before it lie inside its parent's text, and siblings do not overlap.
// The tree is not stored: it follows from these ranges. Every query below takes constant or logarithmic time unless it
// says otherwise, so that a loop over all pages stays linear.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "document/container/page_record.h"
#include "document/container/view_record.h"
#include "krel/core/string.h"

constexpr int kNoPage = -1;
// A container counts in 16 bits.
constexpr int kMaxPages = 32767;

// Nothing makes or uses these; the ones that a file holds are written back.
struct CRootItemRecord {
  uint8_t kind = 0;
  CString first_text;
  CString second_text;
  std::array<uint8_t, 32> bytes{};
};

// What every user of a document has a copy of.
struct RootUserFields {
  int current_view = 0;
  std::array<uint8_t, 8> user_bytes{};  // carried from file to file
};

struct RootFields : RootUserFields {
  int text_length = 0;  // CRootText keeps it; whoever holds the text otherwise sets it before writing
  CString base_object;  // in an object file, the name of the object that this one derives from

  // Carried from file to file. Version 95 kept the first page's linked file here.
  uint16_t reserved = 0;
  CString old_linked_file;
  uint32_t old_file_time = 0;
  std::vector<CRootItemRecord> items;
};

// Whether these are the ranges of a root's pages over a text of that length: the first covers all of it, and the others
// follow in pre-order, properly nested inside it.
bool FormPageTree(std::span<const TextRange> ranges, int text_length);

enum class Descendants { All, InSameFile };

class CRootRecord : public RootFields {
 public:
  explicit CRootRecord(CDocumentFile& file) : file_(file) {}
  CRootRecord(const CRootRecord&) = delete;
  CRootRecord& operator=(const CRootRecord&) = delete;
  virtual ~CRootRecord() = default;

  CDocumentFile& file() const { return file_; }
  int IndexInFile() const { return index_; }

  int page_count() const { return static_cast<int>(pages_.size()); }
  CPageRecord& page(int index) const { return *pages_[index]; }
  int view_count() const { return static_cast<int>(views_.size()); }
  CViewRecord& view(int index) const { return *views_[index]; }

  // kNoPage for a page that lies in no other.
  int ParentOf(int page) const;
  bool HasChildren(int page) const;
  // Counts descendants at every depth. InSameFile walks them, and leaves out the subtrees that are not
  // IsPartOfRootFile.
  int CountChildren(int page, Descendants which = Descendants::All) const;
  // The first page from this one on that IsPartOfRootFile, passing the others with their descendants; `end` or more
  // when there is none before that index.
  int NextInSameFile(int page, int end) const;
  // The index after the page's last descendant; page_count() at most.
  int SubtreeEnd(int page) const;
  // The number of pages that start at or before the offset, which is the index of the first one beyond it.
  int FirstPageBeyond(int offset) const;

  // Whether the sub-pages in this page's text file are written between fold lines, which then count as file lines.
  virtual bool WritesFoldLines(int page) const;

  // Creating and deleting pages changes records only, never text or line counts. The page indexes of windows and the
  // user views follow. Each call renumbers the pages behind it, so make one call for many pages. The caller has made
  // sure that the root stays within kMaxPages.
  CPageRecord& CreatePage(int index, TextRange range = {});
  void CreatePages(int index, std::span<const TextRange> ranges);
  // Exactly these records go: a descendant that is not among them moves up in the tree. A window on one of them moves
  // to the page before them, or to page 0 when that calls a macro.
  void DeletePages(int first, int count);
  void SetPageRange(int page, TextRange range);
  // Follows the insertion (count > 0) or deletion of bytes at an offset in the page's own text: the page, its
  // ancestors and text_length change in length, and the pages behind the offset move.
  void ResizePage(int page, int offset, int count);

  CViewRecord& CreateView(int index);
  CViewRecord& AppendView() { return CreateView(view_count()); }
  // Keeps current_view on its window, or makes it 0 when that is the one deleted.
  void DeleteView(int index);

 protected:
  // Called by DeletePages while the pages are still there. It may delete views.
  virtual void OnDeletingPages(int /*first*/, int /*count*/) {}

 private:
  friend class CDocumentFile;
  friend class CPageRecord;

  int ShiftOf(int page) const { return page >= first_shifted_ ? shift_ : 0; }
  void MoveShiftTo(int page);
  void RenumberPagesFrom(int first);

  CDocumentFile& file_;
  int index_ = 0;
  std::vector<std::unique_ptr<CPageRecord>> pages_;
  std::vector<std::unique_ptr<CViewRecord>> views_;

  // The starts from page first_shifted_ on still lack shift_. An edit therefore touches only the pages between it and
  // the edit before, not all that follow it.
  int first_shifted_ = 0;
  int shift_ = 0;

  mutable int known_parents_ = 0;  // the pages before this index know their parent
};

inline int CPageRecord::start() const { return unshifted_start_ + root_.ShiftOf(index_); }
