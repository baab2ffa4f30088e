// Shows the hourglass, and in the status bar what is being done with which file, for as long as it lives.
#pragma once

#include <string_view>

#include "krel/system/res_string.h"
#include "krel/system/standard_cursors.h"
#include "shell/main_window.h"

class CFileActivity {
 public:
  CFileActivity(int verb_id, std::string_view file_name) { MainWindow().ShowStatus(CResString(verb_id) + file_name); }
  ~CFileActivity() { MainWindow().EndStatus(); }

 private:
  CWaitCursor wait_;
};
