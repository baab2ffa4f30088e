// The dialog that changes one shortcut.
#pragma once

#define IDD_CHANGE_SHORTCUT 328

#define IDC_SHORTCUT_KEY 100
#define IDC_SHORTCUT_CLEAR 200
