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

 private:
  LRESULT OnMessage(const CWindowMessage& message) override;
};
