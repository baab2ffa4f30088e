// The real keyboard, mouse and screen of the test's desktop. Input goes where a user's would: keys to the focus, clicks
// to the window under the mouse. It is queued, so a test waits for its effect with WaitUntil.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "krel/core/string.h"
#include "krel/win32.h"

// Dispatches this thread's messages until the condition holds. False when it still does not after half a minute.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);
// Dispatches the messages that are waiting.
void PumpMessages();

// Brings a top-level window forward and waits until it has the keyboard.
[[nodiscard]] bool BringToFront(HWND window);

void KeyDown(int key);
void KeyUp(int key);
void Press(int key);
// Presses the keys in order and releases them in reverse: Press({VK_CONTROL, 'S'}).
void Press(std::initializer_list<int> keys);
// "\n" is the Enter key.
void Type(std::string_view text);

enum class MouseButton { Left, Middle, Right };

// Points are on the screen.
void MoveMouse(POINT point);
void ButtonDown(MouseButton button = MouseButton::Left);
void ButtonUp(MouseButton button = MouseButton::Left);
void Click(POINT point, MouseButton button = MouseButton::Left);
void DoubleClick(POINT point);

POINT ScreenPoint(HWND window, int client_x, int client_y);
POINT CenterOf(HWND window);

// The text of any window or control, also of another program.
CString TextOf(HWND window);
CString ClassOf(HWND window);
// All windows below `parent`, or all top-level windows for null.
std::vector<HWND> WindowsBelow(HWND parent);

// What the screen shows in a window's client area.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;  // row by row, from the top

  COLORREF At(int x, int y) const { return pixels.at(y * width + x); }
  int Count(COLORREF color) const;
  bool operator==(const Picture&) const = default;
};
Picture Photograph(HWND window);

// CF_TEXT, as any other program would read and write it.
CString ClipboardText();
void SetClipboardText(std::string_view text);
