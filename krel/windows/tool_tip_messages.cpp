#include "krel/windows/tool_tip_messages.h"

void PrepareToolTip(WindowCreation& creation) {
  InitCommonControls();
  creation.style = WS_POPUP | TTS_ALWAYSTIP;
  creation.width = creation.height = 10;  // it sizes itself to each text
}

bool AddToolToTip(const CWindow& tool_tip, int id, std::string_view text, const RECT& rect) {
  CString terminated(text);
  TTTOOLINFOA tool = {};
  tool.cbSize = TTTOOLINFOA_V1_SIZE;  // every version of the control knows this one
  tool.hwnd = HandleOf(tool_tip.parent());
  tool.uId = id;
  tool.rect = rect;
  tool.lpszText = terminated.data();
  return tool_tip.SendRecord(TTM_ADDTOOLA, 0, tool) != 0;
}

void RelayToToolTip(const CWindow& tool_tip, const CWindowMessage& message) {
  MSG event = {
      message.window, message.message, message.wparam, message.lparam, static_cast<DWORD>(GetMessageTime()), {}};
  GetCursorPos(&event.pt);
  tool_tip.SendRecord(TTM_RELAYEVENT, 0, event);
}
