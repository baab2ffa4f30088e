// The least that a program can do for a key: a window that redraws one row of text. Characters go to the row's start,
// and Backspace takes them away again.
#include <string>

#include "krel/win32.h"

namespace {

constexpr int kRowHeight = 16;

// The same text as kRow in bench/samples.cpp, so this window and the editor redraw an equal row.
std::string row = "  if (count > kLimit) return Report(\"too many items\", count + 1);  // once";

// Left and top stay 0 from the client area, and only the bottom is replaced: the row is as wide as
// the window and 16 pixels high.
RECT RowRect(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  rect.bottom = kRowHeight;
  return rect;
}

void Edit(HWND window, char character) {
  if (character == '\b') {
    // On an empty row this does nothing, since position 0 is then still valid.
    row.erase(0, 1);
  } else {
    row.insert(0, 1, character);
  }
  const RECT rect = RowRect(window);
  // FALSE skips erasing the background: ETO_OPAQUE in Paint fills the whole rectangle anyway.
  InvalidateRect(window, &rect, FALSE);
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  // This also validates the update region; without it WM_PAINT would keep coming.
  HDC dc = BeginPaint(window, &paint);
  const RECT rect = RowRect(window);
  SelectObject(dc, GetStockObject(ANSI_FIXED_FONT));
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, row.data(), row.size(), nullptr);
  EndPaint(window, &paint);
}

LRESULT CALLBACK Answer(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CHAR:
      Edit(window, static_cast<char>(wparam));
      return 0;
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wparam, lparam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*command_line*/, int /*show_command*/) {
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = Answer;
  window_class.hInstance = instance;
  window_class.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  // MeasureKeys waits for the focus to be in a window of this class, so the two names must agree.
  window_class.lpszClassName = "BareWindow";
  RegisterClassA(&window_class);
  CreateWindowExA(0, window_class.lpszClassName, "Bare window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);

  MSG message;
  // 0 means WM_QUIT and -1 an error; both end the loop.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    // Makes WM_CHAR out of key presses; without it Edit would not be reached.
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
