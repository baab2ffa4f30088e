// The dialog that chooses which questions are asked.
#pragma once

#define IDD_CONFIRMATIONS 331

#define IDC_CONFIRMATIONS_QUESTION_HEAD 20
#define IDC_CONFIRMATIONS_ANSWER_HEAD 21

// Rows count from 0.
#define IDC_CONFIRMATIONS_QUESTION(row) (50 + (row))
#define IDC_CONFIRMATIONS_PROMPT(row) (100 * (row) + 100)
#define IDC_CONFIRMATIONS_YES(row) (100 * (row) + 101)
#define IDC_CONFIRMATIONS_NO(row) (100 * (row) + 102)
