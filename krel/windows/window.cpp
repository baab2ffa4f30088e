// A window's life, and the way of its messages.
#include "krel/windows/window.h"

#include "krel/core/assertion.h"
#include "krel/drawing/dc.h"
#include "krel/windows/application.h"
#include "krel/windows/system.h"

namespace {

constexpr char kModule[] = "window";

}  // namespace

void WindowCreation::Place(const CBounds& bounds) {
  x = bounds.left;
  y = bounds.top;
  width = bounds.width();
  height = bounds.height();
}

CWindow::CWindow(CWindow* parent, std::string_view title, const CBounds& bounds) : parent_(parent), title_(title) {
  creation_.Place(bounds);
}

CWindow::CWindow(HWND window) : handle_(window) {}

CWindow::CWindow(CWindow& dialog, int control_id) : handle_(GetDlgItem(dialog.handle(), control_id)), parent_(&dialog) {
  Assert(handle_ != nullptr, kModule);
}

CWindow::~CWindow() {
  if (CSystem::FindObject(handle_) != this) return;
  // First, because the report's box dispatches messages.
  CSystem::RemoveWindow(handle_);
  Assert(title_.empty(), kModule, "The window should be destroyed before the destructor is called");
}

bool CWindow::IsMain() const {
  const CApplication* application = CApplication::current();
  return application && application->main_window() == this;
}

bool CWindow::Create() {
  // The window procedure stores the handle. After a failure the parent may have deleted this object already.
  if (!RegisterClass() || !CreateHandle(this)) return false;
  Show();
  InitScroller();
  AfterCreate();
  RegisterAccelerators();
  return true;
}

HWND CWindow::CreateHandle(void* parameter) {
  return CreateWindowExA(creation_.extended_style, GetClassName(), title_.c_str(), creation_.style, creation_.x,
                         creation_.y, creation_.width, creation_.height, HandleOf(parent_), creation_.menu,
                         CSystem::instance(), parameter);
}

void CWindow::Destroy() {
  if (Assert(handle_ != nullptr, kModule)) DestroyWindow(handle_);
}

void CWindow::Show() { ShowWindow(IsMain() ? CSystem::startup().show_command : SW_SHOWNOACTIVATE); }

void CWindow::Update() {
  if (handle_) UpdateWindow(handle_);
}

const char* CWindow::GetClassName() const { return "KREL_DefWindowClass"; }

COLORREF CWindow::GetBackgroundColor() const { return GetSysColor(COLOR_WINDOW); }

bool CWindow::RegisterClass() {
  WNDCLASSA window_class = {};
  if (GetClassInfoA(CSystem::instance(), GetClassName(), &window_class)) return true;
  FillWindowClass(window_class);
  return RegisterClassA(&window_class) != 0;
}

void CWindow::FillWindowClass(WNDCLASSA& window_class) {
  window_class = {};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = CSystem::instance();
  window_class.hIcon = LoadIconA(CSystem::instance(), GetClassName());
  window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  window_class.hbrBackground = CreateSolidBrush(GetBackgroundColor());  // the class owns it
  window_class.lpszClassName = GetClassName();
}

void CWindow::RemoveBackground(WNDCLASSA& window_class) {
  DeleteObject(std::exchange(window_class.hbrBackground, nullptr));
}

void CWindow::InitScroller() {
  if (!scroller_) return;
  scroller_->SetRangeX(scroller_->range_x(), true);
  scroller_->SetRangeY(scroller_->range_y(), true);
}

void CWindow::AfterCreate() {}

void CWindow::RegisterAccelerators() {
  if (handle_ && accelerators_) Assert(CSystem::AddAccelerators(handle_, accelerators_), kModule);
}

void CWindow::LoadMenu(CResourceName name) {
  if (HMENU menu = LoadMenuA(CSystem::instance(), name.get())) creation_.menu = menu;
}

void CWindow::LoadAccelerators(CResourceName name) {
  if (HACCEL table = LoadAcceleratorsA(CSystem::instance(), name.get())) accelerators_ = table;
}

