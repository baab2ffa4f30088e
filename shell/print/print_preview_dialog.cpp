// The print preview: its buttons on the left of the screen, a sheet on the right.
#include <algorithm>

#include "krel/system/res_string.h"
#include "resources/editor/dialogs/print_preview_ids.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/app_dialog.h"
#include "shell/dialogs/message_box.h"
#include "shell/print/print_job.h"
#include "shell/print/printing_dialogs.h"

namespace {

constexpr int kDividerX = 250;
constexpr int kDividerWidth = 2;
constexpr int kPaperGap = 8;

// As large as the screen has room for, beside the divider.
CBounds PlacePaper(SIZE paper, SIZE screen) {
  const int left = kDividerX + kPaperGap;
  const SIZE room = {screen.cx - left - kPaperGap, screen.cy - 2 * kPaperGap};
  return CBounds::At(left, kPaperGap, std::min<int>(room.cx, MulDiv(room.cy, paper.cx, paper.cy)),
                     std::min<int>(room.cy, MulDiv(room.cx, paper.cy, paper.cx)));
}

class CPrintPreviewDialog final : public CAppDialog {
 public:
  CPrintPreviewDialog(CWindow& owner, const CPrintJob& job) : CAppDialog(&owner, IDD_PRINT_PREVIEW), job_(job) {}

 private:
  bool OnInitDialog() override {
    const SIZE screen = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    Move(0, 0, screen.cx, screen.cy);
    CWindow(*this, IDC_PREVIEW_DIVIDER).Move(kDividerX, 0, kDividerWidth, screen.cy);
    paper_ = PlacePaper(job_.paper(), screen);
    ShowSheet(0);
    return true;
  }

  INT_PTR DialogProc(const CWindowMessage& message) override {
    if (message.message != WM_PAINT) return CAppDialog::DialogProc(message);
    CPaintDC dc(*this);
    PaintSheet(dc);
    return TRUE;
  }

  bool OnCommandId(int id) override {
    if (id != IDC_PREVIEW_NEXT && id != IDC_PREVIEW_PREVIOUS) return CAppDialog::OnCommandId(id);
    ShowSheet(id == IDC_PREVIEW_NEXT ? sheet_ + 1 : sheet_ - 1);
    return true;
  }

  void ShowSheet(int sheet) {
    sheet_ = std::clamp(sheet, 0, job_.sheet_count() - 1);
    SetItemInt(IDC_PREVIEW_SHEET, sheet_ + 1);
    const RECT paper = {paper_.left, paper_.top, paper_.right, paper_.bottom};
    Invalidate(&paper, false);
  }

  void PaintSheet(CDC& dc) const {
    const SIZE paper = job_.paper();
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(paper.cx, paper.cy);
    dc.SetViewportExt(paper_.width(), paper_.height());
    dc.SetViewportOrg(paper_.left, paper_.top);
    dc.FillRect({0, 0, paper.cx, paper.cy}, CBrush(StockBrush::White));
    job_.PrintOnePage(dc, sheet_);
  }

  const CPrintJob& job_;
  CBounds paper_;
  int sheet_ = 0;
};

}  // namespace

void ShowPrintPreview(CWindow& owner, CPrintSettings& settings, const PrintSubject& subject) {
  if (!settings.EnsurePrinter(&owner)) return;
  const CPrintJob job(settings, subject);
  if (job.sheet_count() == 0) return CMessageBox(&owner).Error(CResString(IDS_NO_ROOM_TO_PRINT));
  CPrintPreviewDialog(owner, job).DoModal();
}
