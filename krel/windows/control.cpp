/*
 * Runs the life of a control made from a system class, and builds buttons and tool tips on it.
 * Constructors only fill in the creation record, and Create then makes the window, shows it and
 * starts its scroller; CColumnButton calls Create itself.
 */
#include "krel/windows/control.h"

#include "krel/core/assertion.h"
#include "krel/windows/tool_tip_messages.h"

namespace {

// The gap between two buttons is half a button.
constexpr int kColumnStep = CColumnButton::kHeight + CColumnButton::kHeight / 2;

}  // namespace

CControl::CControl(CWindow& parent, std::string_view title, int id, const CBounds& bounds)
    : CWindow(&parent, title, bounds) {
  creation().style = WS_CHILD | WS_VISIBLE;
  creation().SetControlId(id);
}

CControl::~CControl() {
  // Nothing tells the object when the control goes with its parent.
  if (IsWindow(handle())) DestroyWindow(handle());
}

bool CControl::Create() {
  set_handle(CreateHandle(creation().parameter));
  if (!handle()) return false;
  Show();
  InitScroller();
  return true;
}

// Clearing the handle keeps the destructor from testing a stale value, which the system may have
// given to another window.
void CControl::Destroy() {
  CWindow::Destroy();
  set_handle(nullptr);
}

const char* CButton::GetClassName() const { return "BUTTON"; }

CColumnButton::CColumnButton(CWindow& parent, std::string_view title, int id)
    : CButton(parent, title, id, CBounds::At(0, 0, kWidth, kHeight)) {
  // The class is final, so the virtual calls made during construction already reach their last
  // overriders.
  Create();
}

CColumnButton::CColumnButton(CWindow& parent, std::string_view title, int id, POINT& next)
    : CButton(parent, title, id, CBounds::At(next.x, next.y, kWidth, kHeight)) {
  Create();
  // The step is 22 + 11 = 33 pixels: a button placed at y = 10 leaves `next.y` at 43. `next.x`
  // stays.
  next.y += kColumnStep;
}

void CColumnButton::MoveTo(POINT& next) {
  CButton::MoveTo(next.x, next.y);
  next.y += kColumnStep;
}

CToolTip::CToolTip(CWindow& parent) : CControl(parent, {}, 0) { PrepareToolTip(creation()); }

void CToolTip::AddTool(std::string_view text, const RECT& rect) {
  Assert(AddToolToTip(*this, 0, text, rect), "ccontrol");
}

void CToolTip::RelayEvent(const CWindowMessage& message) { RelayToToolTip(*this, message); }

const char* CToolTip::GetClassName() const { return TOOLTIPS_CLASSA; }
