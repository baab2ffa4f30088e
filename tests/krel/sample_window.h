// What the window and dialog tests share: a window whose insides are open to them, and a way into modal loops.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "krel/windows/window.h"
#include "tests/support/desktop.h"

class CSampleWindow : public CWindow {
 public:
  // With a client area of 400 by 400 pixels.
  CSampleWindow() : CWindow(nullptr, "Sample window", CBounds::At(100, 100, 400, 400)) { creation().style = WS_POPUP; }
  ~CSampleWindow() override {
    if (handle()) CWindow::Destroy();
  }

  [[nodiscard]] bool Open() { return Create() && BringToFront(handle()); }

  using CWindow::creation;
  using CWindow::set_scroller;

  // Sees each message that reaches OnMessage.
  std::function<void(const CWindowMessage&)> on_message;

 protected:
  LRESULT OnMessage(const CWindowMessage& message) override {
    if (on_message) on_message(message);
    return CWindow::OnMessage(message);
  }
};

// While it lives, whatever message loop is running calls `action` once, as soon as `condition` holds.
class CWhen {
 public:
  CWhen(std::function<bool()> condition, std::function<void()> action) {
    window_.on_message = [this, condition = std::move(condition), action = std::move(action)](const auto& message) {
      if (message.message != WM_TIMER || !condition()) return;
      KillTimer(window_.handle(), 1);
      action();
    };
    EXPECT_TRUE(window_.Create());
    SetTimer(window_.handle(), 1, 10, nullptr);
  }

 private:
  struct CHiddenWindow : CSampleWindow {
    void Show() override {}
  } window_;
};

// Calls `action` with the system's dialog box of that title, once it is on the screen.
inline CWhen WhenBoxShows(const char* title, std::function<void(HWND)> action) {
  const auto find = [title] { return FindWindowA("#32770", title); };
  return {[find] { return IsWindowVisible(find()) != FALSE; }, [find, action = std::move(action)] { action(find()); }};
}

// Chooses a button of a dialog.
inline void Choose(HWND dialog, int id) { PostMessageA(dialog, WM_COMMAND, id, 0); }
