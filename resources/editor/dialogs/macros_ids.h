// The list of a document's macros.
#pragma once

#define IDD_MACROS 318

#define IDC_MACROS_LIST 100
#define IDC_MACROS_PREVIEW 101
