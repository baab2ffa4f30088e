// The system's shared cursors, which are never destroyed.
#pragma once

#include "krel/win32.h"

class CStandardCursors {
 public:
  HCURSOR arrow() const { return arrow_; }
  HCURSOR i_beam() const { return i_beam_; }

 private:
  HCURSOR arrow_ = LoadCursorA(nullptr, IDC_ARROW);
  HCURSOR i_beam_ = LoadCursorA(nullptr, IDC_IBEAM);
};

// Shows the hourglass for as long as it lives.
class CWaitCursor : public CStandardCursors {
 public:
  CWaitCursor() : previous_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
  ~CWaitCursor() { SetCursor(previous_); }

 private:
  HCURSOR previous_;
};
