#include "krel/windows/system_control.h"

#include "krel/core/assertion.h"
#include "krel/drawing/dc.h"
#include "krel/windows/system.h"

namespace {

constexpr char kModule[] = "control";
constexpr int kFontPoints = 8;

}  // namespace

CSystemControl::CSystemControl(CWindow& parent, std::string_view title, const CBounds& bounds)
    : CWindow(&parent, title, bounds) {
  creation().style = WS_CHILD | WS_VISIBLE;
}

bool CSystemControl::RegisterClass() {
  InitCommonControls();
  // Every object needs the system's procedure, not only the one that registers the class.
  return Assert(GetClassInfoA(nullptr, SystemClassName(), &system_class_), kModule, "Invalid window class") &&
         CWindow::RegisterClass();
}

void CSystemControl::FillWindowClass(WNDCLASSA& window_class) {
  window_class = system_class_;
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = CSystem::instance();
  window_class.lpszMenuName = nullptr;
  window_class.lpszClassName = GetClassName();
}

LRESULT CSystemControl::OnMessage(const CWindowMessage& message) {
  if (!Assert(system_class_.lpfnWndProc != nullptr, kModule)) return 0;
  return CallWindowProcA(system_class_.lpfnWndProc, message.window, message.message, message.wparam, message.lparam);
}

LRESULT CSystemControl::OnPaintMessage(const CWindowMessage& message) { return OnMessage(message); }

CControlWithFont::~CControlWithFont() { Assert(!font_, kModule); }

std::unique_ptr<CFont> CControlWithFont::CreateFont(const CDC& dc) {
  return std::make_unique<CFont>(0, -dc.PointsToPixels(kFontPoints), "Ms sans serif", FW_NORMAL, false);
}

LRESULT CControlWithFont::OnCreate(const CWindowMessage& message) {
  const LRESULT result = CSystemControl::OnCreate(message);
  font_ = CreateFont(CWindowDC(this));
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font_->handle()), TRUE);
  return result;
}

LRESULT CControlWithFont::OnDestroy(const CWindowMessage& message) {
  Assert(font_ != nullptr, kModule);
  font_.reset();
  return CSystemControl::OnDestroy(message);
}

CEditControl::CEditControl(CWindow& parent, const CBounds& bounds, std::string_view text)
    : CControlWithFont(parent, text, bounds) {
  creation().style = WS_CHILD | WS_BORDER | ES_AUTOHSCROLL;
}

const char* CEditControl::GetClassName() const { return "KRELEDIT"; }

const char* CEditControl::SystemClassName() const { return "EDIT"; }
