#include "shell/files/configuration_file.h"

#include <algorithm>

#include "krel/core/file_name.h"
#include "krel/core/file_system.h"
#include "shell/editor_registry.h"
#include "shell/main_window.h"

CString ConfigurationFileOf(const CDocument& document) {
  const CString& name = document.header().configuration_file;
  return name.empty() || !PathOf(name).empty() ? name : document.folder() + name;
}

void LoadConfigurationFile(const CDocument& document) {
  const CString path = ConfigurationFileOf(document);
  if (path.empty()) return;
  if (!Language().FindModule(path) && !Language().LoadModule(path)) Language().ReportLoadError(path);
  MainWindow().ApplyOptions();
}

void ReleaseConfigurationFile(const CString& path) {
  COModule* module = path.empty() ? nullptr : Language().FindModule(path);
  if (!module) return;
  const auto is_the_file = [&](const CString& other) { return IsSameFile(other, path); };
  const auto names_it = [&](const auto& document) { return is_the_file(ConfigurationFileOf(*document)); };
  if (std::ranges::any_of(MainWindow().documents(), names_it)) return;
  if (std::ranges::any_of(StartupObjectFiles(), is_the_file)) return;
  if (Language().Remove(*module)) MainWindow().ApplyOptions();
}
