#include "shell/print/print_settings.h"

#include "language/language.h"
#include "views/fonts.h"

bool CPrintSettings::EnsurePrinter() {
  if (!printer_) RunPrintDialog(nullptr, PD_RETURNDEFAULT);
  return printer_ != nullptr;
}

void CPrintSettings::SetupPrinter(CWindow& owner) { RunPrintDialog(&owner, PD_PRINTSETUP); }

void CPrintSettings::RunPrintDialog(const CWindow* owner, DWORD flags) {
  dialog_.record().hwndOwner = HandleOf(owner);
  dialog_.record().Flags = flags | PD_RETURNDC;
  if (dialog_.DoModal() != IDOK) return;
  if (HDC dc = dialog_.TakeDC()) printer_ = std::make_unique<CPrinterDC>(dc);
}

void CPrintSettings::ChooseTextFont(CWindow& owner) {
  if (!EnsurePrinter()) return;
  const CTextFont font(Language().Text("Print", "Font"), CWindowDC());
  CFontDialog dialog(&owner, &font, nullptr, CF_SCREENFONTS | CF_PRINTERFONTS | CF_FORCEFONTEXIST, printer_.get());
  if (dialog.DoModal() != IDOK) return;
  Language().SetValue("Print", "Font", DescribeFont(dialog.log_font(), dialog.point_size()));
}

PrintMode PrintModeSetting() {
  if (Language().ValueIs("Print", "Mode", "Compact")) return PrintMode::Compact;
  return Language().ValueIs("Print", "Mode", "Medium") ? PrintMode::Medium : PrintMode::Large;
}
