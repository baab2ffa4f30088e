// The system object Page.
#include "document/files/bindings.h"
#include "krel/core/file_name.h"
#include "shell/dialogs/outline/page_properties_dialog.h"
#include "shell/files/add_root.h"
#include "shell/objects/editor_object.h"
#include "shell/print/printing_dialogs.h"

namespace {

bool CanDissolve() { return ActiveWindow() && ActiveWindow()->page_ops().CanDissolvePage(); }
bool HasParent() { return ActiveWindow() && ActiveWindow()->page().parent(); }
bool CanOpenNewView() { return ActiveWindow() && ActiveWindow()->page_ops().CanOpenNewView(); }

// A root's first page takes the root with it, and the last root the document.
void DeletePage(CPage& page) {
  CMainWindow& main = MainWindow();
  CDocument& document = page.document();
  if (page.IsFirstPage()) {
    document.handle().RemoveRoot(page.root().IndexInFile());
  } else {
    page.handle().Delete(Ask::Yes);
  }
  if (document.root_count() == 0) {
    main.CloseDocument(document);
    main.ShowStatus({});
  } else {
    main.ActivateDocument(main.documents().GetModuleIndex(document));
  }
  main.tool_bar().RefreshButtons();
}

// Saving empties a link page, so a new sub-page goes into the page behind it. Null when there is none.
CPage* ParentForNewPage(CPage& page) {
  CPage* parent = page.handle().IsLinkPage() ? page.handle().LinkTarget() : &page;
  if (!parent) MessageBeep(MB_OK);
  return parent;
}

void AddEmptyPage(CPage& parent) {
  CTextWindow* window = parent.handle().GetTextWindow();
  if (window) window->page_ops().CreateEmptyPage(parent.IndexInRoot(), parent.end());
}

void AddFilePage(CPage& parent) {
  const std::optional<CString> path = ChooseTextFile(&MainWindow(), parent.document().folder());
  CTextWindow* window = parent.handle().GetTextWindow();
  if (!path || !window || !MayBindNew(parent.document(), *path)) return;
  const auto index = window->page_ops().CreatePage(parent.IndexInRoot(), {parent.end(), 0}, FileNameOf(*path));
  if (!index) return;
  CPage& page = parent.root().page(*index);
  // Under the name of a macro, it would have the macro's text saved over the file.
  if (page.calls_macro()) page.Rename(*path, RenameFile::No);
  page.SetLinkedFile(*path);
  // An empty page that stayed bound to the file would empty it at the next save.
  if (!page.handle().LoadFile()) page.handle().DeleteQuietly();
}

class CSysPage final : public CEditorObject {
 public:
  using CEditorObject::CEditorObject;

  void New() {
    CPage* page = GetPageArgument(0);
    if (!page) return SendToTextWindow<kTextCommandCreatePage>();
    if (CPage* parent = ParentForNewPage(*page)) AddEmptyPage(*parent);
  }

  void Print() {
    if (const CPage* page = NamedOrActivePage()) {
      AskAndPrint(MainWindow(), MainWindow().print_settings(), PrintSubject::Page(*page));
    }
  }

  void Attributes() {
    if (CPage* page = NamedOrActivePage()) CPagePropertiesDialog(&MainWindow(), *page).DoModal();
  }

  void Explode() {
    if (ActiveWindow()) ActiveWindow()->page_ops().DissolvePage();
  }

  void Parent() {
    if (HasParent()) ActiveWindow()->page_ops().ShowParentPage();
  }

  void Previous() {
    if (const auto visit = MainWindow().page_history().Back()) MainWindow().GoToPage(visit->document, visit->place);
  }

  void AddFile() {
    CPage* page = GetPageArgument(0);
    if (CPage* parent = page ? ParentForNewPage(*page) : nullptr) AddFilePage(*parent);
  }

  void FunctionIndex() {
    CPage* page = GetPageArgument(1);
    if (!page) return;
    switch (PageFunction{IntegerArgument(0)}) {
      case PageFunction::Delete:
        DeletePage(*page);
        break;
      case PageFunction::Show:
        MainWindow().GoToPage(kNoDocument, page->place());
        break;
      case PageFunction::Rename:
        MainWindow().tree().BeginRename(page->place());
        break;
    }
  }

  bool CanCallIndex(int /*index*/) const override { return HasTextWindow(); }

 private:
  CPage* NamedOrActivePage() const {
    CPage* page = GetPageArgument(0);
    return page ? page : MainWindow().ActivePage();
  }
};

const BuiltIn kPageMethods[] = {
    {"New", 1, &CSysPage::New, HasTextWindow},
    {"Attributes", 2, &CSysPage::Attributes, HasTextWindow},
    {"Print", 3, &CSysPage::Print, HasTextWindow},
    {"Explode", 4, &CSysPage::Explode, CanDissolve},
    {"Parent", 5, &CSysPage::Parent, HasParent},
    {"Previous", 6, &CSysPage::Previous, HasTextWindow},
    {"NewView", 7, &CSysPage::SendToTextWindow<kTextCommandNewView>, CanOpenNewView},
    {"ConvertTo7BitHTML", 10, HasTextWindow},
    {"ConvertFrom7BitHTML", 11, HasTextWindow},
    {"FunctionIndex", 12, &CSysPage::FunctionIndex, HasTextWindow},
    {"AddFile", 13, &CSysPage::AddFile, HasTextWindow},
};

}  // namespace

std::unique_ptr<CSysObject> NewSysPage() { return std::make_unique<CSysPage>(kPageMethods); }
