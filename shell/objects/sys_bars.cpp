// The system objects ToolBar and StatusBar.
#include "shell/objects/editor_object.h"

namespace {

class CSysToolBar final : public CEditorObject {
 public:
  using CEditorObject::CEditorObject;
  ~CSysToolBar() override { MainWindow().tool_bar().Clear(); }

  void AddButton() {
    if (!TextArgument(0).empty()) MainWindow().tool_bar().AddButton(TextArgument(0), TextArgument(1), TextArgument(2));
  }
  void DelButton() { MainWindow().tool_bar().DeleteButton(TextArgument(0)); }
  void AddSpace() { MainWindow().tool_bar().AddSpace(NumberArgument(0)); }
};

class CSysStatusBar final : public CEditorObject {
 public:
  using CEditorObject::CEditorObject;

  void FunctionIndex() {
    if (StatusBarFunction{IntegerArgument(0)} != StatusBarFunction::DocumentAtX) return;
    SetNumberResult(MainWindow().status_bar().DocumentAtX(IntegerArgument(1), MainWindow().documents().count()));
  }
};

const BuiltIn kToolBarMethods[] = {
    {"AddButton", 1, &CSysToolBar::AddButton},
    {"DelButton", 2, &CSysToolBar::DelButton},
    {"AddSpace", 3, &CSysToolBar::AddSpace},
};

const BuiltIn kStatusBarMethods[] = {
    {"FunctionIndex", 1, &CSysStatusBar::FunctionIndex},
    {"EvLeftButtonClick", 2},
    {"EvMiddleButtonClick", 3},
    {"EvRightButtonClick", 4},
};

}  // namespace

std::unique_ptr<CSysObject> NewSysToolBar() { return std::make_unique<CSysToolBar>(kToolBarMethods); }
std::unique_ptr<CSysObject> NewSysStatusBar() { return std::make_unique<CSysStatusBar>(kStatusBarMethods); }
