// Taking the contents of a linked file into the pages that are bound to it.
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "document/document.h"
#include "document/document_host.h"
#include "document/folds/file_layout.h"
#include "document/folds/fold_marks.h"
#include "krel/core/assertion.h"
#include "krel/core/file_system.h"

namespace {

constexpr char kModule[] = "module";

struct FileContents {
  CString text;
  FileInfo file;
};

// Tells the user of a failure.
std::optional<FileContents> ReadLinkedFile(const CPage& page) {
  const CString path = page.LinkedPath();
  // The time comes first: a change during the reading must still count as a later one.
  const auto file = GetFileInfo(path);
  const bool fits = file && file->size <= kMaxTextLength;
  auto text = fits ? ReadWholeFile(path) : std::nullopt;
  if (text) return FileContents{std::move(*text), *file};
  document_host().Report(file && !fits ? Problem::FileTooLarge : Problem::CannotLoad, path);
  return std::nullopt;
}

CString OwnText(const CRoot& root, const FileSegment& segment) {
  CString text;
  for (const TextRange range : segment.ranges) text += root.text().GetString(range);
  return text;
}

template <typename Iterator>
int CommonLength(Iterator a, Iterator a_end, Iterator b, Iterator b_end) {
  return static_cast<int>(std::mismatch(a, a_end, b, b_end).first - a);
}

// Replaces only the stretch that differs, so that the sub-pages which the file knows nothing of keep their places.
bool CopyOwnText(CRoot& root, const FileSegment& segment, std::string_view old_text, std::string_view new_text) {
  const int from = CommonLength(old_text.begin(), old_text.end(), new_text.begin(), new_text.end());
  const int tail = CommonLength(old_text.rbegin(), old_text.rend() - from, new_text.rbegin(), new_text.rend() - from);
  const int to = Length(old_text) - tail;

  // From the last range, so that those before it stay where they are.
  int base = Length(old_text);
  for (auto range = segment.ranges.rbegin(); range != segment.ranges.rend(); ++range) {
    base -= range->length;
    const int first = std::max(from - base, 0);
    const TextRange stale{range->start + first, std::max(std::min(to - base, range->length) - first, 0)};
    if (base <= from) {
      return root.text().ReplaceText(segment.page, stale, new_text.substr(from, Length(new_text) - tail - from));
    }
    if (stale.length > 0) root.text().DeleteText(segment.page, stale.start, stale.length);
  }
  return true;
}

// The call that holds the page as a copy of its macro's page; null when none does.
const CPage* CallAround(const CPage& page) {
  for (const CPage* around = page.parent(); around; around = around->parent()) {
    if (around->handle().IsLinkPage() && around->handle().MacroState() == MacroCall::Page) return around;
  }
  return nullptr;
}

// The macro that takes an outside change to a calling page; null when the page has to keep it itself.
CPage* MacroToUpdate(const CPage& caller) {
  if (const CPage* call = CallAround(caller)) {
    if (const CPage* macro = call->handle().LinkTarget())
      document_host().Report(Problem::MacroNotUpdated, macro->title);
    return nullptr;
  }
  CPage* macro = caller.handle().IsLinkPage() ? caller.handle().LinkTarget() : nullptr;
  if (!macro || macro == &caller) return nullptr;
  // The file never held the text of a disabled macro, so it cannot stand for it. Pages in a call are copies of the
  // macro's, or the user's from before it became one, and in neither case are its own text all of the macro's.
  if (!macro->HasSubPages() && !caller.HasSubPages() && !macro->IsDisabled()) return macro;
  document_host().Report(Problem::MacroNotUpdated, macro->title);
  return nullptr;
}

bool LiesInMacro(const CPage* page) {
  while (page && !page->IsMacro()) page = page->parent();
  return page != nullptr;
}

// The pieces are the segments as the file has them now, and as a save would write them, if that can be split so.
UpdateResult TakeChanges(CRoot& root, const std::vector<FileSegment>& segments, const std::vector<FoldPiece>& pieces,
                         const std::vector<FoldPiece>& as_written) {
  std::vector<std::pair<CPage*, std::string_view>> macros;
  std::set<CPage*> changed;
  bool taken = true;
  bool left = false;  // a change of the file that no page took
  // From the end, and the macros last, so that no edit moves a segment which is still to be looked at.
  for (size_t i = segments.size(); taken && i-- > 0;) {
    CPage& page = root.page(segments[i].page);
    const CString old_text = OwnText(root, segments[i]);
    // A piece as the page has it, or as the writer puts it, is no change.
    if (old_text == pieces[i].text || (!as_written.empty() && as_written[i].text == pieces[i].text)) continue;
    if (page.handle().IsLinkPage() && page.handle().MacroState() == MacroCall::Variable) {
      // Its text is computed at every save, which would put back what the file had before.
      left = true;
    } else if (CPage* macro = MacroToUpdate(page)) {
      macros.emplace_back(macro, pieces[i].text);
    } else {
      taken = CopyOwnText(root, segments[i], old_text, pieces[i].text);
      changed.insert(&page);
      // The next save gives a caller the macro's text again.
      left |= page.handle().IsLinkPage() || CallAround(page);
    }
  }
  for (auto macro = macros.rbegin(); taken && macro != macros.rend(); ++macro) {
    taken = macro->first->handle().SetPageText(macro->second);
    changed.insert(macro->first);
  }
  for (CPage* page : changed) page->RestartDisplay();
  // Only the mark tells the next save that the macro's callers are out of date.
  const CPage& file_page = root.page(segments.front().page);
  if (!changed.empty() && LiesInMacro(&file_page)) file_page.handle().MarkModified();
  if (!taken) return UpdateResult::Failed;
  return left ? UpdateResult::PartlyUpdated : UpdateResult::Updated;
}

// A page that has just been bound to a file has nothing to update. Were it given the file's time, the next save would
// overwrite the file without a question.
bool FollowsItsFile(const CPage& page) {
  return page.handle().HasLinkedFile() && (page.file_time != 0 || !page.modified);
}

bool CanTakeIn(const CPage& page) { return page.root().IsFolded() || page.document().IsSingleSmallPage(); }

// How much of a changed file went into its pages.
enum class Taken {
  Whole,
  NotAll,  // what is left, a save overwrites only with consent
  Later,   // nothing: the file is to be offered again
};

Taken TakeBackFile(CPage& page) {
  if (!CanTakeIn(page)) {
    document_host().Report(Problem::FilesNotFolded, {});
    return Taken::NotAll;
  }
  switch (page.root().UpdateFromFile(page.IndexInRoot())) {
    case UpdateResult::Updated:
      return Taken::Whole;
    case UpdateResult::Failed:
      return Taken::Later;
    default:
      return Taken::NotAll;
  }
}

// Edits that have not reached the file yet are thrown away only with consent.
bool MayTakeIn(const CPage& page) {
  if (!CanTakeIn(page) || !page.handle().FileLacksText()) return true;
  return document_host().Confirm(Question::DiscardUnsavedEdits, page.LinkedPath()) == Answer::Yes;
}

}  // namespace

