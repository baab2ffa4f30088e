/*
 * Runs the installer from the first look at the machine to the closing message. LookAround fills
 * the surroundings that decide which flows are offered, the dialogs fill the options, and the
 * flows act on both. Installing and updating the registry share Register, which does the work
 * after the copying. What fails on the way is collected in failures_, and Register reports it at
 * the end.
 */
#include "setup/setup_application.h"

#include "krel/core/file_name.h"
#include "krel/core/file_system.h"
#include "krel/system/res_string.h"
#include "resources/setup/setup_ids.h"
#include "setup/progress_dialog.h"
#include "setup/setup_dialogs.h"

namespace {

using Step = CProgressDialog::Step;

constexpr char kMediumMark[] = "disk1";

bool EditorIsRunning() { return FindWindowA("Quillvane_MainWindowClass", nullptr) != nullptr; }

bool AskYes(const CWindow& owner, int question, UINT type) {
  return ShowBox(&owner, CResString(question), CResString(IDS_SETUP_CONFIRMATION), type) == IDYES;
}

}  // namespace

void CSetupApplication::RunSetup() {
  LookAround();
  const CString argument = arguments().empty() ? CString() : arguments().front();
  // On the command line this runs without a question, while the button in the main dialog asks
  // first.
  if (argument.EqualsNoCase("Uninstall")) return Uninstall(Confirm::No);

  // A result that matches none of the three ids, such as that of Cancel, starts no flow.
  const int choice = argument.EqualsNoCase("UpdateRegistry") ? IDC_SETUP_UPDATE_REGISTRY
                                                             : CSetupMainDialog(main_window(), surroundings_).DoModal();
  if (choice == IDC_SETUP_INSTALL) Install();
  if (choice == IDC_SETUP_UPDATE_REGISTRY) UpdateRegistry();
  if (choice == IDC_SETUP_UNINSTALL) Uninstall(Confirm::Yes);
}

void CSetupApplication::LookAround() {
  // GetDriveTypeA(nullptr) below judges the drive of the current folder, so the program's own
  // folder has to be current first.
  SetCurrentDirectory(module_folder());
  const bool has_drive = module_folder().view().find(':') == 1;
  const std::optional<CString> user = ReadInformation("User");
  // The mere presence of the entry counts as installed, even when the user name in it is empty.
  surroundings_ = {.from_medium = FileExists(module_folder() + kMediumMark),
                   .on_network = !has_drive || GetDriveTypeA(nullptr) == DRIVE_REMOTE,
                   .installed = user.has_value()};
  options_.user_name = user.value_or("");
}

bool CSetupApplication::Install() {
  WarnOfRunningEditor();
  if (!AskUserName() || CLicenseDialog(main_window()).DoModal() != IDOK) return false;
  const CResString note(surroundings_.installed ? IDS_SETUP_NOTE_UPGRADE : IDS_SETUP_NOTE_INSTALL);
  // The folder comes first, because the list of files to check depends on whether the chosen
  // folder already holds a site file.
  if (!ChooseFolder(note) || !CheckSourceFiles()) return false;
  // This is read before Register calls RemoveRegistry. An upgrade keeps the settings and skips the
  // question about object files, so options_.object_files stays empty.
  const bool upgrade = HasCurrentVersion();
  if (!upgrade && !ChooseObjectFiles()) return false;

  main_window()->Update();
  CProgressDialog progress(main_window());
  progress.MarkStep(Step::Files);
  CopyFiles(progress);
  return Register(progress, upgrade ? Settings::Keep : Settings::Remove);
}

bool CSetupApplication::UpdateRegistry() {
  // Both No and Cancel stop here, since AskYes accepts nothing but IDYES.
  if (surroundings_.installed && !AskYes(*main_window(), IDS_SETUP_ASK_RESET, MB_ICONWARNING | MB_YESNOCANCEL)) {
    return false;
  }
  // The folder dialog stores its own desktop switch in the options, so the switch can be cleared
  // only after this line.
  if (!AskUserName() || !ChooseFolder(CResString(IDS_SETUP_NOTE_REGISTRY)) || !ChooseObjectFiles()) return false;
  // Only an installation makes one.
  options_.desktop_icon = false;

  main_window()->Update();
  CProgressDialog progress(main_window());
  return Register(progress, Settings::Remove);
}

