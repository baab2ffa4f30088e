// Saving under a new name changes a document before it is known to succeed: its name, its header, and the titles, links
// and kinds of its pages. This puts all of that back, unless it is told that the save went through.
#pragma once

#include <optional>
#include <unordered_map>

#include "document/document.h"
#include "krel/core/string.h"

class CSaveRollback {
 public:
  // No page may be created while this object lives.
  explicit CSaveRollback(CDocument& document);
  CSaveRollback(const CSaveRollback&) = delete;
  CSaveRollback& operator=(const CSaveRollback&) = delete;
  ~CSaveRollback();

  void Commit() { committed_ = true; }

 private:
  struct SavedPage {
    CString title;
    CString linked_file;
    uint32_t file_time = 0;
    std::optional<FileStamp> file_stamp;
    uint8_t flags = 0;
    bool modified = false;
  };

  void Restore(CPage& page, bool same_folder) const;

  CDocument& document_;
  CString full_name_;
  CDocumentHeader header_;
  std::unordered_map<const CPage*, SavedPage> pages_;
  bool committed_ = false;
};
