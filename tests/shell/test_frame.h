// A top-level window, in front and with the keyboard, that stands in for the editor's main window.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "krel/windows/window.h"
#include "tests/support/desktop.h"

class CTestFrame : public CWindow {
 public:
  CTestFrame() : CWindow(nullptr, "Test", CBounds::At(100, 100, 700, 300)) {
    // A window that opens under the mouse would get a move that the test did not make.
    MoveMouse({50, 50});
    EXPECT_TRUE(CWindow::Create());
    EXPECT_TRUE(BringToFront(handle()));
  }
  ~CTestFrame() override { CWindow::Destroy(); }

  std::vector<WPARAM> commands;
  std::vector<WPARAM> timers;

 private:
  LRESULT OnMessage(const CWindowMessage& message) override {
    if (message.message == WM_COMMAND) commands.push_back(message.wparam);
    if (message.message == WM_TIMER) timers.push_back(message.wparam);
    return CWindow::OnMessage(message);
  }
};