bool CPageHandle::CanLoadFile() const {
  return !page_.HasSubPages() && HasLinkedFile() && OpenFileStream(page_.LinkedPath(), FileMode::Read);
}

bool CPageHandle::AskLoadFile() const {
  return CanLoadFile() && document_host().Confirm(Question::LoadFileIntoPage, page_.title) == Answer::Yes;
}

bool CPageHandle::LoadFile() const {
  if (page_.HasSubPages() || !HasLinkedFile()) return false;
  const auto contents = ReadLinkedFile(page_);
  if (!contents || !SetPageText(contents->text)) return false;
  page_.TakeFileState(contents->file);
  page_.RestartDisplay();
  return true;
}

UpdateResult CRoot::UpdateFromFile(int index) {
  CPage& file_page = page(index);
  if (!Assert(file_page.handle().HasLinkedFile(), kModule)) return UpdateResult::Failed;
  const auto contents = ReadLinkedFile(file_page);
  if (!contents) return UpdateResult::Failed;

  // Without the language of its fold lines, the file cannot be read as its pages were: it is offered again later.
  if (const CString needed = ObjectFileThatFoldLinesNeed(*this, index); !needed.empty()) {
    document_host().ReportFoldLinesMissing(FileStep::Update, file_page.LinkedPath(), needed);
    return UpdateResult::Failed;
  }
  const auto segments = LayOutFile(*this, index);
  // From the writer itself, so that what it adds of its own, such as a line end before a fold line, is no change.
  const CString written = LayOutFileText(*this, index).bytes;
  if (written == contents->text) return UpdateResult::Updated;

  const auto syntax = IsFolded() ? FoldSyntax(index) : std::nullopt;
  const auto split = [&](std::string_view text) {
    return syntax ? syntax->Split(text) : std::vector{FoldPiece{text, FoldStep::End, {}, {}}};
  };
  // A page whose marks stayed text when it was read, as a root added from a file, reads the file so again.
  const bool marks_are_text = segments.size() == 1 && split(written).size() > 1;
  const auto pieces =
      marks_are_text ? std::vector{FoldPiece{contents->text, FoldStep::End, {}, {}}} : split(contents->text);
  if (!HasTheSteps(segments, pieces)) {
    document_host().Report(Problem::StructureChanged, file_page.linked_file);
    file_page.handle().MarkModified();
    return UpdateResult::StructureChanged;
  }
  TakeFoldLineForms(*this, segments, pieces);
  // As the next save writes them, with those forms. Where the texts themselves hold what reads as fold lines, the
  // pages can only be compared as they are.
  const CString rewritten = LayOutFileText(*this, index).bytes;
  std::vector<FoldPiece> as_written = split(rewritten);
  if (!HasTheSteps(segments, as_written)) as_written.clear();
  return TakeChanges(*this, segments, pieces, as_written);
}

bool CDocument::CheckLinkedFiles() {
  bool update_all = false;
  bool changed = false;
  const auto cancels_at = [&](CPage& each) {
    const auto file = FollowsItsFile(each) ? GetFileInfo(each.LinkedPath()) : std::nullopt;
    if (!file || file->is_folder) return false;
    bool declined = each.file_stamp && each.file_stamp->declined;
    if (each.IsChangedOutside(*file)) {
      const Answer answer =
          update_all ? Answer::All : document_host().Confirm(Question::UpdateFromFile, each.LinkedPath());
      if (answer == Answer::Cancel) return true;
      update_all = answer == Answer::All;
      const Taken taken = answer != Answer::No && MayTakeIn(each) ? TakeBackFile(each) : Taken::NotAll;
      if (taken == Taken::Later) return false;
      // The file holds what the pages do not: the next save asks before it overwrites that.
      declined = taken != Taken::Whole;
      changed = true;
    }
    each.TakeFileState(*file);
    each.file_stamp->declined = declined;
    return false;
  };
  if (FindPage(cancels_at)) return false;
  if (changed) handle().SetModified(true);
  return true;
}
