// What the names in one method mean, during one pass over it. It holds that pass's locals, so a method that is entered
// again has its own.
#pragma once

#include <string_view>

#include "language/lexer.h"
#include "language/variable.h"

class CMethod;
class CObject;

// Only a constructor that runs declares data members; one that is inspected leaves its object as it is.
enum class ScopeUse { Run, Inspect };

class CScope {
 public:
  CScope(const CMethod& method, ScopeUse use);

  // Null when the name means no such thing.
  const CMethod* FindMethod(const QualifiedName& name) const;
  VariablePtr FindVariable(const QualifiedName& name) const;

  // The variable that an assignment to the name sets; a new one of `declarations` when there is none.
  VariablePtr FindOrDeclare(const QualifiedName& name);
  CVariableList& declarations();

 private:
  const CMethod* FindInheritedMethod(std::string_view name) const;
  VariablePtr FindOwnDataMember(std::string_view name) const;
  VariablePtr FindInheritedDataMember(std::string_view name) const;

  CObject& object_;
  bool in_constructor_;
  ScopeUse use_;
  CVariableList locals_;
};
