// Makes the values of data members permanent, by putting them in place of the literals that the constructor assigns.
// Whatever is not plainly such a literal keeps its text.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "document/text/byte_scan.h"
#include "language/evaluator.h"
#include "language/language.h"
#include "language/parser.h"
#include "language/string_literal.h"

namespace {

// Positions are in the constructor's text.
struct Edit {
  int start;
  int end;
  CString replacement;
};

struct Assignment {
  VariablePtr member;
  int line;
  std::optional<Edit> edit;  // none when its text is kept
};

bool HoldsAssignment(const Expression& expression) {
  return std::ranges::any_of(expression.nodes, [](const CExprNode& node) {
    return node.kind == NodeKind::Assignment || std::ranges::any_of(node.operands, HoldsAssignment);
  });
}

// The number takes the place of the whole right side. A comment keeps its column if there is room.
std::optional<Edit> NumberEdit(std::string_view text, const Expression& right_side, float number) {
  if (!std::isfinite(number) || HoldsAssignment(right_side)) return std::nullopt;
  CString replacement = FormatNumber(number);
  if (text.substr(right_side.end).starts_with(';')) {
    replacement += CString(std::max(0, right_side.end - right_side.start - replacement.GetLength()), ' ');
  }
  return Edit{right_side.start, right_side.end, replacement};
}

std::optional<Edit> TextEdit(std::string_view text, const Expression& right_side, std::string_view value) {
  const std::optional<int> closing_quote = FindClosingQuote(text, right_side.start);
  if (!closing_quote || right_side.nodes.size() > 1) return std::nullopt;
  const int start = right_side.start + 1;
  const bool keeps_lines = CountLineEnds(text.substr(start, *closing_quote - start)) > 0 && CountLineEnds(value) > 0;
  return Edit{right_side.start, *closing_quote + 1,
              '"' + (keeps_lines ? EscapeQuotesAndBackslashes(value) : EscapeString(value)) + '"'};
}

std::optional<Edit> WriteBackLiteral(std::string_view text, const Expression& right_side, const CValue& value) {
  if (!value.has_value() || right_side.nodes.front().literal.type() != value.type()) return std::nullopt;
  return value.is_number() ? NumberEdit(text, right_side, value.number()) : TextEdit(text, right_side, value.text());
}

void CollectAssignments(std::string_view text, const Expression& expression, int line,
                        std::vector<Assignment>& assignments) {
  for (const CExprNode& node : expression.nodes) {
    for (const Expression& operand : node.operands) CollectAssignments(text, operand, line, assignments);
    if (node.kind == NodeKind::Assignment) {
      assignments.push_back({node.variable, line, WriteBackLiteral(text, node.operands.front(), node.variable->value)});
    }
  }
}

// In text order, but each behind those in its right side, which take effect before it. Their edits do not overlap.
std::vector<Assignment> FindAssignments(const CMethod& constructor) {
  std::vector<Assignment> assignments;
  CScope scope(constructor, ScopeUse::Inspect);
  CParser parser(constructor.text(), scope);
  while (parser.SkipToStatement()) {
    if (const std::optional<Expression> statement = parser.ParseStatement()) {
      CollectAssignments(constructor.text(), *statement, parser.line(), assignments);
    }
  }
  return assignments;
}

}  // namespace

bool CLanguage::WriteBackObject(CObject& object) {
  const CMethod* constructor = object.FindConstructor();
  if (!constructor) {
    error_ = {.code = ErrorCode::NoConstructor, .object = object.name()};
    return false;
  }
  std::vector<Assignment> assignments = FindAssignments(*constructor);
  // From the back, so that no edit moves those that are still to come.
  std::ranges::reverse(assignments);
  const int start = constructor->start();
  bool complete = true;
  // A member whose last assignment is kept is left alone: `List = List + "more"` would lengthen it at every exit.
  std::unordered_map<const CVariable*, bool> is_writable;
  for (const auto& [member, line, edit] : assignments) {
    if (!is_writable.emplace(member.get(), edit.has_value()).first->second || !edit) continue;
    if (member->value.text().GetLength() <= kMaxLiteralLength) {
      object.ReplaceText(start + edit->start, start + edit->end, edit->replacement);
    } else {
      error_ = ErrorIn(*constructor, ErrorCode::CannotWriteBack, line);
      complete = false;
    }
  }
  return complete;
}
