/*
 * Implements the questions on one pattern: the base class centers the dialog and calls Fill when
 * it opens, then calls Store when IDOK arrives. The derived classes write their answers through
 * references to the caller's variables, so a cancelled dialog leaves those unchanged. The main
 * dialog stores nothing and answers with the id of the pressed button.
 */
#include "setup/setup_dialogs.h"

#include "krel/system/res_string.h"
#include "krel/windows/system.h"
#include "resources/setup/setup_ids.h"

namespace {

constexpr int kMaxTypedLength = 999;
constexpr COLORREF kHeadingColor = RGB(128, 64, 0);
constexpr COLORREF kColumnColor = RGB(0, 0, 128);

// Empty when the program has no such resource.
std::string_view TextResource(const char* name) {
  HRSRC resource = FindResourceA(CSystem::instance(), name, RT_RCDATA);
  if (!resource) return {};
  const void* bytes = LockResource(LoadResource(CSystem::instance(), resource));
  // The bytes belong to the loaded module and need no freeing. They carry no promise of a
  // terminator, so the length comes from the resource's size.
  return {static_cast<const char*>(bytes), SizeofResource(CSystem::instance(), resource)};
}

}  // namespace

int ShowBox(const CWindow* owner, std::string_view text, std::string_view caption, UINT type) {
  return MessageBoxA(HandleOf(owner), CString(text).c_str(), CString(caption).c_str(), type | MB_SETFOREGROUND);
}

bool CSetupDialog::OnInitDialog() {
  CenterOnScreen();
  Fill();
  // False tells Windows to leave the focus where Fill put it.
  return false;
}

bool CSetupDialog::OnCommandId(int id) {
  // Store reads the controls, so it has to run before the base class ends the dialog.
  if (id == IDOK) Store();
  return CDialog::OnCommandId(id);
}

CString CSetupDialog::TypedText() const { return GetItemText(IDC_SETUP_TEXT).view().substr(0, kMaxTypedLength); }

void CSetupMainDialog::Fill() {
  // The names bind by position, and all three fields are bool, so a new order in Surroundings
  // would compile and silently swap their meanings.
  const auto [from_medium, on_network, installed] = surroundings_;
  SetText(CResString(IDS_SETUP_TITLE));
  CheckButton(IDC_SETUP_PLATFORM_32);
  SetItemText(IDC_SETUP_INSTALL, CResString(installed ? IDS_SETUP_UPGRADE : IDS_SETUP_INSTALL));
  // Installing needs the medium, and the other two flows need an installed copy. A copy run from a
  // network installation that is registered can uninstall but not update the registry.
  EnableItem(IDC_SETUP_INSTALL, from_medium);
  DisableItem(IDC_SETUP_INSTALL_CLIENT);
  EnableItem(IDC_SETUP_UNINSTALL, !from_medium && installed);
  EnableItem(IDC_SETUP_UPDATE_REGISTRY, !from_medium && !on_network);
  // Posted, so that the focus moves after the dialog has finished opening. TRUE says that the
  // first argument is a window handle.
  PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetItem(from_medium ? IDC_SETUP_INSTALL : IDCANCEL)), TRUE);
}

bool CSetupMainDialog::OnCommandId(int id) {
  // The ids of the flow buttons must stay within this range, and the pressed one reaches RunSetup
  // as the result of DoModal.
  if (id >= IDC_SETUP_INSTALL && id <= IDC_SETUP_UPDATE_REGISTRY) return EndDialog(id);
  // There is no such button, but Enter sends it when none has the focus.
  return id == IDOK || CSetupDialog::OnCommandId(id);
}

void CUserDialog::Fill() {
  SetItemText(IDC_SETUP_TEXT, name_);
  SelectEditText(IDC_SETUP_TEXT);
}

void CLicenseDialog::Fill() {
  SetItemText(IDC_SETUP_TEXT, TextResource("LICENSE_DATA"));
  FocusItem(IDOK);
}

void CFolderDialog::Fill() {
  // The switches start checked whatever the options hold; backup_files, for one, is false until
  // Store runs.
  for (const int id : {IDC_SETUP_CREATE_ICONS, IDC_SETUP_BACKUP, IDC_SETUP_DESKTOP_ICON}) CheckButton(id);
  SetItemText(IDC_SETUP_NOTE, note_);
  SetItemText(IDC_SETUP_TEXT, folder_);
  SelectEditText(IDC_SETUP_TEXT);
}

void CFolderDialog::Store() {
  folder_ = TypedText();
  options_.create_icons = IsButtonChecked(IDC_SETUP_CREATE_ICONS);
  options_.backup_files = IsButtonChecked(IDC_SETUP_BACKUP);
  options_.desktop_icon = IsButtonChecked(IDC_SETUP_DESKTOP_ICON);
}

void CObjectFilesDialog::Fill() {
  SetControlColors(IDC_SETUP_HEADING, kHeadingColor);
  for (const int id : {IDC_SETUP_ESSENTIAL_COLUMN, IDC_SETUP_OPTIONAL_COLUMN, IDC_SETUP_DESCRIPTION_COLUMN}) {
    SetControlColors(id, kColumnColor);
  }
  // These two are checked for show: Store goes through the optional range alone, so they never
  // enter files_.
  CheckButton(IDC_SETUP_BASE_FILE);
  CheckButton(IDC_SETUP_STD_FILE);
  for (int id = IDC_SETUP_FIRST_OPTIONAL; id <= IDC_SETUP_LAST_OPTIONAL; ++id) CheckButton(id);
  FocusItem(IDOK);
}

void CObjectFilesDialog::Store() {
  files_.clear();
  for (int id = IDC_SETUP_FIRST_OPTIONAL; id <= IDC_SETUP_LAST_OPTIONAL; ++id) {
    // The control's own text becomes the entry, so a changed label in the resource changes what is
    // stored.
    if (IsButtonChecked(id)) files_.push_back(GetItemText(id));
  }
}
