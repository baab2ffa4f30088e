/*
 * Shows progress by coloring a step's label and writing its outcome beside it. The value of a Step
 * is added to the first label id and the first result id, so the ids in the resource must run in
 * the order of the enumeration.
 */
#include "setup/progress_dialog.h"

#include "krel/system/res_string.h"
#include "resources/setup/setup_ids.h"

namespace {

constexpr COLORREF kRunningColor = RGB(0, 20, 200);
constexpr COLORREF kDoneColor = RGB(0, 128, 0);
constexpr COLORREF kFailedColor = RGB(192, 0, 0);

}  // namespace

CProgressDialog::CProgressDialog(CWindow* owner) : CDialog(owner, "DIALOG_PROGRESS") {
  Create();
  RedrawWindow(handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

bool CProgressDialog::OnInitDialog() {
  SetControlColors(IDC_SETUP_RESULT, kDoneColor);
  CenterOnScreen();
  return false;
}

void CProgressDialog::MarkStep(Step step) { SetControlColors(IDC_SETUP_STEP + static_cast<int>(step), kRunningColor); }

void CProgressDialog::MarkDone(Step step, bool succeeded) {
  const int result = IDC_SETUP_RESULT + static_cast<int>(step);
  SetItemText(result, succeeded ? CString("Ok") : CResString(IDS_SETUP_ERROR));
  SetControlColors(result, succeeded ? kDoneColor : kFailedColor);
  SetControlColors(IDC_SETUP_STEP + static_cast<int>(step), kSystemColor);
}

// The path borrows the result field of Step::Files, whose value is 0. MarkDone for that step later
// writes the outcome over it.
void CProgressDialog::SetFileName(std::string_view path) {
  SetItemText(IDC_SETUP_RESULT, path);
  RedrawItem(IDC_SETUP_RESULT);
}
