// The system object Tree.
#include "krel/core/assertion.h"
#include "shell/dialogs/settings/tree_options_dialog.h"
#include "shell/objects/editor_object.h"

namespace {

constexpr char kModule[] = "sysobj";

class CSysTree final : public CEditorObject {
 public:
  using CEditorObject::CEditorObject;

  void Select() { PostToTree(kTreeCommandPopUp, 0); }
  void DetailSelect() { PostToTree(kTreeCommandPopUp, 1); }
  void CancelSelect() { PostToTree(kTreeCommandCancel, 0); }
  void GetPageIndex() { SetPositionResult(MainWindow().tree().GetHitItem()); }

  void Open() {
    const CPage* page = GetPageArgument(0);
    if (Assert(page != nullptr, kModule)) MainWindow().tree().OpenPage(page->place());
  }

  void FunctionIndex() {
    if (TreeFunction{IntegerArgument(0)} == TreeFunction::Options) CTreeOptionsDialog(&GetWindowArgument(1)).DoModal();
  }

 private:
  // Posted, so that the script and the key or menu that ran it are over when the focus moves.
  static void PostToTree(int command, LPARAM argument) {
    if (HasTextWindow()) MainWindow().tree().PostMessage(WM_COMMAND, command, argument);
  }
};

const BuiltIn kTreeMethods[] = {
    {"Select", 1, &CSysTree::Select, HasTextWindow},
    {"DetailSelect", 2, &CSysTree::DetailSelect, HasTextWindow},
    {"CancelSelect", 3, &CSysTree::CancelSelect, HasTextWindow},
    {"EvLeftButtonClick", 4},
    {"EvMiddleButtonClick", 5},
    {"EvRightButtonClick", 6},
    {"EvItemRightButtonClick", 7},
    {"GetMemberIndex", 8},
    {"GetPageIndex", 9, &CSysTree::GetPageIndex},
    {"Open", 10, &CSysTree::Open},
    {"FunctionIndex", 11, &CSysTree::FunctionIndex},
};

}  // namespace

std::unique_ptr<CSysObject> NewSysTree() { return std::make_unique<CSysTree>(kTreeMethods); }
