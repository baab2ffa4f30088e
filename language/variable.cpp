#include "language/variable.h"

VariablePtr CVariableList::Find(std::string_view name) const {
  for (const VariablePtr& variable : variables_) {
    if (variable->name == name) return variable;
  }
  return nullptr;
}

VariablePtr CVariableList::FindOrAdd(std::string_view name) {
  if (VariablePtr variable = Find(name)) return variable;
  return variables_.emplace_back(std::make_shared<CVariable>(CVariable{name, {}}));
}

std::vector<CVariable> CVariableList::Copy() const {
  std::vector<CVariable> copy;
  copy.reserve(variables_.size());
  for (const VariablePtr& variable : variables_) copy.push_back(*variable);
  return copy;
}

void CVariableList::Restore(const std::vector<CVariable>& copy) {
  // A statement that is running may still assign to these, so they stay the same variables.
  std::vector<VariablePtr> restored;
  for (const CVariable& saved : copy) restored.emplace_back(FindOrAdd(saved.name))->value = saved.value;
  variables_ = std::move(restored);
}
