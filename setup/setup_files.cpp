// The files of the editor: on the medium, and in the installation folder.
#include <algorithm>

#include "krel/core/file_replacement.h"
#include "krel/core/file_system.h"
#include "krel/system/compressed_file.h"
#include "krel/system/res_string.h"
#include "krel/win32_files.h"
#include "resources/setup/setup_ids.h"
#include "setup/progress_dialog.h"
#include "setup/setup_application.h"
#include "setup/setup_dialogs.h"

namespace {

constexpr char kReadMe[] = "readme.txt";
constexpr char kSiteFile[] = "net.qvo";
constexpr char kBackupFolder[] = "backup\\";

constexpr const char* kFiles[] = {
    kSetupProgram, kReadMe,      kEditorProgram, "base.qvo",  "std.qvo",  kSiteFile,      "sample.qv", "smpconf.qvo",
    "cpp.qvo",     "pascal.qvo", "dbase.qvo",    "java.qvo",  "perl.qvo", "os.qvo",       "rc.qvo",    "ada.qvo",
    "asm386.qvo",  "basic.qvo",  "modula2.qvo",  "occam.qvo", "mat.qvo",  "contents.hlp", "basic.hlp", "readme.qv"};
constexpr const char* kFilesOfOlderVersions[] = {"html.qvo", "user.qvo", "qvw.exe", "qvw32.exe", "sample2.qv"};

// A running program cannot be deleted, but it can be moved out of the way until the next start of Windows.
void DeleteRunningProgram(const CString& path) {
  const CString temporary_folder = QueryPathText([](char* text, DWORD size) { return GetTempPathA(size, text); });
  CString place = temporary_folder + CString::Format("qvsetup%lu.tmp", GetTickCount());
  if (!MoveFileExA(path.c_str(), place.c_str(), 0)) place = path;
  MoveFileExA(place.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}

}  // namespace

// A site's own objects are never replaced.
std::vector<CString> CSetupApplication::BuildFileList() const {
  std::vector<CString> names(std::begin(kFiles), std::end(kFiles));
  if (FileExists(InstalledPath(kSiteFile))) std::erase(names, kSiteFile);
  return names;
}

CString CSetupApplication::SourcePath(std::string_view name) const {
  return module_folder() + (name == kSetupProgram || name == kReadMe ? CString(name) : CompressedName(name));
}

bool CSetupApplication::CheckSourceFiles() const {
  const std::vector<CString> names = BuildFileList();
  const auto missing =
      std::ranges::find_if(names, [this](const CString& name) { return !FileExists(SourcePath(name)); });
  if (missing == names.end()) return true;
  ShowBox(main_window(), CResString(IDS_SETUP_FILE_MISSING).Substitute(SourcePath(*missing)),
          CResString(IDS_SETUP_ERROR), MB_OK);
  return false;
}

void CSetupApplication::CopyFiles(CProgressDialog& progress) {
  if (options_.backup_files) EnsureFolder(InstalledPath(kBackupFolder));
  if (!HasCurrentVersion()) {
    for (const char* name : kFilesOfOlderVersions) {
      if (BackUp(name)) DeleteFile(InstalledPath(name));
    }
  }
  for (const CString& name : BuildFileList()) {
    const CString source = SourcePath(name);
    const CString target = InstalledPath(name);
    progress.SetFileName(source);
    if (IsSameFile(source, target) || !BackUp(name)) continue;
    // Unlike the plain copy, this one replaces the target only when it is complete. It takes any file.
    if (!CopyFile(source, target, CopyMode::Expand)) NoteFailure(target);
  }
}

// Whether the installed file may now be replaced.
bool CSetupApplication::BackUp(std::string_view name) {
  if (!options_.backup_files || !FileExists(InstalledPath(name))) return true;
  const CString copy = InstalledPath(kBackupFolder) + name;
  const std::optional<CString> contents = ReadWholeFile(InstalledPath(name));
  if (contents && WriteWholeFile(copy, *contents)) return true;
  NoteFailure(copy);
  return false;
}

// The folder may hold the user's own files too, so it goes only when it is empty.
void CSetupApplication::DeleteFiles() const {
  SetCurrentDirectory(GetWindowsDirectory());
  for (const char* name : kFiles) {
    const CString path = InstalledPath(name);
    if (!DeleteFile(path) && IsSameFile(path, module_file())) DeleteRunningProgram(path);
  }
  RemoveDirectory(InstalledPath(kBackupFolder));
  RemoveDirectory(options_.install_folder);
}
