// Writing a document's linked files and its container.
#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "document/document_host.h"
#include "document/files/bindings.h"
#include "document/files/container_state.h"
#include "document/files/document_io.h"
#include "document/files/file_states.h"
#include "document/files/moved_pages.h"
#include "document/folds/file_layout.h"
#include "document/folds/fold_line_ends.h"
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

// The file as it was written, or why it was not.
struct WrittenFile {
  std::optional<FileInfo> file;
  ReplacementFailure failure = ReplacementFailure::None;
};

// Replaces the file only while it stands as it was seen.
WrittenFile WriteTextFile(const CPage& file_page, const std::optional<FileInfo>& seen) {
  const CRoot& root = file_page.root();
  // The file of a root's first page gets every byte of the root, which the reader has made sure the page covers.
  const bool covers = !file_page.IsFirstPage() || file_page.range() == TextRange{0, root.text_length};
  if (!Assert(covers, kModule, "The first page does not cover its root's text")) return {};
  const CString path = file_page.LinkedPath();
  if (const CString folder = PathOf(path); !folder.empty() && !EnsureFolder(folder)) return {};
  CBinaryFile file;
  CFileReplacement replacement(file, path);
  replacement.ReplaceOnlyIfUnchanged(seen);
  const bool reads_back = WriteFileText(file, root, file_page.IndexInRoot());
  if (!replacement.Commit()) return {.file = std::nullopt, .failure = replacement.failure()};
  // Only now is the file saved, as the note says.
  if (!reads_back) document_host().Report(Problem::FoldsNotKept, file_page.linked_file);
  return {.file = replacement.written(), .failure = ReplacementFailure::None};
}

bool IsOutsideChange(FileState state) { return state == FileState::BothChanged || state == FileState::FileChanged; }

// A page that was pasted, or bound anew to a file that was there already, knows nothing of what the file holds: that
// is not another program's change, and the question says so.
bool HasNeverRead(const CPage& page) { return !page.file_stamp && page.file_time == 0; }

// A file that was never there is written as any other; one that the page read or wrote, and is gone, was deleted.
bool IsDeletedOutside(const CPage& page, FileState state) {
  const bool missing = state == FileState::Missing || state == FileState::MissingAndPageChanged;
  return missing && !HasNeverRead(page);
}

size_t TitleAndTextHash(const CPage& page) {
  return std::hash<std::string_view>{}((page.title + '\n' + page.GetText()).str());
}

class CTextFileSaver {
 public:
  explicit CTextFileSaver(CDocument& document);

  // Asks every question first, so that a Cancel writes nothing and a No leaves only what it named.
  SaveResult SaveAll();

 private:
  enum class Turn { Due, Coming, Written, Left };
  // What the save does with one file, decided before any file is written.
  struct Plan {
    CPage* page = nullptr;
    std::optional<FileInfo> seen;  // as it stood when the user was asked about it, or found in step
    bool deleted = false;          // since the page read or wrote it
    bool leave = false;            // the user said No, or the file keeps text that another one does not take
    Turn turn = Turn::Due;
  };

  // The file of the page as it was when the save began: one that the save writes gets another number.
  const std::string& PathKey(const CPage& page);
  bool LeaveFileToOthers(CPage& page, bool taken = false);
  SaveResult Decide(CPage& page);
  Answer Ask(CPage& page, bool deleted) const;
  std::vector<CString> FilesMovedFrom(CPage& file_page) const;
  Plan* PlanOfFile(const CPage& page);
  bool TakesTextFrom(const Plan& taker, const Plan& plan) const;
  SaveResult WriteAfterTakers(Plan& plan);
  SaveResult Write(Plan& plan);

  CDocument& document_;
  std::vector<CPage*> file_pages_;
  std::unordered_map<const CPage*, std::string> path_keys_;
  std::unordered_map<std::string, int> bindings_;  // how many pages each file has
  std::vector<Plan> plans_;
  bool overwrite_all_ = false;
};

CTextFileSaver::CTextFileSaver(CDocument& document) : document_(document) {
  document.ForEachPage([&](CPage& page) {
    if (!page.handle().HasLinkedFile()) return;
    file_pages_.push_back(&page);
    ++bindings_[PathKey(page)];
  });
}

const std::string& CTextFileSaver::PathKey(const CPage& page) {
  auto [known, is_new] = path_keys_.try_emplace(&page);
  if (is_new) known->second = IdentityOf(page.LinkedPath()).Key();
  return known->second;
}

