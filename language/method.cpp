#include "language/method.h"

#include "document/container/root_record.h"
#include "language/object.h"
#include "language/parser.h"
#include "language/sys_object.h"

namespace {

// A script method that is named like a built-in method of its chain stands for it.
const CMethod* FindBuiltInNamesake(const CMethod& method) {
  const CObject* top = &method.owner();
  while (top->base()) top = top->base();
  return top->FindSystemMethod(method.name());
}

bool CanCall(const CMethod& built_in) { return built_in.owner().system_object()->CanCall(*built_in.built_in()); }

bool IsCallAvailable(const CExprNode& call, const CScope& scope) {
  const CMethod* built_in = FindBuiltInNamesake(*scope.FindMethod(call.callee));
  if (!built_in) return true;
  if (built_in->name() != "FunctionIndex") return CanCall(*built_in);
  if (call.operands.empty()) return true;
  const CValue& index = call.operands.front().nodes.front().literal;
  return !index.is_number() || built_in->owner().system_object()->CanCallIndex(TruncateToInt(index.number()));
}

bool AreCallsAvailable(const Expression& expression, const CScope& scope) {
  for (const CExprNode& node : expression.nodes) {
    if (node.kind == NodeKind::Call && !IsCallAvailable(node, scope)) return false;
    if (node.kind == NodeKind::Return && !node.operands.empty() && !AreCallsAvailable(node.operands.front(), scope)) {
      return false;
    }
  }
  return true;
}

}  // namespace

CMethod::CMethod(CObject& owner, CPageRecord& page) : owner_(&owner), name_(page.title), page_(&page) {}

CMethod::CMethod(CObject& owner, const BuiltIn& built_in)
    : owner_(&owner), name_(built_in.name), built_in_(&built_in) {}

CMethod::CMethod(CObject& owner, std::string_view name, std::string_view text)
    : owner_(&owner), name_(name), temporary_text_(text) {}

bool CMethod::is_constructor() const { return this == owner_->FindConstructor(); }

uint32_t CMethod::shortcut() const { return page_ ? page_->shortcut : 0; }

int CMethod::start() const { return page_ ? page_->start() : owner_->text().GetLength(); }

std::string_view CMethod::text() const {
  return page_ ? owner_->text().view().substr(page_->start(), page_->length()) : temporary_text_;
}

bool CMethod::IsAvailable() const {
  if (const CMethod* built_in = FindBuiltInNamesake(*this)) return CanCall(*built_in);
  CScope scope(*this, ScopeUse::Inspect);
  CParser parser(text(), scope);
  while (parser.SkipToStatement()) {
    const std::optional<Expression> statement = parser.ParseStatement();
    if (!statement || !AreCallsAvailable(*statement, scope)) return false;
  }
  return true;
}
