// The message loop that runs while the mouse is held down in a scrolling window.
#include <algorithm>

#include "krel/windows/system.h"
#include "krel/windows/window.h"

namespace {

constexpr UINT kTrackingBegins = WM_USER + 100;
// One step in this time, however fast the machine is and however many messages the mouse sends.
constexpr DWORD kScrollIntervalMs = 30;

bool IsLeftButtonDown() { return GetAsyncKeyState(GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) < 0; }

// Dispatches one message, or waits up to `patience_ms` for one. False when the tracking is over.
bool PumpOnce(UINT end_message, DWORD patience_ms) {
  // Asked before the queue, which then holds the release unless that went elsewhere.
  const bool released = end_message == WM_LBUTTONUP && !IsLeftButtonDown();
  MSG message;
  if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (!released) MsgWaitForMultipleObjects(0, nullptr, FALSE, patience_ms, QS_ALLINPUT);
    return !released;
  }
  if (message.message == WM_QUIT) {
    PostQuitMessage(static_cast<int>(message.wParam));
    return false;
  }
  TranslateMessage(&message);
  DispatchMessageA(&message);
  return message.message != end_message;
}

}  // namespace

void CWindow::TrackWithAutoScroll(int x, int y, UINT end_message) {
  mouse_ = {x, y};
  if (!scroller_) return;
  HWND window = handle_;
  SetCapture();
  PostMessage(kTrackingBegins);

  DWORD last_step = GetTickCount();
  const auto time_to_step = [&last_step] {
    return kScrollIntervalMs - std::min(kScrollIntervalMs, GetTickCount() - last_step);
  };
  // Any message may destroy the window and delete this object, so the window is looked up before a member is read.
  while (PumpOnce(end_message, time_to_step()) && CSystem::FindObject(window) == this && HasCapture() && scroller_) {
    if (time_to_step() > 0) continue;
    last_step = GetTickCount();
    scroller_->AutoScroll(mouse_.x, mouse_.y);
  }
  if (GetCapture() == window) ::ReleaseCapture();
}
