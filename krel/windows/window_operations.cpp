// What can be asked of, and done to, a window that exists.
#include "krel/core/assertion.h"
#include "krel/windows/window.h"

namespace {

constexpr char kModule[] = "window";
constexpr int kMaxTextLength = 1000;

}  // namespace

RECT CWindow::GetWindowRect() const {
  RECT rect = {};
  ::GetWindowRect(handle_, &rect);
  return rect;
}

RECT CWindow::GetClientRect() const {
  RECT rect = {};
  ::GetClientRect(handle_, &rect);
  return rect;
}

RECT CWindow::GetRectInParent() const {
  RECT rect = GetWindowRect();
  if (!handle_ || !parent_) return rect;
  const POINT origin = parent_->ClientToScreen({0, 0});
  OffsetRect(&rect, -origin.x, -origin.y);
  return rect;
}

CBounds CWindow::GetBounds() const {
  Assert(handle_ != nullptr, kModule);
  return CBounds::Of(GetWindowRect());
}

POINT CWindow::GetClientOffset() const {
  const RECT window = GetWindowRect();
  const POINT origin = ClientToScreen({0, 0});
  return {origin.x - window.left, origin.y - window.top};
}

POINT CWindow::ClientToScreen(POINT point) const {
  ::ClientToScreen(handle_, &point);
  return point;
}

POINT CWindow::ScreenToClient(POINT point) const {
  ::ScreenToClient(handle_, &point);
  return point;
}

DWORD CWindow::GetStyle() const { return GetWindowLongA(handle_, GWL_STYLE); }

bool CWindow::IsVisible() const { return IsWindowVisible(handle_); }

bool CWindow::IsIconic() const { return ::IsIconic(handle_); }

bool CWindow::IsZoomed() const { return ::IsZoomed(handle_); }

bool CWindow::HasFocus() const { return handle_ && GetFocus() == handle_; }

bool CWindow::HasCapture() const { return handle_ && GetCapture() == handle_; }

void CWindow::Invalidate(const RECT* rect, bool erase) {
  // To the system a null handle means every window of the desktop.
  if (handle_) InvalidateRect(handle_, rect, erase);
}

void CWindow::Move(int x, int y, int width, int height, bool repaint) {
  MoveWindow(handle_, x, y, width, height, repaint);
}

void CWindow::MoveTo(int x, int y, bool repaint) {
  const CBounds bounds = CBounds::Of(GetWindowRect());
  Move(x, y, bounds.width(), bounds.height(), repaint);
}

void CWindow::SetBounds(const CBounds& bounds, bool repaint) {
  Move(bounds.left, bounds.top, bounds.width(), bounds.height(), repaint);
}

void CWindow::CenterOnScreen(bool repaint) {
  const CBounds bounds = CBounds::Of(GetWindowRect());
  const int x = (GetSystemMetrics(SM_CXSCREEN) - bounds.width()) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - bounds.height()) / 2;
  Assert(MoveWindow(handle_, x, y, bounds.width(), bounds.height(), repaint), kModule);
}

void CWindow::BringToTop() { BringWindowToTop(handle_); }

void CWindow::ShowWindow(int command) { ::ShowWindow(handle_, command); }

void CWindow::SetFocus() {
  if (handle_) ::SetFocus(handle_);
}

LRESULT CWindow::SendMessage(UINT message, WPARAM wparam, LPARAM lparam) const {
  return SendMessageA(handle_, message, wparam, lparam);
}

bool CWindow::PostMessage(UINT message, WPARAM wparam, LPARAM lparam) const {
  return handle_ && PostMessageA(handle_, message, wparam, lparam);
}

void CWindow::SetText(std::string_view text) { SetWindowTextA(handle_, CString(text).c_str()); }

CString CWindow::GetText() const {
  CString text(kMaxTextLength, '\0');
  text.Resize(GetWindowTextA(handle_, text.data(), kMaxTextLength + 1));
  return text;
}

int CWindow::MessageBox(std::string_view text, std::string_view caption, UINT type) const {
  return MessageBoxA(handle_, CString(text).c_str(), CString(caption).c_str(), type);
}

void CWindow::SetCapture() { ::SetCapture(handle_); }

void CWindow::ReleaseCapture() { ::ReleaseCapture(); }
