// Panes, and the bar that the user drags to move the border between two of them.
#pragma once

#include <memory>
#include <optional>

#include "krel/windows/cursor.h"
#include "krel/windows/window.h"

// A child window with a border.
class CPaneWindow : public CWindow {
 public:
  explicit CPaneWindow(CWindow& parent, const CBounds& bounds = {});
};

// During a drag only a half-tone line follows the mouse; OnMoved then does the moving.
class CSplitterWindow : public CPaneWindow {
 public:
  // Bounds that are narrower than they are tall make a vertical bar, which moves left and right.
  CSplitterWindow(CWindow& parent, const CBounds& bounds);

  bool vertical() const { return vertical_; }
  // From the bar's client coordinates to the parent's.
  int ToParentX(int x) const;
  int ToParentY(int y) const;

  const char* GetClassName() const override;
  COLORREF GetBackgroundColor() const override;

 protected:
  // Where the button was released, in the parent's client coordinates. It may lie outside the parent.
  virtual void OnMoved(int position);
  // The cursor shown over the bar, already set.
  virtual std::unique_ptr<CCursor> CreateDragCursor();

  void OnPaint(CDC& dc) override;
  LRESULT OnMessage(const CWindowMessage& message) override;

 private:
  void Hover(POINT point);
  void Drag(POINT point);
  void BeginDrag(POINT point);
  void EndDrag(POINT point);
  void TakeMouse();
  // Back to idle, without a line, the cursor or the capture.
  void LetGo();

  bool IsOnBar(POINT point) const;
  // The coordinate that a drag changes.
  int Tracked(POINT point) const { return vertical_ ? point.x : point.y; }
  int TrackedInParent(POINT point) const;
  // Erases the line, and draws it again when there is a position.
  void DrawTrackLine(std::optional<int> position);

  bool vertical_;
  bool dragging_ = false;
  std::unique_ptr<CCursor> drag_cursor_;  // held together with the capture
  std::optional<int> line_;               // where the line is on the screen, relative to the bar
};
