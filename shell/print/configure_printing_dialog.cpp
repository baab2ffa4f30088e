// The dialog for the settings of the Print object.
#include <algorithm>
#include <cmath>

#include "krel/system/country.h"
#include "krel/system/res_string.h"
#include "language/language.h"
#include "resources/editor/dialogs/configure_printing_ids.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/app_dialog.h"
#include "shell/dialogs/help_topic.h"
#include "shell/dialogs/settings/setting_control.h"
#include "shell/print/printing_dialogs.h"

namespace {

// A radio button, and the value that it gives its setting.
struct Choice {
  int id;
  const char* value;
};

constexpr SettingControl kTexts[] = {{IDC_PRINTING_HEADER, "Header"}, {IDC_PRINTING_FOOTER, "Footer"}};
constexpr SettingControl kMargins[] = {{IDC_PRINTING_LEFT, "LeftMargin"},
                                       {IDC_PRINTING_TOP, "TopMargin"},
                                       {IDC_PRINTING_RIGHT, "RightMargin"},
                                       {IDC_PRINTING_BOTTOM, "BottomMargin"}};
constexpr SettingControl kCheckBoxes[] = {{IDC_PRINTING_TREE, "PrintTree"}, {IDC_PRINTING_WORD_WRAP, "WordWrap"}};
// In the order of PrintMode.
constexpr Choice kModes[] = {
    {IDC_PRINTING_COMPACT, "Compact"}, {IDC_PRINTING_MEDIUM, "Medium"}, {IDC_PRINTING_LARGE, "Large"}};
constexpr Choice kScopes[] = {{IDC_PRINTING_DOCUMENT, "All"}, {IDC_PRINTING_ROOT, "Member"}};

struct MarginUnit {
  int name;
  double millimeters;
  char decimal_separator;
};

constexpr MarginUnit kCentimeters = {IDS_CENTIMETRES, 10, ','};
constexpr MarginUnit kInches = {IDS_INCHES, 25.4, '.'};

CString Replaced(CString text, char from, char to) {
  std::replace(text.data(), text.data() + text.GetLength(), from, to);
  return text;
}

class CConfigurePrintingDialog final : public CAppDialog {
 public:
  CConfigurePrintingDialog(CWindow& owner, CPrintSettings& settings)
      : CAppDialog(&owner, IDD_CONFIGURE_PRINTING), settings_(settings) {}

 private:
  bool OnInitDialog() override {
    SetItemText(IDC_PRINTING_MARGINS, GetItemText(IDC_PRINTING_MARGINS) + CResString(unit_.name));
    for (const auto& [id, name] : kTexts) SetItemText(id, Language().Text("Print", name));
    for (const auto& [id, name] : kMargins) SetItemText(id, MarginText(Language().Number("Print", name)));
    ShowCheckBoxes(*this, "Print", kCheckBoxes);
    for (const auto& [id, value] : kScopes) CheckButton(id, Language().ValueIs("Print", "Scope", value));
    CheckButton(kModes[static_cast<int>(PrintModeSetting())].id);
    return true;
  }

  bool OnCommandId(int id) override {
    switch (id) {
      case IDOK:
        Store();
        return EndDialog(IDOK);
      case IDC_PRINTING_FONT:
        settings_.ChooseTextFont(*this);
        return true;
      case IDC_PRINTING_PRINTER:
        settings_.SetupPrinter(*this);
        return true;
      case IDHELP:
        return ShowHelp(HelpTopic::ConfigurePrinting);
      default:
        return CAppDialog::OnCommandId(id);
    }
  }

  void Store() const {
    for (const auto& [id, name] : kTexts) Language().SetValue("Print", name, GetItemText(id));
    for (const auto& [id, name] : kMargins) Language().SetValue("Print", name, MarginOf(GetItemText(id)));
    StoreCheckBoxes(*this, "Print", kCheckBoxes);
    Language().SetValue("Print", "Mode", CheckedValue(kModes, "Large"));
    Language().SetValue("Print", "Scope", CheckedValue(kScopes, "Block"));
  }

  const char* CheckedValue(std::span<const Choice> buttons, const char* when_none) const {
    const auto checked = std::ranges::find_if(buttons, [this](Choice button) { return IsButtonChecked(button.id); });
    return checked == buttons.end() ? when_none : checked->value;
  }

  CString MarginText(float millimeters) const {
    return Replaced(CString::Format("%.2f", millimeters / unit_.millimeters), '.', unit_.decimal_separator);
  }

  float MarginOf(const CString& text) const {
    const auto millimeters = static_cast<float>(ParseNumber(Replaced(Clip(text), ',', '.')) * unit_.millimeters);
    return std::isfinite(millimeters) ? millimeters : 0;
  }

  CPrintSettings& settings_;
  const MarginUnit unit_ = GetCountryNumber(CountryNumber::Measurement) == 0 ? kCentimeters : kInches;
};

}  // namespace

void ConfigurePrinting(CWindow& owner, CPrintSettings& settings) {
  if (settings.EnsurePrinter(&owner)) CConfigurePrintingDialog(owner, settings).DoModal();
}
