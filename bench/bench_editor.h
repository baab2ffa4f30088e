// The editor as it is measured: with every shipped language loaded, and two C++ files in its folder.
#pragma once

#include "tests/e2e/editor.h"

constexpr char kSmallFile[] = "small.cpp";
constexpr char kLargeFile[] = "large.cpp";

class CBenchEditor : public CEditor {
 public:
  CBenchEditor();

  // Starts it anew, maximised.
  void Open(std::string_view name = {});
};

// Returns when the program has come to rest.
void Maximize(CProgram& program);
