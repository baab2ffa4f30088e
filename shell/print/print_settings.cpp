#include "shell/print/print_settings.h"

#include "language/language.h"
#include "shell/dialogs/settings/font_dialogs.h"

bool CPrintSettings::EnsurePrinter() {
  if (!printer_) RunPrintDialog(nullptr, PD_RETURNDEFAULT);
  return printer_ != nullptr;
}

void CPrintSettings::SetupPrinter(CWindow& owner) { RunPrintDialog(&owner, PD_PRINTSETUP); }

void CPrintSettings::RunPrintDialog(const CWindow* owner, DWORD flags) {
  dialog_.record().hwndOwner = ModalOwner(owner);
  dialog_.record().Flags = flags | PD_RETURNDC;
  if (dialog_.DoModal() != IDOK) return;
  if (HDC dc = dialog_.TakeDC()) printer_ = std::make_unique<CPrinterDC>(dc);
}

void CPrintSettings::ChooseTextFont(CWindow& owner) {
  if (EnsurePrinter()) CAppFontDialog(&owner, "Print", "Font", printer_.get()).DoModal();
}

PrintMode PrintModeSetting() {
  if (Language().ValueIs("Print", "Mode", "Compact")) return PrintMode::Compact;
  return Language().ValueIs("Print", "Mode", "Medium") ? PrintMode::Medium : PrintMode::Large;
}
