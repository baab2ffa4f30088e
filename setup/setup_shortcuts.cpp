// The program group, and the shortcut on the desktop.
#include "krel/core/file_name.h"
#include "krel/system/registry.h"
#include "krel/system/res_string.h"
#include "krel/system/shell_link.h"
#include "resources/setup/setup_ids.h"
#include "setup/progman_client.h"
#include "setup/setup_application.h"

namespace {

// Creates and deletes the installer's program group and desktop shortcut. Both directions use the
// same group name and the same DesktopShortcutPath, so what is deleted is what was created.
constexpr char kGroup[] = "Quillvane";
constexpr char kShellFoldersKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// Nothing when there is no desktop.
std::optional<CString> DesktopShortcutPath() {
  const auto desktop = QueryRegistryString(OpenRegistryKey(RegistryRoot::CurrentUser, kShellFoldersKey), "Desktop");
  if (!desktop || desktop->empty()) return std::nullopt;
  return WithTrailingBackslash(*desktop) + "Quillvane.lnk";
}

}  // namespace

void CSetupApplication::CreateProgramGroup() const {
  const CProgmanClient manager;
  // A group left by an earlier installation goes first, so its old items do not mix with the new
  // ones.
  if (manager.GroupExists(kGroup)) manager.DeleteGroup(kGroup);
  manager.CreateGroup(kGroup);
  // AddItem is not told a group, so creating and showing this one has to come before the items.
  manager.ShowGroup(kGroup, SW_SHOW);

  const std::pair<CString, const char*> items[] = {{"Setup", kSetupProgram},
                                                   {"Quillvane", kEditorProgram},
                                                   {CResString(IDS_SETUP_SAMPLE_ITEM), "sample.qv"},
                                                   {CResString(IDS_SETUP_HELP_ITEM), "contents.hlp"},
                                                   {CResString(IDS_SETUP_SCRIPT_HELP_ITEM), "basic.hlp"}};
  // Quoted in every case, as the installation folder may contain blanks.
  for (const auto& [name, file] : items) manager.AddItem(name, '"' + InstalledPath(file) + '"');
}

bool CSetupApplication::CreateDesktopShortcut() {
  const std::optional<CString> shortcut = DesktopShortcutPath();
  // A missing desktop counts as success, and the test for it also guards the dereference. Only a
  // link that could not be created is noted as a failure.
  if (!shortcut || CShellLink().Create(InstalledPath(kEditorProgram), *shortcut, "rien")) return true;
  NoteFailure(*shortcut);
  return false;
}

void CSetupApplication::DeleteShortcuts() {
  CProgmanClient().DeleteGroup(kGroup);
  if (const auto shortcut = DesktopShortcutPath()) DeleteFile(*shortcut);
}
