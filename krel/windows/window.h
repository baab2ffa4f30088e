// The base of every window. Messages arrive as calls of the On... slots; a slot that is not overridden passes its
// message to OnMessage, which ends in the system's default handling.
//
// The object comes before its window and outlives it: construct, adjust creation(), Create, ..., Destroy, delete. A
// parent may delete a child in OnChildDestroyed, so a handler must not touch its object after a call that can
// destroy the window.
#pragma once

#include <memory>
#include <string_view>

#include "krel/core/string.h"
#include "krel/win32.h"
#include "krel/windows/bounds.h"
#include "krel/windows/resource_name.h"
#include "krel/windows/scroller.h"
#include "krel/windows/window_message.h"

class CDC;

// What Create hands to the system.
struct WindowCreation {
  DWORD style = WS_OVERLAPPEDWINDOW;
  DWORD extended_style = 0;
  int x = CBounds::kDefault;
  int y = CBounds::kDefault;
  int width = CBounds::kDefault;
  int height = CBounds::kDefault;
  HMENU menu = nullptr;       // of a child window: its control id
  void* parameter = nullptr;  // used by CControl only

  void Place(const CBounds& bounds);
  void SetControlId(int id) { menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)); }
};

class CWindow {
 public:
  explicit CWindow(CWindow* parent = nullptr, std::string_view title = {}, const CBounds& bounds = {});
  // These two wrap a window that exists already. They receive none of its messages and do not own it.
  explicit CWindow(HWND window);
  CWindow(CWindow& dialog, int control_id);
  CWindow(const CWindow&) = delete;
  CWindow& operator=(const CWindow&) = delete;
  virtual ~CWindow();

  // Registers the class, makes the window, then calls Show, InitScroller, AfterCreate and RegisterAccelerators.
  virtual bool Create();
  virtual void Destroy();
  // The main window is shown as the program was asked to start; any other without being activated.
  virtual void Show();
  // Paints what is invalid, now.
  virtual void Update();

  virtual const char* GetClassName() const;
  virtual COLORREF GetBackgroundColor() const;
  // The window's rectangle in its parent's client coordinates; on the screen when it has no parent.
  virtual RECT GetRectInParent() const;
  // Moves the origin of `dc` by the scroll position, so that drawing uses document coordinates.
  virtual void SetScrollOrigin(CDC& dc, Axes axes);
  virtual void PrepareDC(CDC& dc);
  // Both take effect at Create.
  virtual void LoadMenu(CResourceName name);
  virtual void LoadAccelerators(CResourceName name);

  // Null before Create and after the window's last message.
  HWND handle() const { return handle_; }
  CWindow* parent() const { return parent_; }
  // Null for a window that does not scroll, and from WM_DESTROY on.
  CScroller* scroller() const { return scroller_.get(); }
  // In client coordinates, as of the last move or press of the left button.
  POINT mouse() const { return mouse_; }
  // The application's main window, whose destruction ends the message loop.
  bool IsMain() const;

  // Without a window the rectangles are empty, the questions are answered with no, and Invalidate does nothing.
  RECT GetWindowRect() const;
  RECT GetClientRect() const;
  // The window's rectangle on the screen.
  CBounds GetBounds() const;
  // Where the client area starts inside the window's rectangle.
  POINT GetClientOffset() const;
  POINT ClientToScreen(POINT point) const;
  POINT ScreenToClient(POINT point) const;
  DWORD GetStyle() const;
  bool IsVisible() const;
  bool IsIconic() const;
  bool IsZoomed() const;
  bool HasFocus() const;
  bool HasCapture() const;
  // A null `rect` is the whole client area.
  void Invalidate(const RECT* rect = nullptr, bool erase = true);

  void Move(int x, int y, int width, int height, bool repaint = true);
  void MoveTo(int x, int y, bool repaint = true);
  void SetBounds(const CBounds& bounds, bool repaint = true);
  void CenterOnScreen(bool repaint = true);
  void BringToTop();
  // `command` is one of the system's SW_ values.
  void ShowWindow(int command);
  void SetFocus();

  LRESULT SendMessage(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const;
  // For a message whose lparam points to a record.
  template <typename Record>
  LRESULT SendRecord(UINT message, WPARAM wparam, Record& record) const {
    return SendMessage(message, wparam, reinterpret_cast<LPARAM>(&record));
  }
  bool PostMessage(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const;
  void SetText(std::string_view text);
  // At most 1000 characters.
  CString GetText() const;
  int MessageBox(std::string_view text, std::string_view caption, UINT type) const;

  void SetCapture();
  void ReleaseCapture();
  // Captures the mouse, dispatches messages and keeps scrolling towards the mouse until `end_message` has been
  // dispatched. It also ends when the capture is lost, the button is up, the window is gone or the program quits.
  void TrackWithAutoScroll(int x, int y, UINT end_message);

 protected:
  virtual LRESULT OnMessage(const CWindowMessage& message);
  virtual LRESULT OnCreate(const CWindowMessage& message);  // -1 fails the creation
  virtual LRESULT OnDestroy(const CWindowMessage& message);
  virtual LRESULT OnClose(const CWindowMessage& message);
  virtual LRESULT OnActivate(const CWindowMessage& message);
  virtual LRESULT OnCommand(const CWindowMessage& message);  // wparam is the bare command id
  virtual LRESULT OnMove(const CWindowMessage& message);
  virtual LRESULT OnSize(const CWindowMessage& message);
  virtual LRESULT OnHScroll(const CWindowMessage& message);
  virtual LRESULT OnVScroll(const CWindowMessage& message);
  virtual LRESULT OnMouseMove(const CWindowMessage& message);
  virtual LRESULT OnLButtonDown(const CWindowMessage& message);
  virtual LRESULT OnLButtonUp(const CWindowMessage& message);
  // Calls OnPaint with a paint context, which has been through PrepareDC when the scroller always scrolls.
  virtual LRESULT OnPaintMessage(const CWindowMessage& message);
  virtual void OnPaint(CDC& dc);
  // After the last message of a child's window.
  virtual void OnChildDestroyed(CWindow& child);

  // The steps of Create.
  virtual bool RegisterClass();
  virtual void FillWindowClass(WNDCLASSA& window_class);
  virtual void InitScroller();
  virtual void AfterCreate();
  virtual void RegisterAccelerators();
  // For a window that paints every pixel itself.
  static void RemoveBackground(WNDCLASSA& window_class);
  // Makes the system's window from creation(); null on failure.
  HWND CreateHandle(void* parameter);

  WindowCreation& creation() { return creation_; }
  const WindowCreation& creation() const { return creation_; }
  void set_handle(HWND window) { handle_ = window; }
  void set_mouse(POINT point) { mouse_ = point; }
  void set_scroller(std::unique_ptr<CScroller> scroller) { scroller_ = std::move(scroller); }

 private:
  friend class CSystem;
  friend LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  LRESULT Dispatch(CWindowMessage message);

  HWND handle_ = nullptr;
  CWindow* parent_ = nullptr;
  CString title_;
  WindowCreation creation_;
  HACCEL accelerators_ = nullptr;
  std::unique_ptr<CScroller> scroller_;
  POINT mouse_ = {};
};

// The handle of an optional window, such as an owner.
inline HWND HandleOf(const CWindow* window) { return window ? window->handle() : nullptr; }
