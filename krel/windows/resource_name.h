// Names a resource of the program, by number or by text. It converts from either, so callers just pass the one they
// have.
#pragma once

#include "krel/win32.h"

class CResourceName {
 public:
  CResourceName(int id) : name_(MAKEINTRESOURCEA(id)) {}
  // The text is not copied: pass a literal.
  CResourceName(const char* name) : name_(name) {}

  // In the form that the system's resource functions take.
  const char* get() const { return name_; }

 private:
  const char* name_;
};
