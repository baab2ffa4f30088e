/*
 * Shows a page's name, file, kind, shortcut and language, and writes them back on OK. The controls
 * hold the user's choices until Store has passed its checks; it then changes the page in steps
 * whose order matters. first_flags_ and first_language_ keep what was shown at the start, so that
 * an untouched control can be told from a choice. A page that becomes a macro may leave a call in
 * its place, which left_call() hands to the caller.
 */
#include "shell/dialogs/outline/page_properties_dialog.h"

#include <utility>

#include "document/files/bindings.h"
#include "document/files/paths.h"
#include "document/macros/call_losses.h"
#include "document/macros/macro_names.h"
#include "document/outline_change.h"
#include "krel/core/assertion.h"
#include "krel/system/res_string.h"
#include "resources/editor/dialogs/page_properties_ids.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/help_topic.h"
#include "shell/dialogs/message_box.h"
#include "shell/dialogs/outline/new_macro_dialog.h"
#include "shell/files/app_file_dialog.h"
#include "shell/objects/function_index.h"

namespace {

constexpr char kModule[] = "dialog";

// Unlike kLanguageByExtension, it does not follow the language that an ancestor has chosen.
constexpr int kLanguageOfFile = 1;
// Stands for a language number that the list has no entry for; StoreLanguage takes it as no
// choice.
constexpr int kUnknownLanguage = 255;

// ShowKind and ChosenKind both walk this table. The button for an object's top-level page is not
// in it, as that is no kind to choose.
constexpr std::pair<int, PageKind> kKindButtons[] = {
    {IDC_PAGE_TEXT, PageKind::Text},
    {IDC_PAGE_MACRO, PageKind::Macro},
    {IDC_PAGE_CONSTRUCTOR, PageKind::Constructor},
    {IDC_PAGE_DESTRUCTOR, PageKind::Destructor},
    {IDC_PAGE_FUNCTION, PageKind::Function},
};

bool IsInObjectFile(const CPage& page) { return page.document().header().object_document; }

// Such a page only groups them, and can be nothing but text.
bool HoldsMethods(const CPage& page) {
  if (!IsInObjectFile(page)) return false;
  const CRoot& root = page.root();
  // The subtree without the page itself: for a page at 3 whose subtree ends at 6, pages 4 and 5
  // are looked at.
  for (int i = page.IndexInRoot() + 1; i < root.SubtreeEnd(page.IndexInRoot()); ++i) {
    if (root.page(i).kind() != PageKind::Text) return true;
  }
  return false;
}

// Skips the page itself, so that a constructor page can remain one.
bool IsKindTaken(const CPage& page, PageKind kind) {
  const CRoot& root = page.root();
  for (int i = 0; i < root.page_count(); ++i) {
    if (i != page.IndexInRoot() && root.page(i).kind() == kind) return true;
  }
  return false;
}

// An object's top-level page and a macro that still has a caller cannot become text. Macros exist
// only outside object files, and methods only inside them. A root takes one constructor and one
// destructor, but any number of functions.
bool CanBecome(const CPage& page, PageKind kind) {
  if (kind == PageKind::Text) return !page.IsObjectTopLevelPage() && !(page.IsMacro() && page.handle().FirstCaller());
  if (page.IsFirstPage()) return false;
  if (kind == PageKind::Macro) return !IsInObjectFile(page);
  return IsInObjectFile(page) && !HoldsMethods(page) && (kind == PageKind::Function || !IsKindTaken(page, kind));
}

// The entry of the list that stands for the page's language.
int ListedLanguage(const CPage& page) {
  if (page.language != kLanguageByExtension) return page.language;
  const CSyntax* syntax = page.handle().SyntaxLanguage();
  if (!syntax) return kNoLanguage;
  // The page has no language of its own here. With a linked file it is listed as going by
  // extension; without one, under the language that it gets at present.
  return page.handle().HasLinkedFile() ? kLanguageOfFile : syntax->number();
}

}  // namespace

// The check comes first and may ask the user; when it refuses, the title stays as it was.
bool RenamePageAs(CPage& page, std::string_view name, PageKind kind) {
  return MayRename(page, name, kind) && page.Rename(name, RenameFile::No);
}

// For a page that holds methods the flags start at 0, whatever the page has stored.
CPagePropertiesDialog::CPagePropertiesDialog(CWindow* owner, CPage& page)
    : CAppDialog(owner, IDD_PAGE_PROPERTIES),
      page_(page),
      first_flags_(HoldsMethods(page) ? 0 : page.flags),
      first_language_(ListedLanguage(page)) {}

