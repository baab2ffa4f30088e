// System controls under a window class of our own. Unlike a CControl, such a control sends its messages through its
// object's slots first, so a derived class can take single ones and leave the rest to the system's procedure.
#pragma once

#include <memory>
#include <string_view>

#include "krel/drawing/gdi_object.h"
#include "krel/windows/window.h"

class CSystemControl : public CWindow {
 public:
  explicit CSystemControl(CWindow& parent, std::string_view title = {}, const CBounds& bounds = {});

  const char* GetClassName() const override = 0;
  // The class that it copies.
  virtual const char* SystemClassName() const = 0;

 protected:
  bool RegisterClass() override;
  void FillWindowClass(WNDCLASSA& window_class) override;
  LRESULT OnMessage(const CWindowMessage& message) override;
  LRESULT OnPaintMessage(const CWindowMessage& message) override;

 private:
  WNDCLASSA system_class_ = {};
};

// A control with a font of its own, which lives as long as its window.
class CControlWithFont : public CSystemControl {
 public:
  using CSystemControl::CSystemControl;
  ~CControlWithFont() override;

 protected:
  virtual std::unique_ptr<CFont> CreateFont(const CDC& dc);

  LRESULT OnCreate(const CWindowMessage& message) override;
  LRESULT OnDestroy(const CWindowMessage& message) override;

 private:
  std::unique_ptr<CFont> font_;
};

// A single-line edit box with a border.
class CEditControl : public CControlWithFont {
 public:
  CEditControl(CWindow& parent, const CBounds& bounds, std::string_view text);

  const char* GetClassName() const override;
  const char* SystemClassName() const override;
};
