// The dialog that names a new page.
#pragma once

#define IDD_NEW_PAGE 308

#define IDC_NEW_PAGE_NAME 100
#define IDC_NEW_PAGE_PROPERTIES 101
#define IDC_NEW_PAGE_LEFT_ALIGN 102
