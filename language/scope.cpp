#include "language/scope.h"

#include "language/language.h"

CScope::CScope(const CMethod& method, ScopeUse use)
    : object_(method.owner()), in_constructor_(method.is_constructor()), use_(use) {}

const CMethod* CScope::FindMethod(const QualifiedName& name) const {
  if (name.qualifier.empty()) {
    return object_.FindScriptMethod(name.name) ? object_.FindOverride(name.name) : FindInheritedMethod(name.name);
  }
  if (name.qualifier != QualifiedName::kInherited) return object_.language().FindMethod(name.qualifier, name.name);
  const CMethod* inherited = FindInheritedMethod(name.name);
  return inherited ? inherited : object_.FindSystemMethod(name.name);
}

VariablePtr CScope::FindVariable(const QualifiedName& name) const {
  if (name.qualifier.empty()) {
    if (VariablePtr local = locals_.Find(name.name)) return local;
    if (VariablePtr member = FindOwnDataMember(name.name)) return member;
    return FindInheritedDataMember(name.name);
  }
  if (name.qualifier == QualifiedName::kInherited) return FindInheritedDataMember(name.name);
  const CObject* object = object_.language().FindObject(name.qualifier);
  return object ? object->FindDataMember(name.name) : nullptr;
}

VariablePtr CScope::FindOrDeclare(const QualifiedName& name) {
  // A constructor never sets another object's member: it gets one of its own.
  VariablePtr variable = in_constructor_ ? object_.data_members().Find(name.name) : FindVariable(name);
  return variable ? variable : declarations().FindOrAdd(name.name);
}

CVariableList& CScope::declarations() {
  return in_constructor_ && use_ == ScopeUse::Run ? object_.data_members() : locals_;
}

const CMethod* CScope::FindInheritedMethod(std::string_view name) const {
  for (const CObject* base = object_.base(); base; base = base->base()) {
    if (const CMethod* method = base->FindScriptMethod(name)) return method;
  }
  return nullptr;
}

// Outside the constructor, the derived objects override it for as long as each of them declares it.
VariablePtr CScope::FindOwnDataMember(std::string_view name) const {
  VariablePtr member = object_.data_members().Find(name);
  if (!member || in_constructor_) return member;
  for (CObject* derived = object_.derived(); derived; derived = derived->derived()) {
    VariablePtr overriding = derived->data_members().Find(name);
    if (!overriding) break;
    member = std::move(overriding);
  }
  return member;
}

VariablePtr CScope::FindInheritedDataMember(std::string_view name) const {
  for (CObject* base = object_.base(); base; base = base->base()) {
    if (VariablePtr member = base->data_members().Find(name)) return member;
  }
  return nullptr;
}
