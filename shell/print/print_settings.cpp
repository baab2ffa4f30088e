#include "shell/print/print_settings.h"

#include "krel/system/res_string.h"
#include "language/language.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/message_box.h"
#include "shell/dialogs/settings/font_dialogs.h"

// After the rest of Windows, which it needs.
#include <cderr.h>

bool CPrintSettings::EnsurePrinter(const CWindow* owner) {
  if (!printer_) RunPrintDialog(nullptr, PD_RETURNDEFAULT);
  if (printer_) return true;
  const bool none = dialog_.error() == PDERR_NODEFAULTPRN || dialog_.error() == PDERR_NODEVICES;
  CMessageBox(owner).Error(CResString(none ? IDS_NO_PRINTER : IDS_PRINTER_UNUSABLE));
  return false;
}

void CPrintSettings::SetupPrinter(CWindow& owner) { RunPrintDialog(&owner, PD_PRINTSETUP); }

void CPrintSettings::RunPrintDialog(const CWindow* owner, DWORD flags) {
  dialog_.record().hwndOwner = ModalOwner(owner);
  dialog_.record().Flags = flags | PD_RETURNDC;
  if (dialog_.DoModal() != IDOK) return;
  if (HDC dc = dialog_.TakeDC()) printer_ = std::make_unique<CPrinterDC>(dc);
}

void CPrintSettings::ChooseTextFont(CWindow& owner) {
  if (EnsurePrinter(&owner)) CAppFontDialog(&owner, "Print", "Font", printer_.get()).DoModal();
}

PrintMode PrintModeSetting() {
  if (Language().ValueIs("Print", "Mode", "Compact")) return PrintMode::Compact;
  return Language().ValueIs("Print", "Mode", "Medium") ? PrintMode::Medium : PrintMode::Large;
}
