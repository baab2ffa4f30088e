// The strip of picture buttons at the top of the main window. Scripts add the buttons, and each runs a script command.
// A button whose command is not available is grey, and ignores the mouse.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "krel/drawing/gdi_object.h"
#include "krel/windows/control.h"
#include "shell/bars/bar.h"

// What the tool bar needs from the program around it.
class CToolBarHost {
 public:
  virtual ~CToolBarHost() = default;

  // A command is a script text such as "File.Save". None is available while the tree is popped up.
  virtual bool IsCommandAvailable(std::string_view command) = 0;
  // Runs it once the current message has been handled.
  virtual void PostCommand(std::string_view command) = 0;
  // Writes the status bar's message pane.
  virtual void ShowHelpText(std::string_view text) = 0;
  // The main window's caption is drawn as active.
  virtual bool IsFrameActive() = 0;
};

// The place in the strips of the picture with that name, in any case; -1 when there is none.
int ToolBarImageIndex(std::string_view name);

struct CToolBarButton {
  CString name;  // of its picture
  int picture = 0;
  CString command;
  CString help;
  RECT rect = {};
  bool enabled = true;
};

class CToolBar final : public CBar {
 public:
  static constexpr int kHeight = 30;
  static constexpr int kMaxButtons = 256;

  CToolBar(CWindow& parent, CToolBarHost& host);

  // Puts a button to the right of all others. False when the bar is full, or for a name without a picture, which is
  // also reported.
  bool AddButton(std::string_view name, std::string_view command, std::string_view help);
  // The first of that name; it leaves a hole. False when there is none.
  bool DeleteButton(std::string_view name);
  // A gap before the next button. Widths that are not above 0 and below 600 are ignored.
  void AddSpace(float width);
  void Clear();
  // Which commands are available may have changed. Cheap enough for every key: the bar asks once, after the current
  // message, and repaints only the buttons that differ.
  void RefreshButtons();
  // Another window takes the input, and may take the mouse without a move: no button is under it any more.
  void LetGoOfMouse();

  const std::vector<CToolBarButton>& buttons() const { return buttons_; }

  const char* GetClassName() const override { return "QuillvaneToolBar"; }
  COLORREF GetBackgroundColor() const override;

 private:
  static constexpr int kNone = -1;

  LRESULT OnMessage(const CWindowMessage& message) override;
  LRESULT OnMouseMove(const CWindowMessage& message) override;
  LRESULT OnLButtonDown(const CWindowMessage& message) override;
  LRESULT OnLButtonUp(const CWindowMessage& message) override;
  LRESULT OnDestroy(const CWindowMessage& message) override;
  void OnPaint(CDC& dc) override;

  int button_count() const { return static_cast<int>(buttons_.size()); }
  int ButtonAt(POINT point) const;
  int FindButton(std::string_view name) const;
  RECT NextButtonRect() const;
  void AddTip(const CToolBarButton& button);
  void OnButtonsRemoved();
  void UpdateAvailability();

  // False when the bar is to ignore the message.
  bool AcceptMouse(const CWindowMessage& message);
  void SetHover(int index);
  void InvalidateButton(int index);
  void PaintSeparator(CDC& dc, int index) const;
  void PaintButton(CDC& dc, int index) const;

  CToolBarHost& host_;
  CBitmap pictures_;
  CBitmap disabled_pictures_;
  std::vector<CToolBarButton> buttons_;
  std::unique_ptr<CToolTip> tool_tip_;  // made with the first button
  int gap_ = 0;
  bool refresh_posted_ = false;
  // Both are kNone unless the bar has the mouse capture.
  int hover_ = kNone;
  int pressed_ = kNone;  // drawn sunken while it is also the hover button
};
