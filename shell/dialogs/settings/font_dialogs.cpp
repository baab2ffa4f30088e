/*
 * Starts the system's font dialog from the font that a setting describes, and on OK writes a
 * description of the chosen font back to the same setting.
 */
#include "shell/dialogs/settings/font_dialogs.h"

#include "language/language.h"
#include "views/fonts.h"

// The initial font is a temporary that lives just as long as the delegated constructor runs.
CAppFontDialog::CAppFontDialog(CWindow* owner, std::string_view object, std::string_view member, const CDC* printer)
    : CAppFontDialog(owner, object, member, CTextFont(Language().Text(object, member), CWindowDC()),
                     printer ? CF_PRINTERFONTS : 0, printer) {}

// CF_FORCEFONTEXIST makes the dialog refuse a font name that does not exist.
CAppFontDialog::CAppFontDialog(CWindow* owner, std::string_view object, std::string_view member, const CFont& initial,
                               DWORD flags, const CDC* printer)
    : CFontDialog(owner, &initial, nullptr, flags | CF_SCREENFONTS | CF_FORCEFONTEXIST, printer),
      object_(object),
      member_(member) {}

int CAppFontDialog::DoModal() {
  const int result = CFontDialog::DoModal();
  if (result == IDOK) Language().SetValue(object_, member_, DescribeFont(log_font(), point_size()));
  return result;
}

CTextFontDialog::CTextFontDialog(CWindow* owner)
    : CAppFontDialog(owner, "Text", "Font", CFixedFont(Language().Text("Text", "Font"), CWindowDC()), CF_FIXEDPITCHONLY,
                     nullptr) {}
