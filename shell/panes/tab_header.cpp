#include "shell/panes/tab_header.h"

#include "krel/core/assertion.h"
#include "krel/drawing/dc.h"

namespace {

constexpr char kModule[] = "main";

// What a tab has more than its text.
constexpr SIZE kPadding = {8, 4};

}  // namespace

CTabHeader::CTabHeader(CWindow& parent)
    : CPaneWindow(parent), font_("Ms sans serif 8 400", CWindowDC()), bold_font_("Ms sans serif 8 800", CWindowDC()) {
  creation().style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
}

int CTabHeader::AppendTab(std::string_view text) {
  const int index = tabs_.AddSorted(text);
  if (index <= selected_) ++selected_;
  if (tabs_.Count() == 1) Select(0);
  Invalidate();
  return index;
}

void CTabHeader::Clear() {
  tabs_.Clear();
  selected_ = kNoTab;
  Invalidate();
}

void CTabHeader::Select(int index) {
  if (!Assert(index < tabs_.Count(), kModule) || index == selected_ || !OnSelect(index, false)) return;
  selected_ = index;
  Invalidate();
}

int CTabHeader::HitTest(int x) const {
  CWindowDC dc(this);
  int right = 0;
  for (int index = 0; index < tabs_.Count(); ++index) {
    right += TabSize(dc, index).cx;
    if (right >= x) return index;
  }
  return kNoTab;
}

bool CTabHeader::OnSelect(int /*index*/, bool /*by_user*/) { return true; }

LRESULT CTabHeader::OnCreate(const CWindowMessage& message) {
  CWindowDC dc(this);
  dc.SelectFont(&font_);
  const RECT place = GetRectInParent();
  Move(place.left, place.top, place.right - place.left, dc.GetTextExtent("A").cy + kPadding.cy + 1, false);
  return CPaneWindow::OnCreate(message);
}

LRESULT CTabHeader::OnLButtonDown(const CWindowMessage& message) {
  const int index = HitTest(message.point().x);
  if (index != kNoTab && OnSelect(index, true)) {
    selected_ = index;
    Invalidate();
  }
  return CPaneWindow::OnLButtonDown(message);
}

void CTabHeader::OnPaint(CDC& dc) {
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
  int left = 0;
  for (int index = 0; index < tabs_.Count(); ++index) {
    const auto [width, bottom] = TabSize(dc, index);
    const int right = left + width;
    dc.DrawLines(GetSysColor(COLOR_BTNSHADOW), {{left, 0}, {right, 0}, {right, bottom}, {left, bottom}, {left, 0}});
    dc.DrawLines(GetSysColor(COLOR_BTNHIGHLIGHT), {{left + 1, bottom - 1}, {left + 1, 1}, {right - 1, 1}});

    RECT label = {left + 5, 2, right - 1, bottom - 1};
    dc.SelectFont(index == selected_ ? &bold_font_ : &font_);
    dc.DrawText(tabs_.GetString(index), label, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    left = right;
  }
}

// Always with room for the bold text, so that the tabs stay where they are when another one is selected.
SIZE CTabHeader::TabSize(CDC& dc, int index) const {
  dc.SelectFont(&bold_font_);
  const SIZE text = dc.GetTextExtent(tabs_.GetString(index));
  return {text.cx + kPadding.cx, text.cy + kPadding.cy};
}
