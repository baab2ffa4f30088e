// The system object Tree.
#include "shell/objects/editor_object.h"

namespace {

class CSysTree final : public CEditorObject {
 public:
  using CEditorObject::CEditorObject;
};

const BuiltIn kTreeMethods[] = {
    {"Select", 1, HasTextWindow},
    {"DetailSelect", 2, HasTextWindow},
    {"CancelSelect", 3, HasTextWindow},
    {"EvLeftButtonClick", 4},
    {"EvMiddleButtonClick", 5},
    {"EvRightButtonClick", 6},
    {"EvItemRightButtonClick", 7},
    {"GetMemberIndex", 8},
    {"GetPageIndex", 9},
    {"Open", 10},
    {"FunctionIndex", 11},
};

}  // namespace

std::unique_ptr<CSysObject> NewSysTree() { return std::make_unique<CSysTree>(kTreeMethods); }
