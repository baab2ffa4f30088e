// The editor's entries in the registry: its own key, its file types and its line in the list of installed programs.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <initializer_list>

#include "krel/core/file_name.h"
#include "krel/system/registry.h"
#include "krel/system/res_string.h"
#include "resources/setup/setup_ids.h"
#include "setup/setup_application.h"

namespace {

// Records the installation in the registry, reads it back and removes it. WriteRegistry stores the
// facts of the installation, the list of object files and the uninstall entry, while
// RegisterFileTypes ties the extensions to the editor; both write through WriteKey.
// HasCurrentVersion judges the version text that WriteRegistry stored, which it gets through
// ReadInformation. RemoveRegistry deletes by the same key constants, so a changed path takes
// effect for writing and removal alike.
constexpr char kProductKey[] = "Software\\Varnhol\\Quillvane";
constexpr char kInformationsKey[] = "Software\\Varnhol\\Quillvane\\Informations";
// Has to stay below kProductKey but outside kInformationsKey: RemoveRegistry relies on that to
// spare the list for Settings::Keep and to delete it otherwise.
constexpr char kObjectsKey[] = "Software\\Varnhol\\Quillvane\\Configuration\\Objects";
constexpr char kUninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quillvane";
constexpr char kFileType[] = "Quillvane";
constexpr const char* kExtensions[] = {".QV", ".QVO"};

constexpr char kLegalNotice[] = "Quillvane is copyright of its authors, and comes without any warranty.";
// Has to begin with kVersionPrefix and go on with a number not below kFirstCurrentVersion, or
// HasCurrentVersion would reject what WriteRegistry wrote.
constexpr char kVersion[] = "Version 1.00";
constexpr std::string_view kVersionPrefix = "Version ";
// The settings of an earlier one are of no use.
constexpr float kFirstCurrentVersion = 0.99F;

struct Entry {
  std::string_view name;
  CString text;
};

// Stops at the first value that cannot be set. The values before it stay written; nothing is
// rolled back.
bool WriteKey(RegistryRoot root, std::string_view path, std::initializer_list<Entry> entries) {
  const CRegistryKey key = CreateRegistryKey(root, path);
  return std::ranges::all_of(entries, [&key](const Entry& entry) {
    return static_cast<bool>(SetRegistryString(key, entry.name, entry.text));
  });
}

bool WriteClass(std::string_view path, const CString& text) {
  return WriteKey(RegistryRoot::ClassesRoot, path, {{"", text}});
}

// Without the quotes, "C:\Program.exe" would be run in place of "C:\Program Files\...".
CString AsCommand(const CString& program) {
  return program.view().find(' ') == std::string_view::npos ? program : '"' + program + '"';
}

}  // namespace

// No result means that the key cannot be opened. A key that opens but lacks the value still gives
// a text, so a caller can tell the two cases apart.
std::optional<CString> CSetupApplication::ReadInformation(std::string_view name) {
  const CRegistryKey key = OpenRegistryKey(RegistryRoot::CurrentUser, kInformationsKey);
  if (!key.is_open()) return std::nullopt;
  return QueryRegistryString(key, name).value_or("");
}

bool CSetupApplication::HasCurrentVersion() {
  const CString version = ReadInformation("Version").value_or("");
  // The number is read from behind the prefix: "Version 1.00" gives 1.0 and passes, "Version 0.98"
  // fails, and a tail without a number counts as 0 and fails too.
  return version.view().starts_with(kVersionPrefix) &&
         std::strtof(version.c_str() + kVersionPrefix.size(), nullptr) >= kFirstCurrentVersion;
}

bool CSetupApplication::WriteRegistry() const {
  const std::time_t now = std::time(nullptr);
  // The steps are chained with &&, so the first failure skips all later ones, and the uninstall
  // entry is written only when everything before it succeeded.
  return WriteKey(RegistryRoot::CurrentUser, kInformationsKey,
                  {{"Legal", kLegalNotice},
                   {"Version", kVersion},
                   {"Installation date", std::ctime(&now)},
                   {"Installation_directory", options_.install_folder},
                   {"User", options_.user_name}}) &&
         (!surroundings_.IsClient() ||
          WriteKey(RegistryRoot::CurrentUser, kInformationsKey, {{"Client directory", ""}})) &&
         WriteObjectList() &&
         WriteKey(RegistryRoot::LocalMachine, kUninstallKey,
                  {{"DisplayName", "Quillvane"}, {"UninstallString", AsCommand(InstalledPath(kSetupProgram))}});
}

// A list that exists is the user's.
bool CSetupApplication::WriteObjectList() const {
  if (OpenRegistryKey(RegistryRoot::CurrentUser, kObjectsKey).is_open()) return true;
  std::vector<CString> names = {"base.qvo", "std.qvo", "net.qvo"};
  names.insert(names.end(), options_.object_files.begin(), options_.object_files.end());
  // The numbers become the value names: the three standard files get 1 to 3, and the first of
  // options_.object_files gets 4.
  int number = 0;
  return std::ranges::all_of(names, [&](const CString& name) {
    return WriteKey(RegistryRoot::CurrentUser, kObjectsKey, {{std::to_string(++number), InstalledPath(name)}});
  });
}

bool CSetupApplication::RegisterFileTypes() const {
  // The short form has no blanks as a rule, so AsCommand can leave it bare. Without one, the full
  // path is used, and quoted if it needs it.
  const CString short_folder = GetShortPathName(options_.install_folder);
  const CString editor =
      short_folder.empty() ? InstalledPath(kEditorProgram) : WithTrailingBackslash(short_folder) + kEditorProgram;
  const auto write_extension = [](const CString& extension) {
    return WriteClass(extension, kFileType) &&
           WriteKey(RegistryRoot::ClassesRoot, extension + "\\ShellNew", {{"NullFile", ""}});
  };
  // Outside quotes, the dash in "Notes - Copy.qv" would be taken for an option.
  const CString open_command = AsCommand(editor) + " \"%1\"";
  // Each extension only names the class kFileType, so the command and the icon are written once
  // for both.
  const bool written = std::ranges::all_of(kExtensions, write_extension) &&
                       WriteClass(kFileType, CResString(IDS_SETUP_DOCUMENT_TYPE)) &&
                       WriteClass(kFileType + CString("\\shell\\open\\command"), open_command) &&
                       WriteClass(kFileType + CString("\\DefaultIcon"), editor + ", 0");
  FlushRegistryKey(RegistryRoot::ClassesRoot);
  FlushRegistryKey(RegistryRoot::CurrentUser);
  return written;
}

void CSetupApplication::RemoveRegistry(Settings settings) {
  for (const char* extension : kExtensions) DeleteRegistryTree(RegistryRoot::ClassesRoot, extension);
  DeleteRegistryTree(RegistryRoot::ClassesRoot, kFileType);
  // With Keep, the object list survives, and WriteObjectList will leave it alone at the next
  // installation.
  DeleteRegistryTree(RegistryRoot::CurrentUser, settings == Settings::Keep ? kInformationsKey : kProductKey);
  DeleteRegistryTree(RegistryRoot::LocalMachine, kUninstallKey);
}
