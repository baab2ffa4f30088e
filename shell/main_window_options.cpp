// Taking the settings into use.
#include "krel/drawing/dc.h"
#include "shell/color_set.h"
#include "shell/find_settings.h"
#include "shell/main_window.h"

namespace {

// These are defaults for the second color set, whose members are named like those of the first
// with an underscore added.
constexpr struct {
  const char* member;
  COLORREF color;
} kSecondColorSet[] = {
    {"TextColor_", RGB(0, 0, 0)},         {"BkColor_", RGB(255, 255, 255)},    {"PageTextColor_", RGB(255, 255, 0)},
    {"PageBkColor_", RGB(128, 128, 128)}, {"MacroTextColor_", RGB(0, 255, 0)}, {"MacroBkColor_", RGB(0, 128, 192)},
};

COLORREF TreeColor(std::string_view member) { return Language().Integer("Tree", member); }
// Text colors depend on the color set in use, whereas the tree has just one set.
COLORREF TextColor(std::string_view member) { return Language().Integer("Text", SelectColorSetName(member)); }

}  // namespace

// Reading a setting with a default stores that, so all other readers can do without.
void CMainWindow::StoreMissingDefaults() {
  if (!Language().FindObject("Application") || !Language().FindObject("File") || !Language().FindObject("Text")) return;
  Language().Value("File", "FoldNewDocument", 1);
  Language().Value("Application", "FavoriteFolder", "Favorites");
  // A float holds whole numbers exactly up to 16777216, so even white, 16777215, is stored without
  // loss.
  for (const auto& [member, color] : kSecondColorSet) Language().Value("Text", member, static_cast<float>(color));
}

void CMainWindow::LoadSettings() {
  // Remembering the title here lets UpdateTitle skip setting the same one again.
  last_title_ = Language().Text("Application", "Name");
  SetText(last_title_);
  LoadFindParams(find_params_);
  LoadColors();
}

void CMainWindow::LoadColors() {
  page_colors_.tree = {TreeColor("BkColor"), TreeColor("TextColor")};
  page_colors_.page = {TextColor("PageBkColor"), TextColor("PageTextColor")};
  page_colors_.macro = {TextColor("MacroBkColor"), TextColor("MacroTextColor")};
}

// The font is made on first use and kept until ApplyTextOptions drops it, so callers must not hold
// the reference across a change of options.
CFixedFont& CMainWindow::text_font() {
  if (!text_font_) text_font_ = std::make_unique<CFixedFont>(Language().Text("Text", "Font"), CWindowDC());
  return *text_font_;
}

void CMainWindow::ApplyOptions() {
  ApplyTextOptions();
  tree().SendMessage(WM_COMMAND, kTreeCommandApplyOptions);
  menus_.RebuildBar();
  tool_bar().RefreshButtons();
  EndStatus();
}

void CMainWindow::ApplyTextOptions() {
  LoadColors();
  // This must precede the work area's update, so that windows asking for the font get one made
  // from the new setting.
  text_font_.reset();
  work_area().ApplyTextOptions();
  tree().InvalidateAll();
  ShowActiveDocument();
}
