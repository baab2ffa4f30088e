#include "document/page_handle.h"

#include "document/document.h"
#include "document/document_host.h"
#include "krel/core/assertion.h"
#include "krel/core/file_name.h"

namespace {

constexpr char kModule[] = "muser";
constexpr int kObjectLanguage = 3;

// The page whose surroundings decide on a page's language: a macro has none of its own.
const CPage* PlaceOfUse(const CPage& page) { return page.IsMacro() ? page.handle().FirstCaller() : &page; }

CString InheritedExtension(const CPage& page) { return FileExtensionOf(page.handle().InheritedLinkedFile()); }

PageRole RoleOf(const CPage& page) {
  if (page.IsMacro()) return PageRole::Macro;
  return page.calls_macro() ? PageRole::CallingMacro : PageRole::Page;
}

}  // namespace

CTextWindow* CPageHandle::GetRootTextWindow() const { return page_.root().handle().GetTextWindow(); }

CTextWindow* CPageHandle::GetTextWindow() const {
  const auto window = page_.root().handle().GetWindowIndexOfPage(page_.IndexInRoot(), SearchParents::Yes);
  return window ? page_.root().view(*window).text_window() : nullptr;
}

DeleteResult CPageHandle::Delete(Ask ask) const {
  const CPage* parent = page_.parent();
  if (!parent) return DeleteResult::Refused;
  if (ask == Ask::Yes) {
    const Answer answer = document_host().ConfirmPageDeletion(RoleOf(page_), page_.title, page_.HasSubPages());
    if (answer != Answer::Yes) return DeleteResultOf(answer);
  }
  return page_.root().handle().DeleteSelectedPages(parent->IndexInRoot(), page_.RangeWithMarker(), Ask::No);
}

void CPageHandle::MarkModified() const {
  page_.modified = true;
  page_.modified_by = page_.document().CurrentUser();
}

void CPageHandle::SetModified(bool modified) const {
  if (modified) {
    MarkModified();
  } else {
    page_.modified = false;
  }
  document_host().ModifiedChanged(page_.document(), modified);
}

bool CPageHandle::HasLinkedFile() const { return !page_.linked_file.empty(); }

CPage* CPageHandle::FilePage() const {
  CPage* page = &page_;
  while (page && page->linked_file.empty()) page = page->parent();
  return page;
}

CPage* CPageHandle::FileAround() const {
  if (page_.IsMacro() || HasLinkedFile()) return nullptr;
  for (CPage* outer = page_.parent(); outer; outer = outer->parent()) {
    if (outer->handle().HasLinkedFile()) return outer;
    if (outer->IsMacro()) return nullptr;
  }
  return nullptr;
}

CString CPageHandle::InheritedLinkedFile() const {
  const CPage* page = FilePage();
  return page ? Clip(page->linked_file) : CString();
}

CString CPageHandle::TextFileExtension() const {
  if (page_.document().header().object_document) return ".QVO";
  const CPage* page = PlaceOfUse(page_);
  return page ? InheritedExtension(*page) : CString();
}

const CSyntax* CPageHandle::SyntaxLanguage() const {
  // Null while the object file that defines that language is being saved, or after the user has removed it.
  if (page_.document().header().object_document) return document_host().SyntaxByNumber(kObjectLanguage);
  const CPage* page = PlaceOfUse(page_);
  while (page && page->linked_file.empty() && page->language == kLanguageByExtension) page = page->parent();
  if (!page || page->language == kNoLanguage) return nullptr;
  if (page->language > kNoLanguage) return document_host().SyntaxByNumber(page->language);
  return document_host().SyntaxForExtension(InheritedExtension(*page));
}

bool CPageHandle::SetPageText(std::string_view text) const {
  if (!Assert(!page_.HasSubPages(), kModule)) return false;
  if (!page_.root().text().ReplaceText(page_.IndexInRoot(), page_.range(), text)) return false;
  MarkModified();
  // A shorter text may end above the place where the page was last shown.
  if (page_.top_line + page_.caret_row > page_.line_count) page_.RestartDisplay();
  return true;
}
