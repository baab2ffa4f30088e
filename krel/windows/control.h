// Controls of the system's own classes. Their messages do not reach the object; their parent gets their commands.
// Deleting the object destroys the control.
#pragma once

#include <string_view>

#include "krel/windows/window.h"

// A derived class names the system class in GetClassName.
class CControl : public CWindow {
 public:
  CControl(CWindow& parent, std::string_view title, int id, const CBounds& bounds = {});
  ~CControl() override;

  bool Create() override;
  void Destroy() override;
};

class CButton : public CControl {
 public:
  using CControl::CControl;

  const char* GetClassName() const override;
};

// One of a column of equal buttons, created at once. Placing it moves `next` down to the place of the one below.
class CColumnButton final : public CButton {
 public:
  static constexpr int kWidth = 110;
  static constexpr int kHeight = 22;

  CColumnButton(CWindow& parent, std::string_view title, int id);
  CColumnButton(CWindow& parent, std::string_view title, int id, POINT& next);

  void MoveTo(POINT& next);
};

// Shows a text when the mouse rests on one of some rectangles of its parent.
class CToolTip : public CControl {
 public:
  explicit CToolTip(CWindow& parent);

  void AddTool(std::string_view text, const RECT& rect);
  // The parent passes its mouse messages on with this.
  void RelayEvent(const CWindowMessage& message);

  void Show() override {}
  const char* GetClassName() const override;
};
