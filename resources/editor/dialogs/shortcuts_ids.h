// The map of all shortcuts.
#pragma once

#define IDD_SHORTCUTS 327

#define IDC_SHORTCUTS_METHODS 100
#define IDC_SHORTCUTS_PAGES 101
