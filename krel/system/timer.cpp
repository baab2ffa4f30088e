#include "krel/system/timer.h"

#include <algorithm>
#include <array>

#include "krel/windows/window.h"

namespace {

int timers_made = 0;
std::array<CTimer*, 32> ownerless_timers;

}  // namespace

CTimer::CTimer(const CWindow* owner, int milliseconds, int id) {
  ++timers_made;
  id_ = id == kAutomaticId ? timers_made : id;
  if (owner) {
    window_ = owner->handle();
    if (window_) SetTimer(window_, id_, milliseconds, nullptr);
  } else if (id_ >= 0 && id_ < std::ssize(ownerless_timers)) {
    ownerless_timers[id_] = this;
    system_id_ = SetTimer(nullptr, 0, milliseconds, TimerProc);
  }
}

CTimer::~CTimer() {
  if (window_) KillTimer(window_, id_);
  if (system_id_) KillTimer(nullptr, system_id_);
  std::ranges::replace(ownerless_timers, this, nullptr);
}

void CALLBACK CTimer::TimerProc(HWND /*window*/, UINT /*message*/, UINT_PTR system_id, DWORD /*time*/) {
  for (CTimer* timer : ownerless_timers) {
    if (timer && timer->system_id_ == system_id) {
      timer->OnTimer();
      return;
    }
  }
}