void CSetupApplication::Uninstall(Confirm confirm) {
  WarnOfRunningEditor();
  // A client of a shared installation must not remove what other machines use, so it leaves even
  // before the question.
  if (surroundings_.IsClient()) return;
  if (confirm == Confirm::Yes && !AskYes(*main_window(), IDS_SETUP_ASK_UNINSTALL, MB_ICONQUESTION | MB_YESNO)) return;

  // The folder is known from the registry alone, so it has to be read before RemoveRegistry runs.
  options_.install_folder = WithTrailingBackslash(ReadInformation("Installation_directory").value_or(""));
  DeleteShortcuts();
  RemoveRegistry(Settings::Remove);
  // With an empty folder InstalledPath would give bare names, which Windows looks up in the
  // current folder.
  if (!options_.install_folder.empty()) DeleteFiles();
}

void CSetupApplication::WarnOfRunningEditor() const {
  // This is a warning and no barrier: the flow goes on after the box is closed.
  if (!EditorIsRunning()) return;
  ShowBox(main_window(), CResString(IDS_SETUP_QUIT_EDITOR), CResString(IDS_SETUP_ERROR), MB_OK);
}

bool CSetupApplication::AskUserName() { return CUserDialog(main_window(), options_.user_name).DoModal() == IDOK; }

bool CSetupApplication::ChooseObjectFiles() {
  return CObjectFilesDialog(main_window(), options_.object_files).DoModal() == IDOK;
}

// A copy that runs from an installation proposes its own folder. From the medium, the folder of
// the last installation wins, and otherwise one on the drive of Windows: C:\Windows leads to
// C:\Program Files\Quillvane.
CString CSetupApplication::ProposedFolder() const {
  if (!surroundings_.from_medium) return module_folder();
  if (CString last = ReadInformation("Installation_directory").value_or(""); !last.empty()) return last;
  const CString windows = GetWindowsDirectory();
  return CString(windows.view().substr(0, RootLength(windows))) + "Program Files\\Quillvane";
}

// Asks until the folder exists or can be made.
bool CSetupApplication::ChooseFolder(const CString& note) {
  for (;;) {
    CString typed = ProposedFolder();
    if (CFolderDialog(main_window(), typed, options_, note).DoModal() != IDOK) return false;
    if (Clip(typed).empty()) continue;
    // A relative name is completed from the current folder, which LookAround set: Tools typed
    // while the program runs from D:\Setup becomes D:\Setup\Tools\.
    options_.install_folder = WithTrailingBackslash(GetFullPathName(Clip(typed)));
    if (EnsureFolder(options_.install_folder)) return SetCurrentDirectory(options_.install_folder);
  }
}

// The steps that follow the copying, and the last word on them all.
bool CSetupApplication::Register(CProgressDialog& progress, Settings settings) {
  // Up to here failures_ holds nothing but failures of the copying. When only the registry is
  // updated it is empty, and the step shows as done.
  progress.MarkDone(Step::Files, failures_.empty());

  progress.MarkStep(Step::Registry);
  RemoveRegistry(settings);
  const bool registered = WriteRegistry();
  if (!registered) ShowRegistryError("the editor's entries in the registry");
  const bool types_registered = RegisterFileTypes();
  if (!types_registered) ShowRegistryError("the file types in the registry");
  progress.MarkDone(Step::Registry, registered && types_registered);

  progress.MarkStep(Step::Group);
  if (options_.create_icons) CreateProgramGroup();
  // An icon that nobody asked for counts as a success.
  const bool on_desktop = !options_.desktop_icon || CreateDesktopShortcut();
  progress.MarkDone(Step::Group, on_desktop);

  // Each entry begins with a line break, so the list can be put into the message as it is.
  if (!failures_.empty()) {
    ShowBox(&progress, CResString(IDS_SETUP_INCOMPLETE).Substitute(failures_), CResString(IDS_SETUP_ERROR),
            MB_ICONHAND);
    return false;
  }
  ShowBox(&progress, CResString(IDS_SETUP_INSTALLED), CResString(IDS_SETUP_NOTE), MB_ICONWARNING);
  return true;
}

void CSetupApplication::ShowRegistryError(std::string_view what) {
  ShowBox(nullptr, CResString(IDS_SETUP_REGISTRY_ERROR), CResString(IDS_SETUP_ERROR), MB_OK);
  NoteFailure(what);
}
