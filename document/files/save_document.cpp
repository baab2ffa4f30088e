// Writing a document's linked files and its container.
#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "document/document_host.h"
#include "document/files/document_io.h"
#include "document/folds/file_layout.h"
#include "document/folds/fold_marks.h"
#include "krel/core/assertion.h"
#include "krel/core/binary_file.h"
#include "krel/core/file_name.h"
#include "krel/core/file_replacement.h"
#include "krel/core/file_system.h"

namespace {

constexpr char kModule[] = "io";

// The pages whose modified marks say that the file of `file_page` is to be written. A disabled page is among them,
// since disabling it changes the file.
std::vector<CPage*> PagesOfFile(CPage& file_page) {
  const CRoot& root = file_page.root();
  std::vector<CPage*> pages{&file_page};
  const int end = root.SubtreeEnd(file_page.IndexInRoot());
  for (int i = file_page.IndexInRoot() + 1; i < end;) {
    CPage& page = root.page(i);
    const bool elsewhere = page.IsMacro() || page.handle().HasLinkedFile();
    if (!elsewhere) pages.push_back(&page);
    i = elsewhere ? root.SubtreeEnd(i) : i + 1;
  }
  return pages;
}

// The marks of the other pages have to outlast the container's save, until their files are written.
void ClearMarksOutsideFiles(CDocument& document) {
  std::vector<CPage*> unwritten;
  document.ForEachPage([&](CPage& page) {
    if (!page.handle().HasLinkedFile()) return;
    std::ranges::copy_if(PagesOfFile(page), std::back_inserter(unwritten), &CPage::modified);
  });
  document.ForEachPage([](CPage& page) { page.modified = false; });
  for (CPage* page : unwritten) page->modified = true;
}

CString FirstLineEnd(const CRootText& text, const std::vector<FileSegment>& segments) {
  for (const FileSegment& segment : segments) {
    for (const TextRange range : segment.ranges) {
      for (int offset = range.start; offset < range.end(); ++offset) {
        if (IsLineEndByte(text.GetByte(offset))) {
          return text.GetString({offset, text.LineEndLength(segment.page, offset)});
        }
      }
    }
  }
  return "\r\n";
}

void WriteRange(CBinaryFile& file, const CSegmentedBuffer& buffer, TextRange range) {
  for (int offset = range.start; offset < range.end();) {
    const std::string_view bytes = buffer.ByteAt(offset).substr(0, range.end() - offset);
    file.WriteBytes(bytes);
    offset += Length(bytes);
  }
}

bool WriteTextFile(const CPage& file_page) {
  const CRoot& root = file_page.root();
  // The file of a root's first page gets every byte of the root, which the reader has made sure the page covers.
  const bool covers = !file_page.IsFirstPage() || file_page.range() == TextRange{0, root.text_length};
  if (!Assert(covers, kModule, "The first page does not cover its root's text")) return false;
  const auto segments = LayOutFile(root, file_page.IndexInRoot());
  const auto syntax = root.IsFolded() && segments.size() > 1 ? root.FoldSyntax(file_page.IndexInRoot()) : std::nullopt;
  const CString line_end = syntax ? FirstLineEnd(root.text(), segments) : CString();

  const CString path = file_page.LinkedPath();
  if (const CString folder = PathOf(path); !folder.empty() && !EnsureFolder(folder)) return false;
  CBinaryFile file;
  CFileReplacement replacement(file, path);
  FoldStep step = FoldStep::End;
  for (const FileSegment& segment : segments) {
    if (syntax && step == FoldStep::Open) {
      file.WriteBytes(syntax->FoldOpenLine(root.page(segment.page).title, line_end));
    }
    if (syntax && step == FoldStep::Close) file.WriteBytes(syntax->FoldCloseLine(line_end));
    for (const TextRange range : segment.ranges) WriteRange(file, root.text().buffer(), range);
    step = segment.then;
  }
  return replacement.Commit();
}

bool IsChangedOutside(FileState state) { return state == FileState::BothChanged || state == FileState::FileChanged; }

class CTextFileSaver {
 public:
  explicit CTextFileSaver(CDocument& document);

