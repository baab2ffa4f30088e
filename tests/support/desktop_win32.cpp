/*
 * Sends keys and mouse buttons through the system's input queue and reads back what windows, the
 * screen and the clipboard hold. Keys pass through SendKey and buttons through SendButton, and
 * neither waits for an effect. WaitUntil supplies the waiting: it runs this thread's message loop
 * until a condition holds or time is up, and BringToFront and the clipboard functions rely on it
 * too.
 */
#include "tests/support/desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ranges>

namespace {

constexpr DWORD kPatienceMs = 30000;
// Once a test has failed, its further waits are likely to fail as well, so they are cut short.
constexpr DWORD kPatienceAfterFailureMs = 500;
constexpr DWORD kPollMs = 2;

// Without this flag the keys between the letters and the keypad would be the keypad's.
bool IsExtendedKey(int key) { return (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE; }

void SendKey(int key, DWORD flags) {
  if (IsExtendedKey(key)) flags |= KEYEVENTF_EXTENDEDKEY;
  keybd_event(static_cast<BYTE>(key), static_cast<BYTE>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)), flags, 0);
}

// The events must stand in the order of MouseButton: left, middle, right. No position is sent, so
// the event happens wherever the pointer is.
void SendButton(MouseButton button, const DWORD (&events)[3]) {
  mouse_event(events[static_cast<int>(button)], 0, 0, 0, 0);
}

// Another program may hold the clipboard for a moment.
bool TakeClipboard() {
  return WaitUntil([] { return OpenClipboard(nullptr) != FALSE; });
}

}  // namespace

void PumpMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

bool WaitUntil(const std::function<bool()>& condition) {
  const DWORD patience = testing::Test::HasFailure() ? kPatienceAfterFailureMs : kPatienceMs;
  // The unsigned difference below stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
  // it gives 32 ms.
  const DWORD start = GetTickCount();
  do {
    PumpMessages();
    if (condition()) return true;
    // Sleeps until a message arrives, but no longer than kPollMs, since the condition may come
    // true without any message to this thread.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
  } while (GetTickCount() - start < patience);
  return false;
}

bool BringToFront(HWND window) {
  // The system may refuse the request or carry it out later, so it is repeated, and only the
  // actual foreground window counts as success.
  return WaitUntil([window] {
    if (GetForegroundWindow() == window) return true;
    SetForegroundWindow(window);
    return false;
  });
}

void KeyDown(int key) { SendKey(key, 0); }

void KeyUp(int key) { SendKey(key, KEYEVENTF_KEYUP); }

// The braces choose the overload for lists; without them this would call itself.
void Press(int key) { Press({key}); }

// Releasing in reverse keeps a modifier down around the other keys: Ctrl down, S down, S up, Ctrl
// up.
void Press(std::initializer_list<int> keys) {
  for (const int key : keys) KeyDown(key);
  for (const int key : keys | std::views::reverse) KeyUp(key);
}

void Type(std::string_view text) {
  for (const char character : text) {
    // The low byte is the key and bit 0 of the high byte is Shift. On a US keyboard 'A' gives
    // 0x0141, so Shift is pressed with key 0x41.
    const SHORT scan = VkKeyScanA(character == '\n' ? '\r' : character);
    const int key = LOBYTE(scan);
    if (HIBYTE(scan) & 1) {
      Press({VK_SHIFT, key});
    } else {
      Press(key);
    }
  }
}

void MoveMouse(POINT point) { SetCursorPos(point.x, point.y); }

void ButtonDown(MouseButton button) {
  SendButton(button, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_RIGHTDOWN});
}

void ButtonUp(MouseButton button) {
  SendButton(button, {MOUSEEVENTF_LEFTUP, MOUSEEVENTF_MIDDLEUP, MOUSEEVENTF_RIGHTUP});
}

void Click(POINT point, MouseButton button) {
  MoveMouse(point);
  ButtonDown(button);
  ButtonUp(button);
}

void DoubleClick(POINT point) {
  Click(point);
  Click(point);
}

POINT ScreenPoint(HWND window, int client_x, int client_y) {
  POINT point{client_x, client_y};
  ClientToScreen(window, &point);
  return point;
}

POINT CenterOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return ScreenPoint(window, client.right / 2, client.bottom / 2);
}

CString TextOf(HWND window) {
  DWORD_PTR length = 0;
  // The timeout keeps a window that does not answer from blocking the test; its text then counts
  // as empty.
  if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, kPatienceMs, &length)) return {};
  CString text(static_cast<int>(length), '\0');
  SendMessageTimeoutA(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL, kPatienceMs,
                      &length);
  // The length that a window announces may exceed its text, so the result is cut at the first
  // null.
  return text.c_str();
}

CString ClassOf(HWND window) {
  char name[256] = {};  // the limit of a class name
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::vector<HWND> WindowsBelow(HWND parent) {
  std::vector<HWND> windows;
  // A lambda without captures can serve as the system's callback, so the vector travels in the
  // LPARAM. Returning TRUE keeps the enumeration going.
  const WNDENUMPROC collect = [](HWND window, LPARAM list) WINAPI -> BOOL {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
  };
  if (parent) {
    EnumChildWindows(parent, collect, reinterpret_cast<LPARAM>(&windows));
  } else {
    EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
  }
  return windows;
}

int Picture::Count(COLORREF color) const { return static_cast<int>(std::ranges::count(pixels, color)); }

Picture Photograph(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  // The pixels are taken from the screen, not from the window, so anything that covers the window
  // is in the picture too.
  const POINT origin = ScreenPoint(window, 0, 0);
  Picture picture{client.right, client.bottom, std::vector<COLORREF>(client.right * client.bottom)};

  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, picture.width, picture.height);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, picture.width, picture.height, screen, origin.x, origin.y, SRCCOPY);
  // GetDIBits requires that the bitmap is not selected into a device context.
  SelectObject(memory, previous);
  // The negative height puts the top row first, as Picture has it. At 32 bits a row needs no
  // padding, so each pixel fills exactly one COLORREF. Pure red arrives as 0x00FF0000 and becomes
  // 0x000000FF in the loop below.
  BITMAPINFO format{{sizeof(BITMAPINFOHEADER), picture.width, -picture.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
  GetDIBits(memory, bitmap, 0, picture.height, picture.pixels.data(), &format, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);

  // A bitmap holds blue first.
  for (COLORREF& pixel : picture.pixels) pixel = RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel));
  return picture;
}

CString ClipboardText() {
  if (!TakeClipboard()) return {};
  CString text;
  if (HANDLE block = GetClipboardData(CF_TEXT)) {
    text = static_cast<const char*>(GlobalLock(block));
    GlobalUnlock(block);
  }
  CloseClipboard();
  return text;
}

void SetClipboardText(std::string_view text) {
  ASSERT_TRUE(TakeClipboard());
  // GHND clears the block, so the extra byte is already the terminating null.
  HGLOBAL block = GlobalAlloc(GHND, text.size() + 1);
  std::memcpy(GlobalLock(block), text.data(), text.size());
  GlobalUnlock(block);
  EmptyClipboard();
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
}
