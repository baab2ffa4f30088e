// The three dialogs of printing. Those that need a printer do not open without one.
#pragma once

#include "krel/windows/window.h"
#include "shell/print/print_scope.h"
#include "shell/print/print_settings.h"

// Asks what to include, and prints.
void AskAndPrint(CWindow& owner, CPrintSettings& settings, const PrintSubject& subject);
// Shows the sheets one by one, on the whole screen.
void ShowPrintPreview(CWindow& owner, CPrintSettings& settings, const PrintSubject& subject);
// Edits the settings of the Print object.
void ConfigurePrinting(CWindow& owner, CPrintSettings& settings);