SaveResult CTextFileSaver::SaveAll() {
  // First, because a page that loses its file joins the one around it.
  for (CPage* page : file_pages_) LeaveFileToOthers(*page);
  SaveResult overall = SaveResult::Saved;
  for (CPage* page : file_pages_) {
    overall = std::max(overall, Decide(*page));
    if (overall == SaveResult::Cancelled) return overall;
  }
  for (Plan& plan : plans_) {
    overall = std::max(overall, WriteAfterTakers(plan));
    if (overall == SaveResult::Cancelled) break;
  }
  return overall;
}

// Of several pages that are bound to one file, those that have not read its present contents are unbound; and so is
// each but the first that this save writes it with, when it is `taken`.
bool CTextFileSaver::LeaveFileToOthers(CPage& page, bool taken) {
  int& bindings = bindings_[PathKey(page)];
  if (bindings < 2 || !(taken || IsOutsideChange(page.handle().CompareFileTime()))) return false;
  --bindings;
  const CString path = page.LinkedPath();
  const CPage* holder = PageBoundTo(document_, path, &page);
  page.Rebind({});
  // Told before anything is written, so that the user knows which file the page's text now goes into.
  const CPage* file_page = page.handle().FilePage();
  document_host().ReportLeftFile(
      {page.title, path, holder ? holder->title : CString(), file_page ? file_page->LinkedPath() : CString()});
  return true;
}

SaveResult CTextFileSaver::Decide(CPage& page) {
  if (std::ranges::any_of(plans_, [&](const Plan& plan) { return plan.page == &page; })) return SaveResult::Saved;
  // Seen first: any later change, up to the moment of the replacement, is one that the user was not asked about.
  Plan plan{.page = &page, .seen = GetFileInfo(page.LinkedPath())};
  const FileState state = page.handle().CompareFileTime();
  if (state == FileState::InStep) return SaveResult::Saved;
  if (const CString needed = ObjectFileThatFoldLinesNeed(page.root(), page.IndexInRoot()); !needed.empty()) {
    // Written without its fold lines, the file would lose them: it waits for the language, and so does any file that
    // a page left for it.
    document_host().ReportFoldLinesMissing(FileStep::Save, page.LinkedPath(), needed);
    plan.leave = true;
    plans_.push_back(plan);
    return SaveResult::Failed;
  }
  plan.deleted = IsDeletedOutside(page, state);
  const bool taken = PlanOfFile(page) != nullptr;
  const bool asks = (IsOutsideChange(state) || plan.deleted) && !overwrite_all_;
  if ((taken || asks) && LeaveFileToOthers(page, taken)) {
    // Its text joins the file of a page around it, which is written with it.
    CPage* file_page = page.handle().FilePage();
    return file_page ? Decide(*file_page) : SaveResult::Saved;
  }
  SaveResult result = SaveResult::Saved;
  if (asks) {
    const Answer answer = Ask(page, plan.deleted);
    if (answer != Answer::Yes && answer != Answer::All && answer != Answer::No) return SaveResult::Cancelled;
    overwrite_all_ = answer == Answer::All;
    plan.leave = answer == Answer::No;
    if (plan.leave) result = SaveResult::Skipped;
  }
  plans_.push_back(plan);
  return result;
}

Answer CTextFileSaver::Ask(CPage& page, bool deleted) const {
  const CString path = page.LinkedPath();
  const std::vector<CString> sources = FilesMovedFrom(page);
  if (!deleted && HasNeverRead(page)) {
    // A relative name may have come to mean a file of another folder, so it is named in full.
    return document_host().ConfirmOverwriteUnread(FullPathOf(path), page,
                                                  sources.empty() ? CString() : sources.front());
  }
  const Question question = deleted ? Question::WriteDeletedFile : Question::OverwriteFile;
  if (sources.empty()) return document_host().Confirm(question, path);
  return document_host().ConfirmTakingMovedText(question, path, sources.front());
}

// The files of this save that still hold pages which were moved from them into the file of `file_page`.
std::vector<CString> CTextFileSaver::FilesMovedFrom(CPage& file_page) const {
  std::vector<CString> sources;
  for (const CPage* page : PagesOfFile(file_page)) {
    if (page->moved_from.empty() || IsSameFile(page->moved_from, file_page.LinkedPath())) continue;
    const bool to_write = std::ranges::any_of(file_pages_, [&](const CPage* other) {
      return IsSameFile(other->LinkedPath(), page->moved_from) &&
             other->handle().CompareFileTime() != FileState::InStep;
    });
    const bool known =
        std::ranges::any_of(sources, [&](const CString& path) { return IsSameFile(path, page->moved_from); });
    if (to_write && !known) sources.push_back(page->moved_from);
  }
  return sources;
}

