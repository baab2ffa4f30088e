#include "language/parser.h"

#include <utility>

namespace {

constexpr std::string_view kOperators = "+-*/&";

bool IsKeyword(const QualifiedName& name, std::string_view keyword) {
  return name.qualifier.empty() && name.name == keyword;
}

}  // namespace

std::optional<Expression> CParser::ParseStatement() {
  Expression statement;
  if (ParseExpression(statement)) return statement;
  lexer_.SkipRestOfLine();
  return std::nullopt;
}

bool CParser::ParseExpression(Expression& expression) {
  lexer_.SkipBlanks();
  expression.start = lexer_.position();
  for (std::optional<char> operation = CExprNode::kFirst; operation; operation = ReadOperator()) {
    CExprNode& node = expression.nodes.emplace_back();
    node.operation = *operation;
    if (!ParseOperand(node)) return false;
    if (lexer_.AtEndOfStatement() || lexer_.IsAt(')') || lexer_.IsAt(',')) {
      expression.end = lexer_.position();
      return true;
    }
  }
  return Fail(ErrorCode::InvalidOperator);
}

bool CParser::ParseOperand(CExprNode& node) {
  if (lexer_.Accept('(')) {
    node.kind = NodeKind::Parenthesis;
    return ParseNested(node) && (lexer_.Accept(')') || Fail(ErrorCode::Syntax));
  }
  std::optional<CToken> token = lexer_.ReadToken();
  if (!token) return Fail(ErrorCode::Syntax);
  if (token->kind == TokenKind::Name) return ParseName(token->name, node);
  node.kind = token->kind == TokenKind::Literal ? NodeKind::Literal : NodeKind::Argument;
  node.literal = std::move(token->literal);
  node.argument = token->argument;
  return true;
}

bool CParser::ParseName(const QualifiedName& name, CExprNode& node) {
  if (IsKeyword(name, "if") || IsKeyword(name, "then") || IsKeyword(name, "else")) {
    return Fail(ErrorCode::NotImplemented);
  }
  if (IsKeyword(name, "return")) {
    node.kind = NodeKind::Return;
    return lexer_.AtEndOfStatement() || ParseNested(node);
  }
  if (IsKeyword(name, "savethis")) {
    node.kind = NodeKind::SaveThis;
    return true;
  }
  if (scope_.FindMethod(name)) {
    node.kind = NodeKind::Call;
    node.callee = name;
    return ParseArguments(node);
  }
  if (lexer_.Accept('=')) return ParseAssignment(name, node);
  node.kind = NodeKind::Variable;
  node.variable = scope_.FindVariable(name);
  return node.variable || Fail(ErrorCode::UndefinedSymbol);
}

bool CParser::ParseAssignment(const QualifiedName& name, CExprNode& node) {
  const int declared_before = scope_.declarations().size();
  node.kind = NodeKind::Assignment;
  node.variable = scope_.FindOrDeclare(name);
  if (ParseNested(node)) return true;
  scope_.declarations().Truncate(declared_before);
  return false;
}

bool CParser::ParseArguments(CExprNode& call) {
  if (lexer_.AtEndOfStatement() || lexer_.IsAt(')')) return true;
  do {
    if (std::ssize(call.operands) == kMaxArguments) return Fail(ErrorCode::Syntax);
    if (!ParseNested(call)) return false;
  } while (lexer_.Accept(','));
  return true;
}

bool CParser::ParseNested(CExprNode& node) {
  if (nesting_ == kMaxNesting) return Fail(ErrorCode::Syntax);
  ++nesting_;
  const bool parsed = ParseExpression(node.operands.emplace_back());
  --nesting_;
  return parsed;
}

std::optional<char> CParser::ReadOperator() {
  for (const char operation : kOperators) {
    if (lexer_.Accept(operation)) return operation;
  }
  return std::nullopt;
}

bool CParser::Fail(ErrorCode code) {
  error_ = code;
  error_position_ = lexer_.position();
  return false;
}
