// The options of a document.
#pragma once

#define IDD_DOCUMENT_OPTIONS 315

#define IDC_DOCUMENT_CONFIGURATION 101
#define IDC_DOCUMENT_FOLD_MARKS 102
#define IDC_DOCUMENT_BROWSE 200