CTextFileSaver::Plan* CTextFileSaver::PlanOfFile(const CPage& page) {
  const auto plan =
      std::ranges::find_if(plans_, [&](const Plan& each) { return PathKey(*each.page) == PathKey(page); });
  return plan == plans_.end() ? nullptr : &*plan;
}

// Whether the file of `taker` takes pages of this save that were moved out of the file of `plan`.
bool CTextFileSaver::TakesTextFrom(const Plan& taker, const Plan& plan) const {
  if (&taker == &plan) return false;
  const CString path = plan.page->LinkedPath();
  return std::ranges::any_of(FilesMovedFrom(*taker.page),
                             [&](const CString& source) { return IsSameFile(source, path); });
}

// Writes the file after each file of this save that takes a page moved out of it, and leaves it as it is when one of
// those is left as it is or cannot be written, so that the page stays in one of the two. Around a circle of moves, the
// file that comes first is written first.
SaveResult CTextFileSaver::WriteAfterTakers(Plan& plan) {
  if (plan.turn != Turn::Due) return SaveResult::Saved;
  plan.turn = Turn::Coming;
  SaveResult result = SaveResult::Saved;
  for (Plan& taker : plans_) {
    if (taker.turn == Turn::Coming || !TakesTextFrom(taker, plan)) continue;
    result = std::max(result, WriteAfterTakers(taker));
    if (result == SaveResult::Cancelled) return result;
    if (taker.turn == Turn::Left) plan.leave = true;
  }
  const SaveResult written = Write(plan);
  plan.turn = written == SaveResult::Saved ? Turn::Written : Turn::Left;
  return std::max(result, written);
}

SaveResult CTextFileSaver::Write(Plan& plan) {
  CPage& page = *plan.page;
  if (plan.leave) {
    // A file left deleted lacks the page's text, and the next save asks again.
    if (plan.deleted) page.modified = true;
    return SaveResult::Skipped;
  }
  const CString path = page.LinkedPath();
  WrittenFile result;
  while (true) {
    TakeUnknownFoldLineForms(page.root(), page.IndexInRoot());
    if ((result = WriteTextFile(page, plan.seen)).file) break;
    if (result.failure == ReplacementFailure::TargetChanged) {
      // Another program wrote or deleted it after the questions: the last look at it asks again.
      plan.seen = GetFileInfo(path);
      if (overwrite_all_) continue;
      const Answer answer =
          document_host().Confirm(plan.seen ? Question::OverwriteFile : Question::WriteDeletedFile, path);
      if (answer == Answer::No) return SaveResult::Skipped;
      if (answer != Answer::Yes && answer != Answer::All) return SaveResult::Cancelled;
      overwrite_all_ = answer == Answer::All;
      continue;
    }
    const Question retry =
        result.failure == ReplacementFailure::NoTemporaryFile ? Question::RetryNoTempFile : Question::RetrySave;
    if (document_host().Confirm(retry, path) != Answer::Yes) return SaveResult::Failed;
  }
  // As the file left this program: what another program may have written since stays a change of its own.
  page.TakeFileState(*result.file);
  document_.RememberWrittenFile(page);
  for (CPage* written : PagesOfFile(page)) {
    written->modified = false;
    written->moved_from.Clear();
  }
  if (!document_.header().file_name.empty() && !document_.modified()) document_.handle().SetModified(true);
  return SaveResult::Saved;
}

bool WriteRecordsAndTexts(CDocument& document, const CString& path, const std::optional<FileInfo>& seen) {
  if (document.Create(path) != ContainerResult::Ok) return false;
  document.ReplaceOnlyIfUnchanged(seen);
  const bool written = document.Write() == ContainerResult::Ok;
  for (int i = 0; written && i < document.root_count(); ++i) document.root(i).text().WriteChain();
  return document.Close() && written;
}

}  // namespace

bool CPageHandle::FileLacksText() const {
  return HasLinkedFile() && std::ranges::any_of(PagesOfFile(page_), &CPage::modified);
}

FileState CPageHandle::CompareFileTime() const {
  if (!HasLinkedFile()) return FileState::InStep;
  const bool modified = FileLacksText();
  const auto file = GetFileInfo(page_.LinkedPath());
  if (!file || file->is_folder) return modified ? FileState::MissingAndPageChanged : FileState::Missing;
  if (page_.IsChangedOutside(*file)) return modified ? FileState::BothChanged : FileState::FileChanged;
  // Left alone, the other program's text stays; a change of the page's may replace it only with consent.
  if (page_.file_stamp && page_.file_stamp->declined && modified) return FileState::BothChanged;
  return modified ? FileState::PageChanged : FileState::InStep;
}

