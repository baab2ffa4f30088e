// The system object Color.
#include "shell/objects/editor_object.h"

namespace {

class CSysColor final : public CEditorObject {
 public:
  using CEditorObject::CEditorObject;

  void System() {
    const CString& name = TextArgument(0);
    COLORREF color = 0;
    if (EqualsNoCase(name, "WindowText")) color = GetSysColor(COLOR_WINDOWTEXT);
    if (EqualsNoCase(name, "Window")) color = GetSysColor(COLOR_WINDOW);
    SetNumberResult(color);
  }
};

const BuiltIn kColorMethods[] = {{"System", 1, &CSysColor::System}};

}  // namespace

std::unique_ptr<CSysObject> NewSysColor() { return std::make_unique<CSysColor>(kColorMethods); }
