#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "krel/core/file_system.h"
#include "tests/support/desktop.h"
#include "tests/support/scratch_folder.h"

// Wine keeps drive C: in the folder drive_c of its prefix, which drive Z: reaches as a folder of the machine.
CString CScratchFolder::PathThroughOtherDrive(std::string_view name) const {
  const char* prefix = std::getenv("WINEPREFIX");
  EXPECT_TRUE(prefix && StartsWithNoCase(path_, "C:\\")) << path_;
  std::string unix_folder = prefix ? prefix : "";
  std::ranges::replace(unix_folder, '/', '\\');
  return "Z:" + unix_folder + "\\drive_c" + CString(path_.view().substr(2)) + name;
}

namespace {

CString UnixName(std::string_view windows_name) {
  std::string name(windows_name);
  std::ranges::replace(name, '\\', '/');
  return '"' + name + '"';
}

// Wine gives no handle for a program of the machine: the caller waits for its effect.
void StartOnHost(const CString& folder, const char* program, CString line) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  EXPECT_TRUE(
      CreateProcessA(program, line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup, &process));
}

}  // namespace

// Wine makes no symbolic links, so the machine's own program does.
void CScratchFolder::MakeSymbolicLink(std::string_view name, std::string_view target) const {
  StartOnHost(path_, "Z:\\bin\\ln", "ln -s " + UnixName(target) + ' ' + UnixName(name));
  EXPECT_TRUE(WaitUntil([&] { return GetFileInfo(Path(name)).has_value(); })) << name;
  links_.emplace_back(name);
}

// Wine would remove the file that a link leads to, and then fail on the link.
void CScratchFolder::RemoveSymbolicLinks() const {
  for (const CString& link : links_) {
    StartOnHost(path_, "Z:\\bin\\rm", "rm -f " + UnixName(link));
    EXPECT_TRUE(WaitUntil([&] { return !GetFileInfo(Path(link)); })) << link;
  }
}
