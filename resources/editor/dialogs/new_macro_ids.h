// The dialog that names a new macro.
#pragma once

#define IDD_NEW_MACRO 321

#define IDC_NEW_MACRO_NAME 100
