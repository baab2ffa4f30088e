#include "shell/objects/window_menu.h"

#include <vector>

#include "krel/windows/menu.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "views/text/document_windows.h"
#include "views/text/text_frame.h"
#include "views/text/text_window.h"

namespace {

constexpr int kMaxListed = kCommandLastWindow - kCommandFirstWindow + 1;

std::vector<CTextWindow*> ListedWindows() {
  std::vector<CTextWindow*> windows;
  const CDocument* document = MainWindow().ActiveDocument();
  if (!document) return windows;
  for (CTextWindow* window : CWindowsList(*document)) {
    if ((window->view().style & WS_VISIBLE) && windows.size() < kMaxListed) windows.push_back(window);
  }
  return windows;
}

}  // namespace

void AppendWindowMenuItems(HMENU menu) {
  int index = 0;
  for (const CTextWindow* window : ListedWindows()) {
    const char* indent = window->GetWindowIndex() > 0 ? "   " : "";
    const CString text = CString::Format("&%d %s", index + 1, indent) + LiteralMenuText(window->frame().GetText());
    AppendMenuA(menu, MF_STRING | (window->IsActive() ? MF_CHECKED : 0), kCommandFirstWindow + index, text.c_str());
    ++index;
  }
}

void ActivateWindowMenuItem(int command) {
  const std::vector<CTextWindow*> windows = ListedWindows();
  const int index = command - kCommandFirstWindow;
  if (index < std::ssize(windows)) windows[index]->frame().ActivateAndRestore(Restore::Yes);
}
