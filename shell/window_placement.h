// The main window's place and state from run to run. They are settings of the Application object, with the edges as
// fractions of the screen.
#pragma once

#include "krel/windows/window.h"

// A program that was started minimised or maximised is shown so, whatever the stored state.
void ShowAtStoredPlace(CWindow& window);
void StorePlace(const CWindow& window);

// In the state "SuperMaximized", the caption of the maximised window lies above the screen.
void AdjustMaximizedPlace(MINMAXINFO& limits);
