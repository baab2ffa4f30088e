#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

// Here every drive is the root of the one tree.
CString CScratchFolder::PathThroughOtherDrive(std::string_view name) const {
  return CString::Concat("C:", path_.view().substr(2)) + name;
}

void CScratchFolder::MakeSymbolicLink(std::string_view name, std::string_view target) const {
  std::error_code error;
  std::filesystem::create_symlink(std::string(target), NativePath(name), error);
  EXPECT_FALSE(error) << name << ": " << error.message();
}

// The folder goes with them.
void CScratchFolder::RemoveSymbolicLinks() const {}
