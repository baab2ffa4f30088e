/*
 * Runs two dialogs from two tables, each of which ties a row of controls to a message id. That id
 * is the key under which CMessageDialog finds and remembers an answer. Opening a dialog turns the
 * remembered answers into checked buttons, and OK writes every row back, changed or not, before
 * the base class handles the command. No remembered answer means that a question is asked or a
 * note is shown.
 */
#include "shell/dialogs/settings/remembered_answers_dialogs.h"

#include <iterator>
#include <ranges>
#include <utility>

#include "krel/system/res_string.h"
#include "resources/editor/dialogs/confirmations_ids.h"
#include "resources/editor/dialogs/help_notes_ids.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/message_dialog.h"

namespace {

// A question, and the words that stand in for its subjects.
struct QuestionRow {
  // Also the key of the remembered answer, so it has to be the id that the question itself is
  // asked with.
  int message_id;
  // A row that names no words, such as the one for deleting selected pages, gets the sample page
  // for both.
  int first_word = IDS_SAMPLE_PAGE;
  int second_word = IDS_SAMPLE_PAGE;
};

// The position of a row selects its controls, so the order here has to follow the rows of the
// dialog template, and a new question needs controls there as well.
constexpr QuestionRow kQuestions[] = {
    {IDS_ASK_SAVE_BEFORE_CLOSING, IDS_SAMPLE_FILE},
    {IDS_ASK_OVERWRITE, IDS_SAMPLE_FILE},
    {IDS_ASK_UPDATE_FROM_FILE, IDS_SAMPLE_FILE},
    {IDS_ASK_DELETE_PAGE, IDS_THE_PAGE, IDS_SAMPLE_PAGE},
    {IDS_ASK_DELETE_SELECTED_PAGES},
    {IDS_ASK_REMOVE_ROOT, IDS_SAMPLE_PAGE},
};

// A check box and its note.
constexpr std::pair<int, int> kNotes[] = {
    {IDC_HELP_NOTES_SAVE, IDS_NOTE_SAVE},
    {IDC_HELP_NOTES_MACRO_PAGE, IDS_NOTE_MACRO_PAGE},
    {IDC_HELP_NOTES_CALLING_MACRO, IDS_NOTE_CALLING_MACRO},
};

// Rows count from 0 but are shown from 1, so row 0 starts with "1. ".
CString NumberedLine(int row, std::string_view message) {
  CString line = CString::Format("%i. ", row + 1);
  // Keeps the text on one line. Each character is replaced by itself, so a "\r\n" becomes two
  // spaces.
  for (const char c : message) line += c == '\r' || c == '\n' ? ' ' : c;
  return line;
}

// An empty answer equals neither Yes nor No and selects the prompt button, as does an answer of
// another kind.
int ButtonOf(int row, std::optional<Answer> answer) {
  if (answer == Answer::Yes) return IDC_CONFIRMATIONS_YES(row);
  return answer == Answer::No ? IDC_CONFIRMATIONS_NO(row) : IDC_CONFIRMATIONS_PROMPT(row);
}

}  // namespace

CConfirmationsDialog::CConfirmationsDialog(CWindow* owner) : CAppDialog(owner, IDD_CONFIRMATIONS) {}

bool CConfirmationsDialog::OnInitDialog() {
  SetControlColors(IDC_CONFIRMATIONS_QUESTION_HEAD, kHeadingColor);
  SetControlColors(IDC_CONFIRMATIONS_ANSWER_HEAD, kHeadingColor);
  for (int row = 0; row < std::ssize(kQuestions); ++row) {
    const auto& [message_id, first_word, second_word] = kQuestions[row];
    const CString question = CResString(message_id).Substitute(CResString(first_word), CResString(second_word));
    SetItemText(IDC_CONFIRMATIONS_QUESTION(row), NumberedLine(row, question));
    const int chosen = ButtonOf(row, CMessageDialog::FindRememberedAnswer(message_id, AnswerList::Confirmation));
    // Clears all buttons from the first id to the last before it checks one, so the ids of a row
    // have to be consecutive, with Yes between Prompt and No.
    CheckRadioButton(handle(), IDC_CONFIRMATIONS_PROMPT(row), IDC_CONFIRMATIONS_NO(row), chosen);
  }
  // A radio button that gets the focus may take that for a click.
  FocusItem(IDOK);
  // False keeps the focus where it was just put; true would let Windows move it to the first
  // control.
  return false;
}

bool CConfirmationsDialog::OnCommandId(int id) {
  if (id == IDOK) Store();
  return CAppDialog::OnCommandId(id);
}

void CConfirmationsDialog::Store() {
  // The count is signed, so that the row can reach -1 and end the loop.
  for (int row = std::ssize(kQuestions) - 1; row >= 0; --row) {
    // Stays empty when the prompt button is checked, which passes on that nothing is to be
    // remembered.
    std::optional<Answer> answer;
    if (IsButtonChecked(IDC_CONFIRMATIONS_YES(row))) answer = Answer::Yes;
    if (IsButtonChecked(IDC_CONFIRMATIONS_NO(row))) answer = Answer::No;
    CMessageDialog::RememberAnswer(kQuestions[row].message_id, answer, AnswerList::Confirmation);
  }
}

CHelpNotesDialog::CHelpNotesDialog(CWindow* owner) : CAppDialog(owner, IDD_HELP_NOTES) {}

bool CHelpNotesDialog::OnInitDialog() {
  SetControlColors(IDC_HELP_NOTES_HEAD, kHeadingColor);
  for (int row = 0; const auto& [id, message_id] : kNotes) {
    SetItemText(id, NumberedLine(row++, CResString(message_id)));
    // A checked box means that the note is still shown, so any remembered answer clears it.
    CheckButton(id, !CMessageDialog::FindRememberedAnswer(message_id, AnswerList::Note));
  }
  return true;
}

bool CHelpNotesDialog::OnCommandId(int id) {
  if (id == IDOK) Store();
  return CAppDialog::OnCommandId(id);
}

void CHelpNotesDialog::Store() {
  for (const auto& [id, message_id] : kNotes | std::views::reverse) {
    // The reverse of what OnInitDialog reads: a cleared box remembers Ok, and that clears the box
    // the next time.
    const auto answer = IsButtonChecked(id) ? std::nullopt : std::optional(Answer::Ok);
    CMessageDialog::RememberAnswer(message_id, answer, AnswerList::Note);
  }
}
