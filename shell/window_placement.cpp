#include "shell/window_placement.h"

#include <algorithm>

#include "krel/windows/system.h"
#include "language/language.h"

namespace {

int FractionToScreen(float fraction, int metric) {
  // A stored fraction has six decimals. Without this the window would creep by a pixel at every start.
  constexpr float kRoundingError = 0.01F;
  const int extent = GetSystemMetrics(metric);
  const float pixels = fraction * static_cast<float>(extent);
  return std::min(TruncateToInt(pixels + (pixels < 0 ? -kRoundingError : kRoundingError)), extent);
}

float ScreenToFraction(int pixels, int metric) {
  return static_cast<float>(pixels) / static_cast<float>(GetSystemMetrics(metric));
}

constexpr struct {
  const char* setting;
  int CBounds::*pixels;
  int metric;
} kEdges[] = {
    {"Left", &CBounds::left, SM_CXFULLSCREEN},
    {"Top", &CBounds::top, SM_CYFULLSCREEN},
    {"Right", &CBounds::right, SM_CXFULLSCREEN},
    {"Bottom", &CBounds::bottom, SM_CYFULLSCREEN},
};

bool StateIs(std::string_view state) {
  return Language().FindObject("Application") && Language().ValueIs("Application", "State", state);
}

}  // namespace

void ShowAtStoredPlace(CWindow& window) {
  CBounds bounds;
  for (const auto& [setting, pixels, metric] : kEdges) {
    bounds.*pixels = FractionToScreen(Language().Number("Application", setting), metric);
  }
  window.SetBounds(bounds, false);

  const int command = CSystem::startup().show_command;
  if (command == SW_SHOWMINIMIZED || command == SW_SHOWMAXIMIZED) {
    window.ShowWindow(command);
  } else {
    window.ShowWindow(StateIs("Maximized") || StateIs("SuperMaximized") ? SW_SHOWMAXIMIZED : SW_SHOW);
  }
}

void StorePlace(const CWindow& window) {
  if (!window.IsZoomed() && !window.IsIconic()) {
    const CBounds bounds = window.GetBounds();
    for (const auto& [setting, pixels, metric] : kEdges) {
      Language().SetValue("Application", setting, ScreenToFraction(bounds.*pixels, metric));
    }
  }
  if (window.IsZoomed() && StateIs("SuperMaximized")) return;
  Language().SetValue("Application", "State", window.IsZoomed() ? "Maximized" : "Normal");
}

void AdjustMaximizedPlace(MINMAXINFO& limits) {
  if (!StateIs("SuperMaximized")) return;
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  limits.ptMaxPosition.y -= caption;
  limits.ptMaxSize.y += caption;
  limits.ptMaxTrackSize.y = std::max(limits.ptMaxTrackSize.y, limits.ptMaxSize.y);
}
