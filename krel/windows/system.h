// The dispatcher of the process: it knows which object stands behind which window, turns messages into calls of that
// object's slots, and shows assertion reports. Everything runs on the one thread of the program.
#pragma once

#include <source_location>
#include <string_view>

#include "krel/win32.h"

class CWindow;

// What the program was started with.
struct Startup {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  HINSTANCE previous_instance = nullptr;
  const char* command_line = "";
  int show_command = SW_SHOWNORMAL;
};

class CSystem {
 public:
  static constexpr int kMaxAcceleratedWindows = 256;

  CSystem() = delete;

  static Startup& startup();
  static HINSTANCE instance() { return startup().instance; }

  // Sends the messages of `window` to `object`, whose handle it becomes.
  static void AddWindow(HWND window, CWindow& object);
  // Undoes AddWindow; the object is left without a handle.
  static void RemoveWindow(HWND window);
  // The object of a library window or of a running dialog; null for any other handle.
  static CWindow* FindObject(HWND window);
  // Delivers a window's last message, unbinds it and tells its parent, which may delete the object.
  static LRESULT FinishWindow(CWindow& object, WPARAM wparam, LPARAM lparam);
  // Reports the windows that are still bound when the program ends.
  static void CheckNoWindowIsLeft();

  // Has keys for `window` looked up in `table`. False when kMaxAcceleratedWindows others have one.
  static bool AddAccelerators(HWND window, HACCEL table);
  static void RemoveAccelerators(HWND window);
  static bool TranslateAccelerators(MSG& message);

  // The box behind every assertion. Returns IDRETRY or IDIGNORE; Abort ends the program with exit code 1.
  static int ReportAssertion(std::string_view module, int line, std::string_view circumstance);
  // For a program that is about to end: no object gets a message any more, and no assertion is reported.
  static void AbandonWindows();
  // Ends the program from wherever it is, without running any destructor.
  [[noreturn]] static void Exit(int code);

  // Aids for debugging. CheckHeap reports a damaged heap, and returns whether it is sound.
  static bool CheckHeap(std::string_view module, std::source_location place = std::source_location::current());
  static void DebugPrintNumber(int x, int y, long number);
  static void DebugPrintText(int x, int y, std::string_view text);
};

// The procedure of every window class of the library. The creation parameter of a window is its CWindow.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
