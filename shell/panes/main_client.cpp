#include "shell/panes/main_client.h"

#include "shell/main_window.h"
#include "views/text/text_window.h"

bool CMainClient::Freeze() {
  if ((GetStyle() & WS_VISIBLE) == 0) return false;
  SetWindowLongA(handle(), GWL_STYLE, static_cast<LONG>(GetStyle() & ~WS_VISIBLE));
  return true;
}

void CMainClient::Thaw() {
  if ((GetStyle() & WS_VISIBLE) == 0) ShowWindow(SW_SHOWNOACTIVATE);
}

void CMainClient::ApplyTextOptions() {
  for (int i = 0; i < ChildCount(); ++i) static_cast<CTextFrame&>(child(i)).text_window().ApplyOptions();
}

LRESULT CMainClient::OnMessage(const CWindowMessage& message) {
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR: {
      const CWindow* target = active() ? active() : parent();
      target->PostMessage(message.message, message.wparam, message.lparam);
      return 0;
    }
    case WM_MOUSEMOVE:
      MainWindow().EndStatus();
      break;
    default:
      break;
  }
  return CWtxClient::OnMessage(message);
}
