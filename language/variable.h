// The named values of scripts: the locals of a running method, and the data members of an object.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "krel/core/string.h"
#include "language/value.h"

// Has no value until the first assignment, which fixes its type.
struct CVariable {
  CString name;
  CValue value;
};

// Shared with the parsed statements that name it: a call in the middle of a statement may unload the variable's object.
using VariablePtr = std::shared_ptr<CVariable>;

// In the order of declaration; no two have one name.
class CVariableList {
 public:
  int size() const { return static_cast<int>(variables_.size()); }

  // Case counts. Null when there is none.
  VariablePtr Find(std::string_view name) const;
  VariablePtr FindOrAdd(std::string_view name);
  // Forgets all but the first `size`.
  void Truncate(int size) { variables_.resize(size); }

  std::vector<CVariable> Copy() const;
  // Makes the list what it was when `copy` was taken.
  void Restore(const std::vector<CVariable>& copy);

 private:
  std::vector<VariablePtr> variables_;
};