void CWindow::SetScrollOrigin(CDC& dc, Axes axes) {
  if (!scroller_) return;
  POINT origin = dc.GetViewportOrg();
  if (Includes(axes, Axes::Horizontal)) origin.x = -scroller_->position_x() * scroller_->unit_x();
  if (Includes(axes, Axes::Vertical)) origin.y = -scroller_->position_y() * scroller_->unit_y();
  dc.SetViewportOrg(origin.x, origin.y);
}

void CWindow::PrepareDC(CDC& dc) { SetScrollOrigin(dc, Axes::Both); }

LRESULT CWindow::Dispatch(CWindowMessage message) {
  switch (message.message) {
    case WM_CREATE:
      return OnCreate(message);
    case WM_DESTROY:
      return OnDestroy(message);
    case WM_MOVE:
      return OnMove(message);
    case WM_SIZE:
      return OnSize(message);
    case WM_ACTIVATE:
      return OnActivate(message);
    case WM_PAINT:
      return OnPaintMessage(message);
    case WM_CLOSE:
      return OnClose(message);
    case WM_HSCROLL:
      return OnHScroll(message);
    case WM_VSCROLL:
      return OnVScroll(message);
    case WM_MOUSEMOVE:
      return OnMouseMove(message);
    case WM_LBUTTONDOWN:
      return OnLButtonDown(message);
    case WM_LBUTTONUP:
      return OnLButtonUp(message);
    case WM_COMMAND:
      message.wparam = LOWORD(message.wparam);
      return OnCommand(message);
    default:
      return OnMessage(message);
  }
}

LRESULT CWindow::OnMessage(const CWindowMessage& message) {
  if (message.message == WM_ENDSESSION) SendMessage(WM_CLOSE);
  return DefWindowProcA(message.window, message.message, message.wparam, message.lparam);
}

LRESULT CWindow::OnCreate(const CWindowMessage& message) { return OnMessage(message); }

LRESULT CWindow::OnDestroy(const CWindowMessage& message) {
  scroller_.reset();
  CSystem::RemoveAccelerators(handle_);
  if (!IsMain()) return OnMessage(message);

  if (creation_.menu) DestroyMenu(std::exchange(creation_.menu, nullptr));
  const LRESULT result = OnMessage(message);
  PostQuitMessage(0);
  return result;
}

LRESULT CWindow::OnClose(const CWindowMessage& message) { return OnMessage(message); }

LRESULT CWindow::OnActivate(const CWindowMessage& message) { return OnMessage(message); }

LRESULT CWindow::OnCommand(const CWindowMessage& message) { return OnMessage(message); }

LRESULT CWindow::OnMove(const CWindowMessage& message) { return OnMessage(message); }

LRESULT CWindow::OnSize(const CWindowMessage& message) {
  if (scroller_ && !IsIconic() && !IsZoomed()) scroller_->OnSize();
  return OnMessage(message);
}

LRESULT CWindow::OnHScroll(const CWindowMessage& message) {
  if (!scroller_) return OnMessage(message);
  scroller_->OnHScroll(LOWORD(message.wparam), HIWORD(message.wparam));
  return 0;
}

LRESULT CWindow::OnVScroll(const CWindowMessage& message) {
  if (!scroller_) return OnMessage(message);
  scroller_->OnVScroll(LOWORD(message.wparam), HIWORD(message.wparam));
  return 0;
}

LRESULT CWindow::OnMouseMove(const CWindowMessage& message) {
  mouse_ = message.point();
  return OnMessage(message);
}

LRESULT CWindow::OnLButtonDown(const CWindowMessage& message) {
  mouse_ = message.point();
  return OnMessage(message);
}

LRESULT CWindow::OnLButtonUp(const CWindowMessage& message) { return OnMessage(message); }

LRESULT CWindow::OnPaintMessage(const CWindowMessage& /*message*/) {
  CPaintDC dc(*this);
  if (scroller_ && scroller_->always_scroll()) PrepareDC(dc);
  OnPaint(dc);
  return 0;
}

void CWindow::OnPaint(CDC& /*dc*/) {}

void CWindow::OnChildDestroyed(CWindow& /*child*/) {}
