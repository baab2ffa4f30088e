// The system's font dialog, for a font that is a setting. OK stores the choice; applying it is left to the caller.
#pragma once

#include <string_view>

#include "krel/dialogs/common_dialogs.h"

class CAppFontDialog : public CFontDialog {
 public:
  // Offers the fonts of the screen, and those of the printer if there is one.
  CAppFontDialog(CWindow* owner, std::string_view object, std::string_view member, const CDC* printer = nullptr);

  int DoModal() override;

 protected:
  CAppFontDialog(CWindow* owner, std::string_view object, std::string_view member, const CFont& initial, DWORD flags,
                 const CDC* printer);

 private:
  CString object_;
  CString member_;
};

// For Text.Font, which has a fixed pitch.
class CTextFontDialog final : public CAppFontDialog {
 public:
  explicit CTextFontDialog(CWindow* owner);
};
