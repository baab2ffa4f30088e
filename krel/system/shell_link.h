// Shortcut files of the shell. COM stays initialised for as long as the object lives.
#pragma once

#include <optional>
#include <string_view>

#include "krel/core/string.h"
#include "krel/win32.h"

class CShellLink {
 public:
  CShellLink();
  CShellLink(const CShellLink&) = delete;
  CShellLink& operator=(const CShellLink&) = delete;
  ~CShellLink();

  // Returns whether the shortcut was saved. Each step that fails is also reported as an assertion.
  bool Create(std::string_view target, std::string_view link_file, std::string_view description) const;

  // Both give nothing for a file that is no shortcut. The target comes in its short form.
  std::optional<CString> GetTarget(std::string_view link_file) const;
  std::optional<CString> GetDescription(std::string_view link_file) const;

  // Lets the shell look for a target that has moved; `window` owns any box that it shows.
  bool Resolve(HWND window, std::string_view link_file) const;

 private:
  bool initialized_;
};
