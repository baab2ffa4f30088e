// The print preview.
#pragma once

// Numbers by which the dialog's template and its code name the same controls.
#define IDD_PRINT_PREVIEW 312

#define IDC_PREVIEW_SHEET 300
#define IDC_PREVIEW_PREVIOUS 402
#define IDC_PREVIEW_NEXT 403
#define IDC_PREVIEW_DIVIDER 500
