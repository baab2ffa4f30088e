#include "setup/background_window.h"

#include <algorithm>

#include "krel/drawing/dc.h"

namespace {

constexpr int kBandHeight = 16;
constexpr int kBlueLevels = 256;
constexpr int kNamePoints = 40;
constexpr POINT kNamePlace = {32, 15};
constexpr COLORREF kNameColor = RGB(192, 0, 0);

}  // namespace

CBackgroundWindow::CBackgroundWindow(std::string_view title, std::function<void()> work)
    : CWindow(nullptr, title, CBounds::At(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN))),
      work_(std::move(work)) {
  creation().style = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS;
}

void CBackgroundWindow::InitScroller() {
  // Whoever started the installer waits for it, so it comes in front of the program that was there, such as an editor.
  // Windows lets it only when the user has just started it, or when the program in front allowed it.
  SetForegroundWindow(handle());
  work_();
  PostMessage(WM_CLOSE);
}

void CBackgroundWindow::OnPaint(CDC& dc) {
  const RECT client = GetClientRect();
  const int bands = client.bottom / kBandHeight + 1;
  for (int band = 0; band < bands; ++band) {
    const int blue = std::max(0, kBlueLevels - 1 - band * (kBlueLevels / bands));
    dc.FillRect({0, band * kBandHeight, client.right, (band + 1) * kBandHeight}, CBrush(RGB(0, 0, blue)));
  }

  const CFont font(0, dc.PointsToPixels(kNamePoints), "Times New Roman", FW_EXTRABOLD, true);
  dc.SelectFont(&font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kNameColor);
  dc.TextOut(kNamePlace.x, kNamePlace.y, "Quillvane");
}
