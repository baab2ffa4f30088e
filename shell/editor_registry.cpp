#include "shell/editor_registry.h"

#include "document/files/paths.h"
#include "krel/windows/application.h"

namespace {

CString FullKeyPath(std::string_view path) {
  const CString editor = "Software\\Varnhol\\Quillvane";
  return path.empty() ? editor : editor + '\\' + path;
}

CString ValueName(int number) { return CString::Format("%d", number); }

}  // namespace

CRegistryKey OpenEditorKey(std::string_view path) {
  return OpenRegistryKey(RegistryRoot::CurrentUser, FullKeyPath(path));
}

CRegistryKey CreateEditorKey(std::string_view path) {
  return CreateRegistryKey(RegistryRoot::CurrentUser, FullKeyPath(path));
}

CString ReadEditorValue(std::string_view path, std::string_view name) {
  return QueryRegistryString(OpenEditorKey(path), name).value_or(CString());
}

std::vector<CString> ReadEditorList(std::string_view path, int first) {
  const CRegistryKey key = OpenEditorKey(path);
  std::vector<CString> entries;
  for (int number = first;; ++number) {
    const std::optional<CString> entry = QueryRegistryString(key, ValueName(number));
    if (!entry || entry->empty()) return entries;
    entries.push_back(*entry);
  }
}

bool WriteEditorList(std::string_view path, int first, const std::vector<CString>& entries) {
  const CRegistryKey key = CreateEditorKey(path);
  if (!key.is_open() || !CRegistryKey::DeleteAllValues(key)) return false;
  int number = first;
  for (const CString& entry : entries) {
    if (!SetRegistryString(key, ValueName(number++), entry)) return false;
  }
  return true;
}

std::vector<CString> StartupObjectFiles() {
  std::vector<CString> paths = ReadEditorList(kObjectsKey, 1);
  for (CString& path : paths) {
    if (path[0] != '\\') path = MakeAbsolutePath(path, ProgramFolder());
  }
  return paths;
}
