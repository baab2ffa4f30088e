// The report of an error in a script.
#pragma once

#define IDD_SCRIPT_ERROR 313

#define IDC_SCRIPT_ERROR_TEXT 100
#define IDC_SCRIPT_ERROR_FILE 101
#define IDC_SCRIPT_ERROR_OBJECT 102
#define IDC_SCRIPT_ERROR_METHOD 103
#define IDC_SCRIPT_ERROR_LINE 104
