// The list of the active document's windows at the end of the Window menu.
#pragma once

#include "krel/win32.h"

void AppendWindowMenuItems(HMENU menu);
void ActivateWindowMenuItem(int command);
