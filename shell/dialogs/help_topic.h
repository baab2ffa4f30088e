// The topics of the user's guide that dialogs lead to.
#pragma once

#include "shell/commands.h"
#include "shell/main_window.h"

enum class HelpTopic {
  NewPage = 1,
  RootProperties = 2,
  Configuration = 3,
  DocumentOptions = 4,
  ConfigurePrinting = 6,
  PageProperties = 7,
  FindAndReplace = 8,
  Introduction = 9,
};

// For a dialog's IDHELP button. Returns true, as a handler that ends with it does.
inline bool ShowHelp(HelpTopic topic) {
  MainWindow().PostCommand(kCommandHelp, static_cast<LPARAM>(topic));
  return true;
}
