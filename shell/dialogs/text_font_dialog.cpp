#include "shell/dialogs/text_font_dialog.h"

#include "language/language.h"
#include "views/fonts.h"

CTextFontDialog::CTextFontDialog(CWindow* owner)
    : CTextFontDialog(owner, CFixedFont(Language().Text("Text", "Font"), CWindowDC())) {}

CTextFontDialog::CTextFontDialog(CWindow* owner, const CFont& initial)
    : CFontDialog(owner, &initial, nullptr, CF_SCREENFONTS | CF_FIXEDPITCHONLY | CF_FORCEFONTEXIST) {}

int CTextFontDialog::DoModal() {
  const int result = CFontDialog::DoModal();
  if (result == IDOK) Language().SetValue("Text", "Font", DescribeFont(log_font(), point_size()));
  return result;
}
