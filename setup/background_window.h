// The blue window that covers the screen behind the installer's dialogs.
#pragma once

#include <functional>

#include "krel/windows/window.h"

class CBackgroundWindow final : public CWindow {
 public:
  // It does the work as soon as it shows, and then closes.
  CBackgroundWindow(std::string_view title, std::function<void()> work);

  // It is created visible.
  void Show() override {}

 private:
  void InitScroller() override;
  void OnPaint(CDC& dc) override;

  std::function<void()> work_;
};
