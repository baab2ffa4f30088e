// Has the user name a macro, and makes it: of the window's selection, or else empty at its caret. A selection whose
// text is written to a file keeps its place there, as a page that calls the macro.
#pragma once

#include <string_view>

#include "shell/dialogs/app_dialog.h"

class CPage;
class CTextWindow;

// Whether the page's text is written somewhere besides the document: to its own file or that of an ancestor, or into
// the callers of a macro that it is or lies in. A macro is written to none of these, so text that becomes one has to
// leave a call of it in its place.
bool IsWrittenOutside(const CPage& page);

class CNewMacroDialog final : public CAppDialog {
 public:
  CNewMacroDialog(CWindow* owner, CTextWindow& window);

  // Then tells the user what a macro does. False when none was made; a selection that cannot be one is refused first.
  bool Run();

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;

  bool IsNameAllowed(std::string_view name) const;
  bool LeavesCall() const;
  bool CreateMacro(std::string_view name, bool leaves_call);

  CTextWindow& window_;
  int note_ = 0;  // the string id of what to tell
};
