// The system object Print.
#include "shell/objects/editor_object.h"

namespace {

class CSysPrint final : public CEditorObject {
 public:
  using CEditorObject::CEditorObject;
};

const BuiltIn kPrintMethods[] = {
    {"Configure", 1},
    {"SelectPrinter", 2},
    {"Preview", 3, HasTextWindow},
    {"Print", 4, HasTextWindow},
};

}  // namespace

std::unique_ptr<CSysObject> NewSysPrint() { return std::make_unique<CSysPrint>(kPrintMethods); }
