#include "language/object.h"

#include <algorithm>
#include <utility>

#include "document/container/root_record.h"
#include "document/text/byte_scan.h"
#include "krel/core/assertion.h"
#include "language/language.h"
#include "language/sys_object.h"

namespace {

constexpr char kModule[] = "object";

const CMethod* FindNamed(std::span<const CMethod> methods, std::string_view name) {
  const auto found = std::ranges::find_if(methods, [&](const CMethod& method) { return method.name() == name; });
  return found == methods.end() ? nullptr : &*found;
}

const CMethod* FindOfKind(std::span<const CMethod> methods, PageKind kind) {
  const auto found = std::ranges::find(methods, kind, [](const CMethod& method) { return method.page()->kind(); });
  return found == methods.end() ? nullptr : &*found;
}

// The page in whose own text the whole stretch lies, or kNoPage.
int PageHolding(const CRootRecord& root, int start, int end) {
  const int next = root.FirstPageBeyond(start);
  if (next < root.page_count() && root.page(next).marker() < end) return kNoPage;
  int page = next - 1;
  while (page != kNoPage && root.page(page).end() <= start) page = root.ParentOf(page);
  return page != kNoPage && end <= root.page(page).end() ? page : kNoPage;
}

}  // namespace

CObject::CObject(CLanguage& language, COModule& module, CRootRecord& root, CObject* base, CString name, CString text)
    : language_(language), module_(module), root_(root), base_(base), name_(std::move(name)), text_(std::move(text)) {
  if (base_) base_->derived_ = this;
  for (int page = 0; page < root.page_count(); ++page) {
    if (root.page(page).kind() != PageKind::Text) script_methods_.emplace_back(*this, root.page(page));
  }
  if (const auto id = FindSystemObjectId(name_)) system_object_ = language.host().CreateSystemObject(*id);
  if (!system_object_) return;
  for (const BuiltIn& built_in : system_object_->methods()) system_methods_.emplace_back(*this, built_in);
}

CObject::~CObject() {
  Assert(!snapshot_, kModule);
  if (base_) base_->derived_ = nullptr;
}

const CMethod* CObject::FindScriptMethod(std::string_view name) const { return FindNamed(script_methods_, name); }

const CMethod* CObject::FindSystemMethod(std::string_view name) const { return FindNamed(system_methods_, name); }

const CMethod* CObject::FindConstructor() const { return FindOfKind(script_methods_, PageKind::Constructor); }

const CMethod* CObject::FindDestructor() const { return FindOfKind(script_methods_, PageKind::Destructor); }

const CMethod* CObject::FindOverride(std::string_view name) const {
  const CMethod* last = nullptr;
  for (const CObject* object = this; object; object = object->derived_) {
    if (const CMethod* method = object->FindScriptMethod(name)) last = method;
  }
  return last;
}

VariablePtr CObject::FindDataMember(std::string_view name) const {
  VariablePtr last;
  for (const CObject* object = this; object; object = object->derived_) {
    if (VariablePtr member = object->data_members_.Find(name)) last = std::move(member);
  }
  return last;
}

bool CObject::RunMethod(std::string_view name) {
  const CMethod* method = FindScriptMethod(name);
  if (method) return language_.Run(*method).has_value();
  language_.set_error({.code = ErrorCode::UndefinedSymbol, .name = name, .object = name_, .method = name});
  return false;
}

void CObject::RunText(std::string_view command) {
  language_.RunAndReport(CMethod(*this, "(Menu dispatcher)", command));
}

void CObject::SaveDataMembers() {
  Assert(!snapshot_, kModule);
  snapshot_ = data_members_.Copy();
}

void CObject::RestoreDataMembers(bool restore) {
  if (restore && snapshot_) data_members_.Restore(*snapshot_);
  snapshot_.reset();
}

bool CObject::TakeWriteBackRequest() { return std::exchange(write_back_requested_, false); }

void CObject::ReplaceText(int start, int end, std::string_view replacement) {
  const int page = PageHolding(root_, start, end);
  if (page == kNoPage) return;
  const int length = end - start;
  root_.page(page).line_count += CountLineEnds(replacement) - CountLineEnds(text_.view().substr(start, length));
  root_.ResizePage(page, start, Length(replacement) - length);
  text_.Delete(start, length);
  text_.Insert(start, replacement);
}
