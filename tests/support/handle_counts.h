// Counts handles under Wine, whose GetGuiResources always answers 0.
#pragma once

#include "krel/win32.h"

// The pens, brushes, fonts, bitmaps, regions and device contexts of a running program.
int CountGdiHandles(HANDLE process);
// The windows, menus, icons, cursors and accelerator tables of all programs of the desktop.
int CountUserHandles();
