// The list of a document's roots.
#pragma once

#define IDD_ROOTS 306

#define IDC_ROOTS_LIST 100
#define IDC_ROOTS_ADD 101
#define IDC_ROOTS_DELETE 102
#define IDC_ROOTS_NEW 103
#define IDC_ROOTS_PROPERTIES 104
