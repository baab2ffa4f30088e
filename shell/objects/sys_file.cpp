// The system object File.
#include "krel/core/file_name.h"
#include "krel/core/file_system.h"
#include "shell/commands.h"
#include "shell/dialogs/outline/document_options_dialog.h"
#include "shell/dialogs/outline/macros_dialog.h"
#include "shell/files/add_root.h"
#include "shell/files/open_document.h"
#include "shell/files/save_document.h"
#include "shell/objects/editor_object.h"

namespace {

SaveMode SaveModeOf(std::string_view keyword) {
  if (EqualsNoCase(keyword, "TextFileOnly")) return SaveMode::TextFilesOnly;
  if (EqualsNoCase(keyword, "DocumentOnly")) return SaveMode::DocumentOnly;
  if (EqualsNoCase(keyword, "NonQuillvane")) return SaveMode::AsTextFile;
  return SaveMode::Both;
}

// Starts where the last file for this document came from.
void BrowseForRoot(CDocument& document) {
  static const CDocument* last_document = nullptr;
  static CString last_folder;
  const auto path = ChooseTextFile(&MainWindow(), &document == last_document ? last_folder : document.folder());
  if (!path) return;
  last_document = &document;
  last_folder = PathOf(*path);
  AddRootFromFile(&MainWindow(), document, *path);
}

// The shell asks for the confirmation. The document is closed only when its file has gone.
void DeleteDocument(CDocument& document) {
  if (!FileExists(document.full_name())) {
    document.handle().Close();
    return;
  }
  const CString paths = document.full_name() + '\0';  // a list, which ends in an empty name
  SHFILEOPSTRUCTA operation = {MainWindow().handle(), FO_DELETE, paths.c_str(), nullptr, 0, FALSE, nullptr, nullptr};
  SHFileOperationA(&operation);
  if (!FileExists(document.full_name())) MainWindow().CloseDocument(document);
}

class CSysFile final : public CEditorObject {
 public:
  using CEditorObject::CEditorObject;

  void Open() { SetNumberResult(!TextArgument(0).empty() && OpenFileByName(TextArgument(0))); }

  void Save() {
    const CDocument* document = MainWindow().ActiveDocument();
    if (!document) return;
    const auto mode = static_cast<LPARAM>(SaveModeOf(TextArgument(0)));
    // Saving a loaded object file unloads it, and this very script may be in it.
    if (!Language().FindModule(document->full_name())) return MainWindow().SendCommand(kCommandSave, mode);
    // A constructor or destructor that is run by such a save would keep it going for ever.
    if (!MainWindow().keeps_documents()) MainWindow().PostCommand(kCommandSave, mode);
  }

  void BrowseSave() {
    if (CDocument* document = MainWindow().ActiveDocument()) SaveDocumentAs(*document, SaveModeOf(TextArgument(0)));
  }

  void Options() {
    CDocument* document = MainWindow().ActiveDocument();
    if (document) CDocumentOptionsDialog(&GetWindowArgument(0), *document).DoModal();
  }

  void ShowMacros() {
    CTextWindow* window = ActiveWindow();
    if (!window) return;
    const CPage* macro = CMacrosDialog(&MainWindow(), window->document()).Run();
    if (macro) window->page_ops().CreatePageFromBlock(macro->title);
  }

  void GetCurrentTextFile() {
    const CPage* page = MainWindow().ActivePage();
    const CPage* file_page = page ? page->handle().FilePage() : nullptr;
    SetStringResult(file_page ? file_page->LinkedPath() : CString());
  }

  void GetPathOf() {
    if (!TextArgument(0).empty()) SetStringResult(PathOf(TextArgument(0)));
  }

  void GetNameOf() {
    if (!TextArgument(0).empty()) SetStringResult(FileNameOf(TextArgument(0)));
  }

  void FunctionIndex() {
    CDocument* document = MainWindow().ActiveDocument();
    switch (FileFunction{IntegerArgument(0)}) {
      case FileFunction::NewRoot:
        if (document) MainWindow().tree().BeginRename(AddNewRoot(*document).page(0).place());
        break;
      case FileFunction::RootFromFile:
        if (document) BrowseForRoot(*document);
        break;
      case FileFunction::ActivateDocument:
        if (GetArgument(1).is_number() && MainWindow().documents().Has(IntegerArgument(1))) {
          MainWindow().ActivateDocument(IntegerArgument(1));
        }
        break;
      case FileFunction::DeleteDocument:
        if (document) DeleteDocument(*document);
        break;
      case FileFunction::SaveAsText:
        if (document) Language().CallMethod("File", "Save", {"NonQuillvane"});
        break;
      case FileFunction::OpenTextFile:
        MainWindow().SendCommand(kCommandOpen, TRUE);
        break;
    }
  }

  void Favorites() { MainWindow().favorites().ShowMenu(); }

  bool CanCallIndex(int index) const override {
    const FileFunction function{index};
    const CDocument* document = MainWindow().ActiveDocument();
    if (!document) return function == FileFunction::OpenTextFile;
    if (function == FileFunction::DeleteDocument) return !document->file_name().empty();
    if (function == FileFunction::SaveAsText) {
      return Language().Flag("File", "FoldNewDocument") && document->file_name().empty();
    }
    return true;
  }
};

const BuiltIn kFileMethods[] = {
    {"New", 1, &CSysFile::SendToMainWindow<kCommandNewDocument>},
    {"Open", 2, &CSysFile::Open},
    {"BrowseOpen", 3, &CSysFile::SendToMainWindow<kCommandOpen>},
    {"Save", 4, &CSysFile::Save, HasDocument},
    {"BrowseSave", 5, &CSysFile::BrowseSave, HasDocument},
    {"Close", 6, &CSysFile::SendToMainWindow<kCommandClose>, HasDocument},
    {"Options", 8, &CSysFile::Options, HasDocument},
    {"Resume", 9, &CSysFile::SendToMainWindow<kCommandSummary>, HasDocument},
    {"Members", 10, &CSysFile::SendToMainWindow<kCommandRoots>, HasDocument},
    {"ShowMacros", 11, &CSysFile::ShowMacros, HasTextWindow},
    {"GetCurrentTextFile", 12, &CSysFile::GetCurrentTextFile},
    {"GetPathOf", 13, &CSysFile::GetPathOf},
    {"GetNameOf", 14, &CSysFile::GetNameOf},
    {"FunctionIndex", 15, &CSysFile::FunctionIndex, HasDocument},
    {"Favorites", 16, &CSysFile::Favorites, CFavorites::IsAvailable},
};

}  // namespace

std::unique_ptr<CSysObject> NewSysFile() { return std::make_unique<CSysFile>(kFileMethods); }
