// The Note and Confirmation dialogs.
#pragma once

#define IDD_NOTE 329
#define IDD_CONFIRMATION 330

#define IDC_MESSAGE_TEXT 100
#define IDC_MESSAGE_BUTTON_1 200  // the rightmost
#define IDC_MESSAGE_BUTTON_2 201
#define IDC_MESSAGE_BUTTON_3 202
#define IDC_MESSAGE_BUTTON_4 203
#define IDC_MESSAGE_SHOW_AGAIN 300
