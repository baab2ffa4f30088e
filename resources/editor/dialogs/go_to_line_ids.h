// The dialog that asks for a line of a text file.
#pragma once

#define IDD_GO_TO_LINE 305

#define IDC_GO_TO_FILE 100
#define IDC_GO_TO_LINE 200
