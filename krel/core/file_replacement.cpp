#include "krel/core/file_replacement.h"

#include "krel/core/file_name.h"
#include "krel/core/file_system.h"

namespace {

// A name that is taken may be another save in progress, or what a killed one left: it is passed over, never reused.
// The names are short so that they fit wherever the target's does. Empty when no file can be made.
CString OpenTemporaryFile(CBinaryFile& file, std::string_view folder) {
  for (int number = 1;; ++number) {
    CString path = CString(folder) + CString::Format("~qv%i.tmp", number);
    if (file.OpenFile(path, FileMode::CreateNew)) return path;
    if (!GetFileInfo(path)) return {};
  }
}

}  // namespace

CFileReplacement::CFileReplacement(CBinaryFile& file, std::string_view target)
    : file_(file), target_(FollowLinks(FullPathOf(target))) {
  const std::optional<FileInfo> old = GetFileInfo(target_);
  if (old && (old->read_only || old->is_folder)) {
    file_.CloseFile();
    file_.MarkFailed();
    return;
  }
  temporary_ = OpenTemporaryFile(file_, PathOf(target_));
}

CFileReplacement::~CFileReplacement() { Discard(); }

bool CFileReplacement::Commit() {
  if (is_open() && file_.Flush() && file_.CloseFile() && MoveFileOver(temporary_, target_)) {
    temporary_.Clear();
    return true;
  }
  Discard();
  return false;
}

void CFileReplacement::Discard() {
  if (!is_open()) return;
  file_.CloseFile();
  RemoveFile(temporary_);
  temporary_.Clear();
}

bool WriteWholeFile(std::string_view path, std::string_view contents) {
  CBinaryFile file;
  CFileReplacement replacement(file, path);
  file.WriteBytes(contents);
  return replacement.Commit();
}
