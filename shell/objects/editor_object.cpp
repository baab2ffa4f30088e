#include "shell/objects/editor_object.h"

#include "krel/system/system_services.h"
#include "krel/windows/system.h"

namespace {

// A float has rounded a large handle, so handles are compared as floats. Of two that agree, the one in front is meant.
CWindow* FindWindowByNumber(float number) {
  for (HWND handle : CSystemServices::EnumerateWindows()) {
    if (static_cast<float>(HandleToLong(handle)) != number) continue;
    if (CWindow* window = CSystem::FindObject(handle)) return window;
  }
  return CSystem::FindObject(static_cast<HWND>(LongToHandle(TruncateToInt(number))));
}

}  // namespace

CWindow& CEditorObject::GetWindowArgument(int index) const {
  if (!GetArgument(index).is_number()) return MainWindow();
  if (CWindow* window = FindWindowByNumber(NumberArgument(index))) return *window;
  MessageBeep(MB_OK);
  return MainWindow();
}

CPage* CEditorObject::GetPageArgument(int index) const {
  const CDocument* document = MainWindow().ActiveDocument();
  const std::optional<PagePlace> place = GetArgument(index) == CValue(PackPosition(last_position_))
                                             ? last_position_
                                             : GetPositionArgument(index, document);
  return document && place && document->HasPage(*place) ? &document->page(*place) : nullptr;
}

void CEditorObject::SetPositionResult(PagePlace place) {
  last_position_ = place;
  SetNumberResult(PackPosition(place));
}

LRESULT CEditorObject::SendTextCommand(int command, LPARAM argument) {
  return ActiveWindow() ? ActiveWindow()->SendMessage(WM_COMMAND, command, argument) : 0;
}
