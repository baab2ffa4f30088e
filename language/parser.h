// Turns the statements of a method into expressions, one at a time: what a name means depends on the statements that
// ran before it.
//
//   expression = operand { ("+" | "-" | "*" | "/" | "&") operand }        all of one rank, from left to right
//   operand    = literal | "%" digit | "(" expression ")" | variable [ "=" expression ]
//              | method [ expression { "," expression } ] | "return" [ expression ] | "savethis"
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "language/lexer.h"
#include "language/scope.h"
#include "language/script_error.h"

enum class NodeKind { Literal, Argument, Variable, Parenthesis, Assignment, Call, Return, SaveThis };

struct CExprNode;

struct Expression {
  std::vector<CExprNode> nodes;  // at least one
  int start = 0;                 // in the method's text
  int end = 0;                   // behind any blanks that follow the last operand
};

// One operand. It refers to the method's text, which must outlive it.
struct CExprNode {
  static constexpr char kFirst = '=';

  NodeKind kind = NodeKind::Literal;
  char operation = kFirst;  // joins it to what stands before it
  CValue literal;
  int argument = kNoArgumentCell;
  VariablePtr variable;
  // By name, because an earlier call of the same statement may unload the method's object.
  QualifiedName callee;
  // The arguments of a call, or the one expression within, behind "=" or behind "return".
  std::vector<Expression> operands;
};

class CParser {
 public:
  static constexpr int kMaxArguments = 16;
  static constexpr int kMaxNesting = 32;

  CParser(std::string_view text, CScope& scope) : lexer_(text), scope_(scope) {}

  // False at the end of the text.
  bool SkipToStatement() { return lexer_.SkipToStatement(); }
  // After a failure the parser stands at the end of that line, and can go on.
  std::optional<Expression> ParseStatement();

  int line() const { return lexer_.line(); }
  ErrorCode error() const { return error_; }
  int error_position() const { return error_position_; }

 private:
  bool ParseExpression(Expression& expression);
  bool ParseOperand(CExprNode& node);
  bool ParseName(const QualifiedName& name, CExprNode& node);
  bool ParseAssignment(const QualifiedName& name, CExprNode& node);
  bool ParseArguments(CExprNode& call);
  // Adds an expression to the node's operands.
  bool ParseNested(CExprNode& node);
  std::optional<char> ReadOperator();
  bool Fail(ErrorCode code);

  CLexer lexer_;
  CScope& scope_;
  int nesting_ = 0;
  ErrorCode error_ = ErrorCode::None;
  int error_position_ = -1;
};
