#include "language/language.h"

#include <algorithm>
#include <iterator>

#include "language/evaluator.h"
#include "language/module.h"

namespace {

CLanguage* current_language = nullptr;

}  // namespace

CLanguage::CLanguage(CLanguageHost& host) : host_(host) {
  current_language = this;
  CreateOptionsKeys();
}

CLanguage::~CLanguage() {
  // A use that never ends: whatever a destructor asks to unload is about to go anyway.
  modules_in_use_.push_back(nullptr);
  // A destructor may name an object of any file, even of one that was loaded again after its own and so stands later.
  while (COModule* module = NextToEnd()) RunDestructors(*module);
  std::vector<CString> unloaded;
  while (!modules_.empty()) Unload(*modules_.back(), unloaded);
  current_language = nullptr;
}

CLanguage* CLanguage::current() { return current_language; }

std::optional<CValue> CLanguage::CallMethod(std::string_view object, std::string_view method,
                                            const std::vector<CValue>& arguments) {
  const CMethod* found = FindMethod(object, method);
  if (!found) return std::nullopt;
  const std::optional<CValue> result = Run(*found, arguments);
  if (!result) ShowScriptError();
  return result.value_or(CValue());
}

void CLanguage::RunAndReport(const CMethod& method) {
  if (!Run(method)) ShowScriptError();
}

std::optional<CValue> CLanguage::Run(const CMethod& method, const std::vector<CValue>& arguments) {
  const CStackMark mark(stack_);
  const auto push = [this](const CValue& argument) { return stack_.Push(argument); };
  if (method.built_in()) {
    error_ = ErrorIn(method, ErrorCode::Internal, 1);
  } else if (!std::all_of(std::rbegin(arguments), std::rend(arguments), push)) {
    error_ = ErrorIn(method, ErrorCode::Recursion, 1);
  } else {
    return Execute(method, static_cast<int>(arguments.size()));
  }
  return std::nullopt;
}

// The host gets a copy, since other scripts can run while its dialog is open.
void CLanguage::ShowScriptError() { host_.ShowScriptError(ScriptError(error_)); }

CObject* CLanguage::FindObject(std::string_view name) const {
  const auto found = std::ranges::find_if(objects_, [&](const auto& object) { return object->name() == name; });
  return found == objects_.end() ? nullptr : found->get();
}

const CMethod* CLanguage::FindMethod(std::string_view object, std::string_view name) const {
  const CObject* found = FindObject(object);
  return found ? found->FindOverride(name) : nullptr;
}

CSysObject* CLanguage::FindSystemObject(SystemObjectId id) const {
  const CObject* object = FindObject(SystemObjectName(id));
  return object ? object->system_object() : nullptr;
}

bool CLanguage::IsSystemObject(const CObject& object) {
  for (int i = 0; i < kSystemObjectCount; ++i) {
    if (EqualsNoCase(object.name(), SystemObjectName(static_cast<SystemObjectId>(i)))) return true;
  }
  return false;
}

bool CLanguage::LoadSyntax(const CObject& object) {
  if (!GetSyntaxTypeName(object.name())) return false;
  const bool second_color_set = LookupValue("Text", "ColorSet", ValueType::Number, 0).number() != 0;
  return syntaxes_.Enter(std::make_unique<CSyntax>(object, second_color_set));
}

void CLanguage::RebuildSyntaxes() {
  for (const CSyntax* syntax : syntaxes_.All()) LoadSyntax(syntax->object());
}
