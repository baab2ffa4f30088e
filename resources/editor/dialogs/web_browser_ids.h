// The dialog that asks for a web browser.
#pragma once

#define IDD_WEB_BROWSER 320

#define IDC_BROWSER_COMMAND 100
#define IDC_BROWSER_BROWSE 101
