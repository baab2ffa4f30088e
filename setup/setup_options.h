// What the installer finds when it starts, and what the user then chooses.
#pragma once

#include <vector>

#include "krel/core/string.h"

struct Surroundings {
  bool from_medium = false;  // otherwise from an installation
  bool on_network = false;
  bool installed = false;

  // An installation that several machines share.
  bool IsClient() const { return on_network && !from_medium; }
};

struct SetupOptions {
  CString user_name;
  CString install_folder;  // a full path that ends in a backslash
  bool create_icons = true;
  bool backup_files = false;
  bool desktop_icon = false;
  std::vector<CString> object_files;  // the optional ones that the editor is to load
};
