// A timer that ticks from its construction to its destruction.
#pragma once

#include "krel/win32.h"

class CWindow;

class CTimer {
 public:
  static constexpr int kAutomaticId = -1;

  // The owner, whose window must exist, receives WM_TIMER with the id in wParam. Without an owner OnTimer is called
  // instead; such a timer runs only when its id is below 32.
  CTimer(const CWindow* owner, int milliseconds, int id = kAutomaticId);
  CTimer(const CTimer&) = delete;
  CTimer& operator=(const CTimer&) = delete;
  virtual ~CTimer();

  int id() const { return id_; }

 protected:
  virtual void OnTimer() {}

 private:
  static void CALLBACK TimerProc(HWND window, UINT message, UINT_PTR system_id, DWORD time);

  int id_;
  HWND window_ = nullptr;
  UINT_PTR system_id_ = 0;  // of a running timer without an owner
};
