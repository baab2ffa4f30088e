// Taking the settings into use.
#include <algorithm>

#include "krel/drawing/dc.h"
#include "shell/color_set.h"
#include "shell/main_window.h"
#include "views/text/text_window.h"

namespace {

// The bits of the setting Text.FindFlags.
constexpr int kFindWholeWords = 1;
constexpr int kFindMatchCase = 2;

constexpr struct {
  const char* member;
  COLORREF color;
} kSecondColorSet[] = {
    {"TextColor_", RGB(0, 0, 0)},         {"BkColor_", RGB(255, 255, 255)},    {"PageTextColor_", RGB(255, 255, 0)},
    {"PageBkColor_", RGB(128, 128, 128)}, {"MacroTextColor_", RGB(0, 255, 0)}, {"MacroBkColor_", RGB(0, 128, 192)},
};

void LoadFindParams(CFindParams& params) {
  const int flags = Language().Integer("Text", "FindFlags", kFindWholeWords | kFindMatchCase);
  params.whole_words = (flags & kFindWholeWords) != 0;
  params.match_case = (flags & kFindMatchCase) != 0;
  params.text = Language().Value("Text", "FindText", "");
  params.replacement = Language().Value("Text", "ReplaceText", "");
  const FindScope scope{Language().Integer("Text", "FindScope", static_cast<int>(FindScope::Root))};
  params.scope = std::clamp(scope, FindScope::Page, FindScope::Document);
}

// Reading a setting with a default stores that, so all other readers can do without.
void StoreMissingDefaults() {
  Language().Value("File", "FoldNewDocument", 1);
  Language().Value("Application", "FavoriteFolder", "Favorites");
  for (const auto& [member, color] : kSecondColorSet) Language().Value("Text", member, static_cast<float>(color));
}

COLORREF TreeColor(std::string_view member) { return Language().Integer("Tree", member); }
COLORREF TextColor(std::string_view member) { return Language().Integer("Text", SelectColorSetName(member)); }

}  // namespace

void CMainWindow::LoadSettings() {
  last_title_ = Language().Text("Application", "Name");
  SetText(last_title_);
  LoadFindParams(find_params_);
  StoreMissingDefaults();
  LoadColors();
}

void CMainWindow::LoadColors() {
  page_colors_.tree = {TreeColor("BkColor"), TreeColor("TextColor")};
  page_colors_.page = {TextColor("PageBkColor"), TextColor("PageTextColor")};
  page_colors_.macro = {TextColor("MacroBkColor"), TextColor("MacroTextColor")};
}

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
  text_font_.reset();
  for (int i = 0; i < work_area().ChildCount(); ++i) {
    static_cast<CTextFrame&>(work_area().child(i)).text_window().ApplyOptions();
  }
  tree().InvalidateAll();
  ShowActiveDocument();
}