  SaveResult SaveAll();

 private:
  static std::string PathKey(const CPage& page) { return ToLower(page.LinkedPath()).str(); }
  bool LeaveFileToOthers(CPage& page);
  SaveResult Save(CPage& page);

  CDocument& document_;
  std::vector<CPage*> file_pages_;
  std::unordered_map<std::string, int> bindings_;  // how many pages each file has
  bool overwrite_all_ = false;
};

CTextFileSaver::CTextFileSaver(CDocument& document) : document_(document) {
  document.ForEachPage([&](CPage& page) {
    if (!page.handle().HasLinkedFile()) return;
    file_pages_.push_back(&page);
    ++bindings_[PathKey(page)];
  });
}

SaveResult CTextFileSaver::SaveAll() {
  // First, because a page that loses its file joins the one around it.
  for (CPage* page : file_pages_) LeaveFileToOthers(*page);
  SaveResult overall = SaveResult::Saved;
  for (CPage* page : file_pages_) {
    overall = std::max(overall, Save(*page));
    if (overall == SaveResult::Cancelled) break;
  }
  return overall;
}

// Of several pages that are bound to one file, those that have not read its present contents are unbound.
bool CTextFileSaver::LeaveFileToOthers(CPage& page) {
  int& bindings = bindings_[PathKey(page)];
  if (bindings < 2 || !IsChangedOutside(page.handle().CompareFileTime())) return false;
  --bindings;
  page.Rebind({});
  return true;
}

SaveResult CTextFileSaver::Save(CPage& page) {
  const FileState state = page.handle().CompareFileTime();
  if (state == FileState::InStep) return SaveResult::Saved;
  const CString path = page.LinkedPath();
  if (IsChangedOutside(state) && !overwrite_all_) {
    if (LeaveFileToOthers(page)) return SaveResult::Saved;
    const Answer answer = document_host().Confirm(Question::OverwriteFile, path);
    if (answer == Answer::No) return SaveResult::Skipped;
    if (answer != Answer::Yes && answer != Answer::All) return SaveResult::Cancelled;
    overwrite_all_ = answer == Answer::All;
  }
  while (!WriteTextFile(page)) {
    if (document_host().Confirm(Question::RetrySave, path) != Answer::Yes) return SaveResult::Failed;
  }
  if (const auto file = GetFileInfo(path)) page.file_time = file->time;
  for (CPage* written : PagesOfFile(page)) written->modified = false;
  if (!document_.header().file_name.empty() && !document_.modified()) document_.handle().SetModified(true);
  return SaveResult::Saved;
}

bool WriteRecordsAndTexts(CDocument& document, const CString& path) {
  if (document.Create(path) != ContainerResult::Ok) return false;
  const bool written = document.Write() == ContainerResult::Ok;
  for (int i = 0; written && i < document.root_count(); ++i) document.root(i).text().WriteChain();
  return document.Close() && written;
}

}  // namespace

FileState CPageHandle::CompareFileTime() const {
  if (!HasLinkedFile()) return FileState::InStep;
  const bool modified = std::ranges::any_of(PagesOfFile(page_), &CPage::modified);
  const auto file = GetFileInfo(page_.LinkedPath());
  if (!file || file->is_folder) return modified ? FileState::MissingAndPageChanged : FileState::Missing;
  if (file->time > page_.file_time) return modified ? FileState::BothChanged : FileState::FileChanged;
  return modified ? FileState::PageChanged : FileState::InStep;
}

SaveResult SaveTextFiles(CDocument& document) { return CTextFileSaver(document).SaveAll(); }

bool WriteContainer(CDocument& document) {
  const CDocumentHeader before = document.header();
  const CString path = document.full_name();
  document.header().texts_in_container = true;
  document.header().save_time = HeaderTimeNow();
  if (!WriteRecordsAndTexts(document, path)) {
    document.header() = before;
    document_host().Report(Problem::CannotSave, path);
    return false;
  }
  ClearMarksOutsideFiles(document);
  document.handle().SetModified(false);
  return true;
}