bool CPagePropertiesDialog::OnInitDialog() {
  SetEditText(IDC_PAGE_NAME, page_.title, kMaxTitleLength);
  SetEditText(IDC_PAGE_FILE, page_.linked_file, MAX_PATH);
  CheckButton(IDC_PAGE_DISABLED, first_flags_ & kPageDisabled);
  // Pages of an object file get neither a file of their own nor the disabled mark.
  for (const int id : {IDC_PAGE_FILE, IDC_PAGE_BROWSE, IDC_PAGE_DISABLED}) EnableItem(id, !IsInObjectFile(page_));
  shortcut_.Attach(GetItem(IDC_PAGE_SHORTCUT), page_.shortcut);
  EnableItem(IDC_PAGE_SHORTCUT, !page_.IsObjectTopLevelPage());
  ShowKind();
  ShowLanguages();
  SelectEditText(IDC_PAGE_NAME);
  return false;
}

void CPagePropertiesDialog::ShowKind() {
  const bool is_object = page_.IsObjectTopLevelPage();
  EnableItem(IDC_PAGE_OBJECT, is_object);
  CheckButton(IDC_PAGE_OBJECT, is_object);
  for (const auto& [id, kind] : kKindButtons) {
    EnableItem(id, CanBecome(page_, kind));
    // For an object's top-level page no kind button is checked, and ChosenKind falls back on
    // first_flags_.
    CheckButton(id, !is_object && kind == static_cast<PageKind>(first_flags_ & kPageKindMask));
  }
}

void CPagePropertiesDialog::ShowLanguages() {
  const CItemList list = ComboBox(IDC_PAGE_LANGUAGE);
  list.Add(CResString(IDS_LANGUAGE_BY_EXTENSION), kLanguageOfFile);
  list.Add(CResString(IDS_LANGUAGE_NONE), kNoLanguage);
  for (const CSyntax* syntax : Language().syntaxes().All()) {
    // Numbers up to kNoLanguage are left out, as the entry for no language is already there.
    if (syntax->number() > kNoLanguage) list.Add(syntax->name(), syntax->number());
  }
  const std::optional<int> entry = list.FindData(first_language_);
  // A page whose language number matches no entry gets an extra one, so that OK keeps the number
  // instead of replacing it.
  list.Select(entry ? *entry : list.Add(CResString(IDS_LANGUAGE_UNKNOWN), kUnknownLanguage));
}

bool CPagePropertiesDialog::OnCommandId(int id) {
  switch (id) {
    case IDOK:
      // A refusal by Store gives true, which counts as handled and leaves the dialog open.
      return !Store() || EndDialog(IDOK);
    case IDC_PAGE_BROWSE:
      BrowseForFile();
      return true;
    case IDC_PAGE_CLEAR_SHORTCUT:
      // Clears only the control; the page keeps its shortcut until OK.
      shortcut_.SetShortcut(0);
      return true;
    case IDC_PAGE_KEYS_MAP:
      ShowKeysMap();
      return true;
    case IDHELP:
      return ShowHelp(HelpTopic::PageProperties);
    default:
      return CAppDialog::OnCommandId(id);
  }
}

void CPagePropertiesDialog::BrowseForFile() {
  const CString& folder = page_.document().folder();
  CAppFileDialog dialog(this, folder, Language().Text("File", "TextFileTypes"));
  if (dialog.Run()) SetItemText(IDC_PAGE_FILE, MakeRelativeFileName(dialog.GetFileName(), folder));
}

void CPagePropertiesDialog::ShowKeysMap() {
  // The function called below can change this page's shortcut directly. Only then is the control
  // updated, or Store would write the old keys back; otherwise keys the user has entered but not
  // stored remain.
  const uint32_t before = page_.shortcut;
  CallDialogFunction("Application", ApplicationFunction::Shortcuts, *this);
  // The map lists this page too.
  if (page_.shortcut != before) shortcut_.SetShortcut(page_.shortcut);
}

