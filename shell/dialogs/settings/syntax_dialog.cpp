/*
 * Leads from a language to one of its elements, and from there to the element's text and colour,
 * which are data members of the syntax's object. Edits go straight into those members, while
 * snapshots of all such objects let Cancel put the old values back. A colour is stored when it is
 * chosen, the text on Apply, OK or a switch of the colour set. The text windows follow once
 * ApplyLanguages has rebuilt the syntaxes. Each TakeSnapshots is paired with one EndSnapshots, and
 * a switch of the colour set ends one pair and begins the next.
 */
#include "shell/dialogs/settings/syntax_dialog.h"

#include <algorithm>
#include <utility>

#include "krel/core/assertion.h"
#include "language/string_literal.h"
#include "resources/editor/dialogs/syntax_ids.h"
#include "shell/color_set.h"
#include "shell/dialogs/settings/color_button.h"
#include "shell/main_window.h"

namespace {

constexpr char kModule[] = "systext";

bool IsSecondColorSet() { return Language().Flag("Text", "ColorSet", 0); }

CValue GetMember(const CObject& object, std::string_view name) {
  const VariablePtr member = object.FindDataMember(name);
  return member ? member->value : CValue();
}

// Makes a member that is missing, and leaves one of another type alone.
void SetMember(const CObject& object, std::string_view name, const CValue& value) {
  const VariablePtr member = object.FindDataMember(name);
  // A colour that is held as text, for example, is not replaced by a number.
  if (!member || member->value.type() == value.type()) Language().SetValue(object.name(), name, value);
}

// A derived object's members take the place of its base's.
bool HoldsLanguageMembers(const CObject& object) {
  // Climbs from base to base until one has a syntax type name, or there is no further base.
  return GetSyntaxTypeName(object.name()) || (object.base() && HoldsLanguageMembers(*object.base()));
}

// Covers every language and not just the selected one, since several can be edited before the
// dialog closes.
void TakeSnapshots() {
  for (const auto& object : Language().objects()) {
    if (HoldsLanguageMembers(*object)) object->SaveDataMembers();
  }
}

// Selects the objects by the same test as TakeSnapshots, so that each saved copy is ended. With
// false the changes stay.
void EndSnapshots(bool restore) {
  for (const auto& object : Language().objects()) {
    if (HoldsLanguageMembers(*object)) object->RestoreDataMembers(restore);
  }
}

// All of them: colours may have been changed in several.
void ApplyLanguages() {
  // The rebuild comes first, so that the windows are updated with the new syntaxes.
  Language().RebuildSyntaxes();
  MainWindow().ApplyTextOptions();
}

}  // namespace

CSyntaxDialog::CSyntaxDialog(CWindow* owner) : CAppDialog(owner, IDD_SYNTAX) {}

bool CSyntaxDialog::OnInitDialog() {
  // A longer text could not be written back.
  SendItemMessage(IDC_SYNTAX_DATA, EM_LIMITTEXT, kMaxLiteralLength);
  const CItemList languages = ListBox(IDC_SYNTAX_LANGUAGES);
  for (const CSyntax* syntax : Language().syntaxes().All()) languages.Add(syntax->name());
  languages.Select(0);
  ShowLanguage();
  CheckButton(IsSecondColorSet() ? IDC_SYNTAX_COLOR_SET_2 : IDC_SYNTAX_COLOR_SET_1);
  // Nothing has been changed up to here, so the copies hold the values from before the dialog.
  TakeSnapshots();
  return true;
}

bool CSyntaxDialog::OnCommandId(int id) {
  switch (id) {
    case IDC_SYNTAX_COLOR:
    case IDC_SYNTAX_CHANGE_COLOR:
      if (const auto color = ChooseColor(this, ElementColor())) StoreColor(static_cast<int>(*color));
      return true;
    case IDC_SYNTAX_TEXT_COLOR:
      // Stores the marker and not the present text colour, so the element follows that setting
      // when it changes later.
      StoreColor(kViewColor);
      return true;
    case IDC_SYNTAX_COLOR_SET_1:
    case IDC_SYNTAX_COLOR_SET_2:
      SwitchColorSet(IsButtonChecked(IDC_SYNTAX_COLOR_SET_2));
      return true;
    case IDC_SYNTAX_APPLY:
      StoreData();
      ApplyLanguages();
      return true;
    case IDOK:
    case IDCANCEL:
      if (id == IDOK) StoreData();
      // The order matters: the text is stored while the members are still being edited, then the
      // changes are kept or taken back, and only then are the syntaxes rebuilt. Cancel needs the
      // rebuild too, as Apply may have shown values that are now undone.
      EndSnapshots(id == IDCANCEL);
      ApplyLanguages();
      return EndDialog(id);
    default:
      return false;
  }
}

bool CSyntaxDialog::OnNotifyCode(int code, int id, HWND /*control*/) {
  if (code != LBN_SELCHANGE) return false;
  // ShowLanguage ends by showing the element as well.
  if (id == IDC_SYNTAX_LANGUAGES) ShowLanguage();
  if (id == IDC_SYNTAX_ELEMENTS) ShowElement();
  return true;
}

