// The work area, which holds the text frames. It has the focus while the active frame is minimised.
#pragma once

#include "krel/windows/window_set.h"

class CMainClient final : public CWtxClient {
 public:
  using CWtxClient::CWtxClient;

  // A frozen work area keeps what it shows, however its frames change, until it is thawed. False when it was frozen
  // already.
  bool Freeze();
  void Thaw();

  // To every text window.
  void ApplyTextOptions();

 private:
  LRESULT OnMessage(const CWindowMessage& message) override;
};

// Keeps the work area frozen for as long as it lives.
class CFrozenWorkArea {
 public:
  explicit CFrozenWorkArea(CMainClient& area) : area_(area), outermost_(area.Freeze()) {}
  CFrozenWorkArea(const CFrozenWorkArea&) = delete;
  CFrozenWorkArea& operator=(const CFrozenWorkArea&) = delete;
  ~CFrozenWorkArea() {
    if (outermost_) area_.Thaw();
  }

 private:
  CMainClient& area_;
  bool outermost_;
};
