// The system object Block.
#include <algorithm>

#include "krel/core/file_name.h"
#include "shell/files/add_root.h"
#include "shell/files/open_document.h"
#include "shell/objects/editor_object.h"
#include "shell/print/printing_dialogs.h"
#include "views/text/clipboard.h"

namespace {

constexpr int kLongestSelectedName = 128;

bool HasSelection() { return ActiveWindow() && ActiveWindow()->selection().active(); }
bool HasFinishedSelection() { return HasSelection() && !ActiveWindow()->selection().selecting(); }
bool HasNoSelection() {
  return ActiveWindow() && !ActiveWindow()->selection().active() && !ActiveWindow()->selection().selecting();
}
bool CanPaste() { return ActiveWindow() && MainWindow().clipboard().CanPaste(); }

// A bare name is looked for beside the page's text file or, when there is none, beside the document.
void OpenSelectedFile(CTextWindow& window) {
  if (window.selection().CountLines() != 0) return;
  const TextRange range = window.selection().range();
  const CString name = Clip(window.text().GetString({range.start, std::min(range.length, kLongestSelectedName)}));
  if (name.empty()) return;
  const CPage* file_page = window.page().handle().FilePage();
  const CString folder = file_page ? PathOf(file_page->LinkedPath()) : window.document().folder();
  OpenLinkedTextFile(PathOf(name).empty() ? folder + name : name);
}

class CSysBlock final : public CEditorObject {
 public:
  using CEditorObject::CEditorObject;

  void ReadFrom() {
    if (!ActiveWindow() || TextArgument(0).empty()) return;
    if (!ActiveWindow()->editor().ReadFrom(TextArgument(0))) SetNumberResult(0);
  }

  void BrowseReadFrom() {
    if (!ActiveWindow()) return;
    const auto path = ChooseTextFile(&MainWindow(), ActiveWindow()->document().folder());
    if (path && Language().CallMethod("Block", "ReadFrom", {*path}) == CValue(0)) {
      ReportUnreadableFile(&MainWindow(), *path);
    }
  }

  void CreatePage() { SendTextCommand(kTextCommandCreatePage, reinterpret_cast<LPARAM>(TextArgument(0).c_str())); }

  void Print() {
    if (!HasSelection()) return;
    const auto selection = PrintSubject::Selection(ActiveWindow()->page(), ActiveWindow()->selection().range());
    AskAndPrint(MainWindow(), MainWindow().print_settings(), selection);
  }

  void FunctionIndex() {
    if (BlockFunction{IntegerArgument(0)} != BlockFunction::OpenSelectedFile) return;
    if (HasSelection()) OpenSelectedFile(*ActiveWindow());
  }

  bool CanCallIndex(int index) const override {
    return BlockFunction{index} == BlockFunction::OpenSelectedFile ? HasSelection() : HasTextWindow();
  }
};

const BuiltIn kBlockMethods[] = {
    {"Copy", 3, &CSysBlock::SendToTextWindow<kTextCommandCopy>, HasFinishedSelection},
    {"Paste", 4, &CSysBlock::SendToTextWindow<kTextCommandPaste>, CanPaste},
    {"Cut", 5, &CSysBlock::SendToTextWindow<kTextCommandCut>, HasFinishedSelection},
    {"Delete", 6, &CSysBlock::SendToTextWindow<kTextCommandDelete>, HasFinishedSelection},
    {"ReadFrom", 9, &CSysBlock::ReadFrom, HasTextWindow},
    {"BrowseReadFrom", 10, &CSysBlock::BrowseReadFrom, HasNoSelection},
    {"CreatePage", 11, &CSysBlock::CreatePage, HasFinishedSelection},
    {"Print", 14, &CSysBlock::Print, HasFinishedSelection},
    {"ShiftLeft", 15, &CSysBlock::Edit<&CTextEditor::ShiftLeft>, HasFinishedSelection},
    {"ShiftRight", 16, &CSysBlock::Edit<&CTextEditor::ShiftRight>, HasFinishedSelection},
    {"FunctionIndex", 17, &CSysBlock::FunctionIndex, HasTextWindow},
};

}  // namespace

std::unique_ptr<CSysObject> NewSysBlock() { return std::make_unique<CSysBlock>(kBlockMethods); }