void CSyntaxDialog::OnDrawItem(CDrawItem& item) { DrawColorButton(item, ElementColor()); }

// Looks the syntax up by name at each call, so that no pointer has to outlive a rebuild.
const CSyntax* CSyntaxDialog::SelectedLanguage() const {
  const std::optional<CString> name = ListBox(IDC_SYNTAX_LANGUAGES).SelectedText();
  if (!name) return nullptr;
  const CSyntax* syntax = Language().syntaxes().FindSyntax(*name, SyntaxKey::Name);
  // The list was filled from these same syntaxes, so a listed name has to be found.
  Assert(syntax != nullptr, kModule);
  return syntax;
}

// An element is listed by the name of its data member, such as "Word2"; its colour is then "WordColor2".
std::optional<CSyntaxDialog::Element> CSyntaxDialog::SelectedElement() const {
  const CSyntax* syntax = SelectedLanguage();
  const std::optional<CString> name = ListBox(IDC_SYNTAX_ELEMENTS).SelectedText();
  if (!syntax || !name) return std::nullopt;
  // Splits at the first digit: "Word2" gives "Word" and "2", and from these come "WordColor2" and,
  // for the second set, "WordColor_2".
  const std::string_view stem(name->begin(), std::ranges::find_if(*name, IsDigit));
  const std::string_view number = name->view().substr(stem.size());
  const CString second_color = CString(stem) + "Color_" + number;
  // When the object lacks a member for the second set, both sets share the first one, for showing
  // and for storing.
  const bool use_second = IsSecondColorSet() && syntax->object().FindDataMember(second_color);
  return Element{syntax->object(), *name, use_second ? second_color : CString(stem) + "Color" + number};
}

COLORREF CSyntaxDialog::ElementColor() const {
  const std::optional<Element> element = SelectedElement();
  const CValue color = element ? GetMember(element->object, element->color_member) : CValue();
  // No element, a value that is not a number and the marker for the text colour all end in the
  // text colour of the current set.
  if (!color.is_number() || color.number() == kViewColor) return ColorSetting("Text", SelectColorSetName("TextColor"));
  return static_cast<COLORREF>(TruncateToInt(color.number()));
}

void CSyntaxDialog::ShowLanguage() {
  const CSyntax* syntax = SelectedLanguage();
  const CItemList extensions = ListBox(IDC_SYNTAX_EXTENSIONS);
  const CItemList elements = ListBox(IDC_SYNTAX_ELEMENTS);
  extensions.Clear();
  elements.Clear();
  if (syntax) {
    SetItemText(IDC_SYNTAX_OPTIONS, syntax->options());
    for (const CString& extension : syntax->extensions()) extensions.Add(extension);
    // The names have to match the data members, which count from 1: two word lists and one block
    // give Word1, Word2 and Block1.
    const std::pair<const char*, int> kinds[] = {{"Word", syntax->word_list_count()},
                                                 {"Block", static_cast<int>(syntax->blocks().size())},
                                                 {"Symbol", syntax->symbol_list_count()}};
    for (const auto& [stem, count] : kinds) {
      for (int number = 1; number <= count; ++number) elements.Add(CString::Format("%s%d", stem, number));
    }
  }
  elements.Select(0);
  // Needed for an empty list too, where it clears the text and disables the controls.
  ShowElement();
}

void CSyntaxDialog::ShowElement() {
  const std::optional<Element> element = SelectedElement();
  SetItemText(IDC_SYNTAX_DATA, element ? GetMember(element->object, element->data_member).text() : CString());
  for (const int id : {IDC_SYNTAX_DATA, IDC_SYNTAX_COLOR, IDC_SYNTAX_CHANGE_COLOR, IDC_SYNTAX_TEXT_COLOR}) {
    EnableItem(id, element.has_value());
  }
  // The button paints the colour of the selected element, so a new selection leaves it out of date
  // until it is drawn again.
  RedrawItem(IDC_SYNTAX_COLOR);
}

void CSyntaxDialog::StoreData() {
  if (const auto element = SelectedElement()) {
    SetMember(element->object, element->data_member, GetItemText(IDC_SYNTAX_DATA));
  }
}

void CSyntaxDialog::StoreColor(int color) {
  if (const auto element = SelectedElement()) SetMember(element->object, element->color_member, color);
  RedrawItem(IDC_SYNTAX_COLOR);
}

// Cancel takes back neither the switch nor what was changed before it.
void CSyntaxDialog::SwitchColorSet(bool second) {
  // Without this, a click on the set already in use would end the snapshots and make the earlier
  // changes final.
  if (second == IsSecondColorSet()) return;
  // Saves the typed text first, as ShowElement below fills the field from the stored member.
  StoreData();
  EndSnapshots(false);
  Language().SetValue("Text", "ColorSet", second);
  ApplyLanguages();
  ShowElement();
  // From here on Cancel goes back to this moment: a colour changed before the switch stays, one
  // changed after it is undone.
  TakeSnapshots();
}
