// The dialog that comes before every printout.
#include "krel/system/res_string.h"
#include "resources/editor/dialogs/before_printing_ids.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/app_dialog.h"
#include "shell/dialogs/message_box.h"
#include "shell/print/print_job.h"
#include "shell/print/printing_dialogs.h"

namespace {

constexpr struct {
  int id;
  bool PrintIncludes::*flag;
} kBoxes[] = {
    {IDC_INCLUDE_TREE, &PrintIncludes::tree},
    {IDC_INCLUDE_HEADER, &PrintIncludes::header},
    {IDC_INCLUDE_FOOTER, &PrintIncludes::footer},
    {IDC_INCLUDE_TITLE, &PrintIncludes::first_title},
    {IDC_INCLUDE_TOP_MARGIN, &PrintIncludes::top_margin},
    {IDC_INCLUDE_RIGHT_MARGIN, &PrintIncludes::right_margin},
    {IDC_INCLUDE_BOTTOM_MARGIN, &PrintIncludes::bottom_margin},
    {IDC_INCLUDE_LEFT_MARGIN, &PrintIncludes::left_margin},
};

class CBeforePrintingDialog final : public CAppDialog {
 public:
  CBeforePrintingDialog(CWindow& owner, CPrintSettings& settings, const PrintSubject& subject)
      : CAppDialog(&owner, IDD_BEFORE_PRINTING), settings_(settings), subject_(subject) {}

 private:
  bool OnInitDialog() override {
    for (const auto& [id, flag] : kBoxes) CheckButton(id, settings_.includes().*flag);
    return true;
  }

  bool OnCommandId(int id) override {
    switch (id) {
      case IDOK:
        StoreIncludes();
        return EndDialog(IDOK);
      case IDC_BEFORE_PRINTING_MORE:
        ConfigurePrinting(*this, settings_);
        return true;
      case IDC_BEFORE_PRINTING_PREVIEW:
        StoreIncludes();
        ShowPrintPreview(*this, settings_, subject_);
        return true;
      default:
        return CAppDialog::OnCommandId(id);
    }
  }

  void StoreIncludes() {
    for (const auto& [id, flag] : kBoxes) settings_.includes().*flag = IsButtonChecked(id);
  }

  CPrintSettings& settings_;
  const PrintSubject& subject_;
};

}  // namespace

void AskAndPrint(CWindow& owner, CPrintSettings& settings, const PrintSubject& subject) {
  if (CBeforePrintingDialog(owner, settings, subject).DoModal() != IDOK || !settings.EnsurePrinter(&owner)) return;
  const CPrintJob job(settings, subject);
  if (job.sheet_count() == 0) return CMessageBox(&owner).Error(CResString(IDS_NO_ROOM_TO_PRINT));
  job.Print();
}
