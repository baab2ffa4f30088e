// What the tool bar and the status bar have in common: each is a strip of the main window that the user can hide.
#pragma once

#include "krel/windows/window.h"

class CBar : public CWindow {
 public:
  // The bar starts out hidden.
  bool Create() override;
  // Both post kCommandLayOut to the parent.
  void Show() override;
  void Hide();
  // Whatever the state of the main window.
  bool IsVisible() const { return (GetStyle() & WS_VISIBLE) != 0; }

 protected:
  explicit CBar(CWindow& parent);

 private:
  void SetVisible(bool visible);
};
