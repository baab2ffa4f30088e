// The dialog that chooses which notes are shown.
#pragma once

#define IDD_HELP_NOTES 332

#define IDC_HELP_NOTES_SAVE 100
#define IDC_HELP_NOTES_MACRO_PAGE 101
#define IDC_HELP_NOTES_CALLING_MACRO 102
#define IDC_HELP_NOTES_HEAD 200
