/*
 * Keeps the texts of the status bar's panes and paints the group that is in front.
 * CStatusPane::SetText stores a text, may switch the bar's mode, and invalidates just its own
 * rectangle; OnPaint then draws the panes whose group matches the mode. The font made in OnCreate
 * decides the bar's height. Mouse clicks are handed to the script object StatusBar.
 */
#include "shell/bars/status_bar.h"

#include <algorithm>

#include "language/language.h"

namespace {

// By Pane. A pane reaches to the next one of its group, so that a long line number has all the room there is.
constexpr int kLeftsInPoints[] = {12, 72, 127, 165, 203, 255, 330, 12};
constexpr int kBorder = 1;
// Rows 0 and 1 belong to the shadow and highlight lines of the frame, so text starts at row 2.
constexpr int kTextMargin = 2 * kBorder;
constexpr COLORREF kTextFileColor = RGB(0, 0, 128);

const char* ScriptEventOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
      return "EvLeftButtonClick";
    case WM_MBUTTONDOWN:
      return "EvMiddleButtonClick";
    case WM_RBUTTONDOWN:
      return "EvRightButtonClick";
    default:
      return nullptr;
  }
}

}  // namespace

void CStatusPane::SetText(std::string_view text, SwitchGroup switch_group) {
  if (text_.EqualsNoCase(text)) return;
  text_ = text;
  if (switch_group == SwitchGroup::Yes) owner_.SetMode(group());
  // Comes after SetMode, which may just have brought the group to the front. The text of a hidden
  // group is only stored, and appears when its group is shown.
  if (owner_.mode() != group()) return;
  const RECT rect = owner_.PaneRect(pane_);
  owner_.Invalidate(&rect, false);
}

CStatusBar::CStatusBar(CWindow& parent) : CBar(parent) {
  const CWindowDC screen;
  for (const int points : kLeftsInPoints) {
    // The size before the insertion is the new pane's index, which keeps panes_ in the order of
    // Pane. Nothing is added later, so references from pane() stay valid as long as the bar.
    panes_.emplace_back(*this, static_cast<Pane>(panes_.size()));
    lefts_.push_back(screen.PointsToPixels(points));
  }
}

void CStatusBar::SetMode(StatusMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  Invalidate();
}

int CStatusBar::DocumentAtX(int x, int document_count) const {
  const int width = GetClientRect().right;
  if (x < 0 || x >= width || document_count <= 0) return -1;
  // With a width of 800 and 4 documents, x = 200 gives 1 and x = 799 gives 3. As x is below the
  // width, the result stays below the count, and a width of 0 has already returned -1.
  return x * document_count / width;
}

void CStatusBar::Show() {
  if (handle()) FitToFont();
  CBar::Show();
}

LRESULT CStatusBar::OnCreate(const CWindowMessage& message) {
  font_ = std::make_unique<CTextFont>(Language().Value("StatusBar", "Font", "Ms sans serif 10"), CWindowDC(this));
  // Needs the font from the line before, since it measures with it.
  FitToFont();
  return CBar::OnCreate(message);
}

LRESULT CStatusBar::OnMessage(const CWindowMessage& message) {
  const char* event = ScriptEventOf(message.message);
  if (!event) return CBar::OnMessage(message);
  const POINT mouse = message.point();
  Language().CallMethod("StatusBar", event, {mouse.x, mouse.y});
  return 0;
}

void CStatusBar::FitToFont() {
  CWindowDC dc(this);
  dc.SelectFont(font_.get());
  const RECT place = GetRectInParent();
  // Place and width stay as the parent set them. Text 16 pixels high makes a bar of 20.
  Move(place.left, place.top, place.right - place.left, dc.GetTextExtent("A").cy + 2 * kTextMargin, false);
}

RECT CStatusBar::PaneRect(Pane which) const {
  const RECT client = GetClientRect();
  const int index = static_cast<int>(which);
  // TextFile and Message are the last of their groups and run to the right edge. Insert, for
  // instance, ends where Indent begins, at 165 points.
  const int right = which >= Pane::TextFile ? client.right : lefts_[index + 1];
  return {lefts_[index], kTextMargin, right, client.bottom - kBorder};
}

void CStatusBar::OnPaint(CDC& dc) {
  dc.SelectFont(font_.get());
  dc.SetBkMode(OPAQUE);
  dc.SetBkColor(GetBackgroundColor());
  PaintFrame(dc);
  for (const CStatusPane& each : panes_) {
    if (each.group() == mode_) PaintPane(dc, each);
  }
}

void CStatusBar::PaintFrame(CDC& dc) const {
  const RECT client = GetClientRect();
  const int right = client.right;
  const int bottom = client.bottom;
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  dc.DrawLines(shadow, {{0, bottom}, {0, 0}, {right, 0}});
  dc.DrawLines(GetSysColor(COLOR_BTNHIGHLIGHT), {{kBorder, bottom - kBorder}, {kBorder, kBorder}, {right, kBorder}});
  dc.DrawLines(shadow, {{right - kBorder, bottom - kBorder}, {kBorder, bottom - kBorder}});
}

// No pixel is painted twice, so the caret position does not flicker as the user types.
void CStatusBar::PaintPane(CDC& dc, const CStatusPane& pane) const {
  RECT rect = PaneRect(pane.pane_);
  dc.SetTextColor(pane.pane_ == Pane::TextFile ? kTextFileColor : GetSysColor(COLOR_BTNTEXT));
  dc.ExtTextOut(rect.left, rect.top, pane.text(), rect);
  // Only the rest of the pane is filled: in a pane from 100 to 150, a text 30 wide leaves 130 to
  // 150. The limit keeps a text that is too long from turning the rectangle inside out.
  rect.left = std::min(rect.left + dc.GetTextExtent(pane.text()).cx, rect.right);
  dc.FillRect(rect, CBrush(GetBackgroundColor()));
}
