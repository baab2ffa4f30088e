// The Welcome dialog.
#pragma once

#define IDD_WELCOME 319

#define IDC_WELCOME_SHOW_AGAIN 100
