// A folder of favorites with its subfolders, as they were when they were read.
#pragma once

#include <string_view>
#include <vector>

#include "krel/core/string_list.h"
#include "krel/windows/menu.h"

class CFavoriteFolder {
 public:
  // Reads the folder. The name is the one for its submenu.
  explicit CFavoriteFolder(std::string_view path, std::string_view name = {});

  // Appends a submenu for each subfolder and then an item for each file, their ids counting up from `next_id`.
  void FillMenu(CMenu& menu, int& next_id) const;
  // The path of the file with this index in the same order. Without one it is empty, and the files are counted off.
  CString FindItemPath(int& index) const;

 private:
  void ScanFolder();

  CString path_;  // ends in a backslash
  CString name_;
  std::vector<CFavoriteFolder> children_;  // sorted; only those with a file of their own
  CSortedStringList files_;
};
