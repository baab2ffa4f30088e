// The system's font dialog, for the setting Text.Font. OK stores the choice; applying it is left to the caller.
#pragma once

#include "krel/dialogs/common_dialogs.h"

class CTextFontDialog final : public CFontDialog {
 public:
  explicit CTextFontDialog(CWindow* owner);

  int DoModal() override;

 private:
  CTextFontDialog(CWindow* owner, const CFont& initial);
};
