// The resources of the window, dialog and drawing tests.
#pragma once

#define IDD_SAMPLE 900
#define IDR_SAMPLE_KEYS 901
#define IDB_TWO_COLORS 902

#define IDC_NAME 100
#define IDC_CHECK 101
#define IDC_LIST 102
#define IDC_COMBO 103
#define IDC_LABEL 104
#define IDC_DRAWN 105

#define ID_SAMPLE_COMMAND 200
