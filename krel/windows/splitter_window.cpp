/*
 * Lets the user drag a bar with the mouse, drawing a track line on the screen meanwhile and
 * reporting the final place through OnMoved. Hovering already captures the mouse and changes the
 * cursor; a press then starts the drag, and LetGo undoes all of it on leaving, release or loss of
 * the capture. The bar never moves itself here: a derived class does the work in OnMoved.
 */
#include "krel/windows/splitter_window.h"

#include "krel/drawing/dc.h"

namespace {

constexpr int kLineWidth = 4;
// How far beside the bar the mouse still counts as on it.
constexpr int kMargin = 2;

CBrush CreateHalftoneBrush() {
  constexpr WORD kRows[] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
  return CBrush(CBitmap(8, 8, 1, 1, kRows));  // the brush keeps a copy of its pattern
}

// Doing it again restores what was there.
void InvertHalftoneRect(CDC& dc, const CBounds& bounds) {
  const CBrush brush = CreateHalftoneBrush();
  dc.SelectBrush(&brush);
  dc.PatBlt(bounds.left, bounds.top, bounds.width(), bounds.height(), PATINVERT);
}

}  // namespace

CPaneWindow::CPaneWindow(CWindow& parent, const CBounds& bounds) : CWindow(&parent, {}, bounds) {
  creation().style = WS_CHILD | WS_BORDER;
}

// A bar narrower than it is tall is vertical and moves sideways; a square one counts as
// horizontal. Assigning the style drops the border that CPaneWindow had set.
CSplitterWindow::CSplitterWindow(CWindow& parent, const CBounds& bounds)
    : CPaneWindow(parent, bounds), vertical_(bounds.width() < bounds.height()) {
  creation().style = WS_CHILD;
}

int CSplitterWindow::ToParentX(int x) const { return parent()->ScreenToClient(ClientToScreen({x, 0})).x; }

int CSplitterWindow::ToParentY(int y) const { return parent()->ScreenToClient(ClientToScreen({0, y})).y; }

const char* CSplitterWindow::GetClassName() const { return "KREL_SplitterWindow"; }

COLORREF CSplitterWindow::GetBackgroundColor() const { return GetSysColor(COLOR_BTNFACE); }

// `position` is in the parent's client coordinates and may lie outside its client area.
void CSplitterWindow::OnMoved(int /*position*/) {}

std::unique_ptr<CCursor> CSplitterWindow::CreateDragCursor() {
  if (vertical_) return std::make_unique<CSizeWECursor>();
  return std::make_unique<CSizeNSCursor>();
}

void CSplitterWindow::OnPaint(CDC& dc) {
  const RECT client = GetClientRect();
  const CPen light(StockPen::White);
  dc.SelectPen(&light);
  dc.MoveTo(0, 0);
  dc.LineTo(vertical_ ? 0 : client.right, vertical_ ? client.bottom : 0);

  const CPen shadow(StockPen::Black);
  dc.SelectPen(&shadow);
  if (vertical_) {
    dc.MoveTo(client.right - 1, 0);
    // LineTo leaves out its end point, so the last pixel drawn is at client.bottom - 1.
    dc.LineTo(client.right - 1, client.bottom);
  } else {
    dc.MoveTo(client.right - 1, client.bottom - 1);
    dc.LineTo(1, client.bottom - 1);
  }
}

LRESULT CSplitterWindow::OnMessage(const CWindowMessage& message) {
  switch (message.message) {
    case WM_MOUSEMOVE:
      if (dragging_) {
        Drag(message.point());
      } else {
        Hover(message.point());
      }
      break;
    case WM_LBUTTONDOWN:
      if (IsOnBar(message.point())) BeginDrag(message.point());
      break;
    case WM_LBUTTONUP:
      if (dragging_) EndDrag(message.point());
      break;
    case WM_CAPTURECHANGED:
      // The message also follows the window's own ReleaseCapture; by then LetGo has cleared its
      // state, and a second call finds nothing to undo.
      if (!HasCapture()) LetGo();
      break;
    default:
      break;
  }
  return CPaneWindow::OnMessage(message);
}

// The capture brings in moves from beyond the window, which is how leaving the bar is noticed.
void CSplitterWindow::Hover(POINT point) {
  if (IsOnBar(point)) {
    TakeMouse();
  } else {
    LetGo();
  }
}

void CSplitterWindow::BeginDrag(POINT point) {
  TakeMouse();
  dragging_ = true;
  DrawTrackLine(Tracked(point));
}

void CSplitterWindow::Drag(POINT point) {
  const RECT area = parent()->GetClientRect();
  const int position = TrackedInParent(point);
  // Outside the parent's client area the line stays at its last place.
  if (position >= 0 && position < Tracked({area.right, area.bottom})) DrawTrackLine(Tracked(point));
}

void CSplitterWindow::EndDrag(POINT point) {
  // The line has to go before OnMoved rearranges anything: inverting pixels that have changed
  // since would leave marks instead of removing it.
  LetGo();
  OnMoved(TrackedInParent(point));
}

void CSplitterWindow::TakeMouse() {
  // A held cursor means that the mouse is already taken, so repeated moves neither capture again
  // nor replace the cursor to go back to.
  if (drag_cursor_) return;
  SetCapture();
  drag_cursor_ = CreateDragCursor();
}

void CSplitterWindow::LetGo() {
  dragging_ = false;
  DrawTrackLine(std::nullopt);
  drag_cursor_.reset();
  if (HasCapture()) ReleaseCapture();
}

bool CSplitterWindow::IsOnBar(POINT point) const {
  RECT reach = GetClientRect();
  // The reach grows only across the bar, not along it.
  InflateRect(&reach, vertical_ ? kMargin : 0, vertical_ ? 0 : kMargin);
  return PtInRect(&reach, point);
}

int CSplitterWindow::TrackedInParent(POINT point) const { return vertical_ ? ToParentX(point.x) : ToParentY(point.y); }

void CSplitterWindow::DrawTrackLine(std::optional<int> position) {
  if (position == line_) return;
  const POINT origin = ClientToScreen({0, 0});
  const RECT client = GetClientRect();
  CWindowDC screen;
  // The first pass inverts the old line away and the second draws the new one; an empty value
  // skips its pass. Going from 40 to 45 inverts at 40, then at 45, and passing nullopt only
  // erases.
  for (const std::optional<int>& line : {line_, position}) {
    if (!line) continue;
    InvertHalftoneRect(screen, vertical_ ? CBounds::At(origin.x + *line, origin.y, kLineWidth, client.bottom)
                                         : CBounds::At(origin.x, origin.y + *line, client.right, kLineWidth));
  }
  line_ = position;
}