namespace {

FileIdentity WrittenFileKey(const CPage& page) { return IdentityOf(page.LinkedPath()); }

// The same file, under any of its names, or the same name, when the file has been replaced or removed since.
bool IsKnownAs(const FileIdentity& known, const FileIdentity& file) {
  return known.IsSameFileAs(file) || known.whole_name == file.whole_name;
}

// Of a file that the document knows, whatever name it has now. The file itself comes first.
template <typename KnownFiles>
auto FindKnownFile(KnownFiles& files, const FileIdentity& file) {
  const auto same = std::ranges::find_if(files, [&](const auto& known) { return known.file.IsSameFileAs(file); });
  if (same != files.end()) return same;
  return std::ranges::find_if(files, [&](const auto& known) { return known.file.whole_name == file.whole_name; });
}

// Takes the place of what was known of that file, or under that name.
template <typename KnownFiles, typename Fact>
void LearnOfFile(KnownFiles& files, const FileIdentity& file, Fact fact) {
  std::erase_if(files, [&](const auto& known) { return IsKnownAs(known.file, file); });
  files.push_back({file, std::move(fact)});
}

}  // namespace

void CDocument::RememberWrittenFile(const CPage& page) {
  if (page.file_stamp) LearnOfFile(written_files_, WrittenFileKey(page), std::pair(page.file_time, *page.file_stamp));
}

void CDocument::RecallWrittenFile(CPage& page) const {
  if (!page.handle().HasLinkedFile()) return;
  const auto known = FindKnownFile(written_files_, WrittenFileKey(page));
  if (known == written_files_.end()) return;
  page.file_time = known->fact.first;
  page.file_stamp = known->fact.second;
}

void CDocument::RememberTextLeavingFile(const CPage& page) {
  // Moved on again, it is still in the file that it first came from.
  if (!page.moved_from.empty()) {
    left_texts_[TitleAndTextHash(page)] = page.moved_from;
  } else if (const CPage* file_page = page.handle().FileAround()) {
    left_texts_[TitleAndTextHash(page)] = file_page->LinkedPath();
  }
}

void CDocument::RememberFileOfDeletedPage(const CPage& page) {
  RememberTextLeavingFile(page);
  if (!page.handle().HasLinkedFile() || !page.file_stamp) return;
  const CString text = page.GetText();
  LearnOfFile(left_files_, WrittenFileKey(page),
              LeftFile{page.title, std::hash<std::string_view>{}(text), page.file_time, *page.file_stamp});
}

void CDocument::RecallFileOfPastedPage(CPage& page) const {
  if (const CPage* file_page = page.handle().FileAround()) {
    const auto left = left_texts_.find(TitleAndTextHash(page));
    if (left != left_texts_.end() && !IsSameFile(left->second, file_page->LinkedPath())) page.moved_from = left->second;
  }
  if (!page.handle().HasLinkedFile()) return;
  const auto known = FindKnownFile(left_files_, WrittenFileKey(page));
  if (known == left_files_.end() || known->fact.title != page.title) return;
  if (known->fact.text_hash != std::hash<std::string_view>{}(page.GetText())) return;
  page.file_time = known->fact.file_time;
  page.file_stamp = known->fact.stamp;
}

SaveResult SaveTextFiles(CDocument& document) { return CTextFileSaver(document).SaveAll(); }

bool WriteContainer(CDocument& document) {
  const CDocumentHeader before = document.header();
  const CString path = document.full_name();
  // Seen first, as a bound file is: what another program writes from now on is asked about again.
  std::optional<FileInfo> seen = GetFileInfo(path);
  if (!MayReplaceContainer(document, seen)) return false;
  document.header().texts_in_container = true;
  document.header().save_time = HeaderTimeNow();
  for (int i = 0; i < document.root_count(); ++i) {
    StoreFileStates(document.root(i));
    StoreFoldLineEnds(document.root(i));
    StoreMovedPages(document.root(i));
  }
  while (!WriteRecordsAndTexts(document, path, seen)) {
    const bool changed = document.write_failure() == ReplacementFailure::TargetChanged;
    if (changed && document_host().Confirm(Question::OverwriteDocument, path) == Answer::Yes) {
      seen = GetFileInfo(path);
      continue;
    }
    document.header() = before;
    if (!changed) {
      document_host().Report(document.lacked_temporary_file() ? Problem::NoTemporaryFile : Problem::CannotSave, path);
    }
    return false;
  }
  TakeContainerState(document, document.written());
  ClearMarksOutsideFiles(document);
  document.handle().SetModified(false);
  return true;
}