// The checks come before the first change, so a refusal leaves the page untouched. Renaming is the
// last of them because it also changes the title.
bool CPagePropertiesDialog::Store() {
  if (!shortcut_.IsFreeFor(*this, page_.shortcut) || !MayBind(page_, GetItemText(IDC_PAGE_FILE))) return false;
  // Asked before StoreFlags, after which the page would already be a macro and the answer would be
  // false.
  const bool leaves_call = LeavesCall();
  // A call takes its macro's text without the pages, and so would write other lines to the file.
  if (leaves_call && page_.HasSubPages()) {
    CMessageBox(this).Error(CResString(IDS_MACRO_PAGE_OF_PAGES));
    return false;
  }
  // The call gets a copy of the page's text: a page of 300 characters needs room for 301. Testing
  // it here keeps LeaveCall from failing when the page has already changed.
  if (leaves_call && (!page_.root().HasRoomForPages(1) || !page_.root().text().CheckRoomFor(page_.length() + 1))) {
    return false;
  }
  if (!RenamePageAs(page_, GetItemText(IDC_PAGE_NAME), ChosenKind())) return false;

  // exchange stores the new shortcut and returns the old one, so the page is marked as modified
  // only when the two differ.
  if (std::exchange(page_.shortcut, shortcut_.shortcut()) != shortcut_.shortcut()) page_.handle().SetModified(true);
  page_.Rebind(GetItemText(IDC_PAGE_FILE));
  StoreFlags();
  // Follows the renaming and StoreFlags, as the call takes the page's new title and copies from a
  // page that is a macro by now.
  if (leaves_call) LeaveCall();
  StoreLanguage();
  // The page's kind, file and language all have a say in how it and its relatives are coloured.
  MainWindow().ApplyTextOptions();
  return true;
}

PageKind CPagePropertiesDialog::ChosenKind() const {
  for (const auto& [id, kind] : kKindButtons) {
    if (IsButtonChecked(id)) return kind;
  }
  return static_cast<PageKind>(first_flags_ & kPageKindMask);
}

// The text of a page that becomes a macro leaves the file, or the macro, that it is written to, unless it goes to a
// file of its own or is left out of them all anyway.
bool CPagePropertiesDialog::LeavesCall() const {
  // A page that is a macro already stays one without a new call, and a page without a parent has
  // no place to leave one in.
  if (page_.IsMacro() || ChosenKind() != PageKind::Macro || !page_.parent()) return false;
  // Reads the controls rather than the page, since nothing has been stored yet.
  if (!GetItemText(IDC_PAGE_FILE).empty() || IsButtonChecked(IDC_PAGE_DISABLED)) return false;
  return IsWrittenOutside(*page_.parent());
}

// In front of the macro's marker, as a new macro of a selection leaves it.
void CPagePropertiesDialog::LeaveCall() {
  CRoot& root = page_.root();
  // The range has length 0, so the call takes no text from the parent; CopyMacroInto fills it
  // afterwards.
  const std::optional<int> call = root.CreateSubPage(page_.parent()->IndexInRoot(), {page_.marker(), 0}, page_.title);
  if (!Assert(call.has_value(), kModule)) return;
  left_call_ = &root.page(*call);
  left_call_->handle().CopyMacroInto(page_);
}

void CPagePropertiesDialog::StoreFlags() {
  constexpr int kStored = kPageKindMask | kPageExternal | kPageDisabled;
  // No control shows kPageExternal, so it is carried over from the flags at the start.
  const int flags = static_cast<int>(ChosenKind()) | (first_flags_ & kPageExternal) |
                    (IsButtonChecked(IDC_PAGE_DISABLED) ? kPageDisabled : 0);
  if (flags == (page_.flags & kStored)) return;

  const COutlineChange change(page_.root());
  // Has to be read before the flags change, for the comparison at the end.
  const bool was_in_parents_file = page_.IsPartOfRootFile();
  // Replaces only the bits in kStored; the page's other flags survive.
  page_.flags = static_cast<uint8_t>((page_.flags & ~kStored) | flags);
  page_.handle().SetModified(true);
  // When the page enters or leaves the root's file, the parent's text there changes too, though
  // the parent itself was not edited.
  if (page_.parent() && page_.IsPartOfRootFile() != was_in_parents_file) page_.parent()->handle().MarkModified();
}

void CPagePropertiesDialog::StoreLanguage() {
  const int language = ComboBox(IDC_PAGE_LANGUAGE).SelectedData().value_or(kUnknownLanguage);
  // An entry that merely showed what the page inherits must not become the page's own.
  if (language == first_language_ || language == kUnknownLanguage) return;
  // The page goes by extension already, so choosing that entry changes nothing.
  if (language == kLanguageOfFile && page_.language == kLanguageByExtension) return;

  const CRoot& root = page_.root();
  page_.language = static_cast<uint8_t>(language);
  page_.handle().SetModified(true);
  // Pages below drop any language of their own and are marked too, so that the new choice holds
  // for the whole subtree.
  for (int i = page_.IndexInRoot() + 1; i < root.SubtreeEnd(page_.IndexInRoot()); ++i) {
    root.page(i).language = kLanguageByExtension;
    root.page(i).handle().MarkModified();
  }
}
