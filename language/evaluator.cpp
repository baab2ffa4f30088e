#include "language/evaluator.h"

#include <utility>

#include "language/language.h"
#include "language/module.h"
#include "language/parser.h"
#include "language/sys_object.h"

namespace {

// Without a limit, forty lines that each double a text would use up all memory.
constexpr int kMaxTextLength = 256 * 1024;

float Calculate(float left, char operation, float right) {
  switch (operation) {
    case '+':
      return left + right;
    case '-':
      return left - right;
    case '*':
      return left * right;
    case '/':
      return left / right;
    case '&':
      return static_cast<float>(TruncateToInt(left) & TruncateToInt(right));
    default:
      return right;
  }
}

// One run of a script method. Whatever returns no value has failed, and has left the error with the runtime.
class CEvaluator {
 public:
  CEvaluator(const CMethod& method, const CCallFrame& frame)
      : method_(method),
        language_(method.owner().language()),
        frame_(frame),
        start_(method.start()),
        text_(method.text()),
        scope_(method, ScopeUse::Run),
        parser_(text_, scope_) {}

  bool Run();

 private:
  std::optional<CValue> Evaluate(const Expression& expression);
  std::optional<CValue> EvaluateOperand(const CExprNode& node, const CValue& accumulator);
  std::optional<CValue> Combine(const CValue& left, char operation, CValue right);
  CValue ArgumentValue(int number, const CValue& accumulator) const;
  std::optional<CValue> Assign(const CExprNode& assignment);
  std::optional<CValue> Call(const CExprNode& call);
  std::optional<CValue> Return(const CExprNode& node);
  bool WriteBackIfRequested();
  ScriptError ParseError() const;
  std::nullopt_t Fail(ErrorCode code, std::string_view name = {});

  const CMethod& method_;
  CLanguage& language_;
  const CCallFrame& frame_;
  int start_;
  CString text_;  // a copy: a "savethis" in a method that this one calls rewrites the object's text
  CScope scope_;
  CParser parser_;
  bool returned_ = false;
};

bool CEvaluator::Run() {
  std::optional<ScriptError> parse_error;
  while (!returned_ && parser_.SkipToStatement()) {
    if (const std::optional<Expression> statement = parser_.ParseStatement()) {
      if (!Evaluate(*statement)) return false;
      continue;
    }
    if (!parse_error) parse_error = ParseError();
    // A constructor goes on, so that one bad line does not cost the object its other data members.
    if (!method_.is_constructor()) break;
  }
  if ((!parse_error || method_.is_constructor()) && !WriteBackIfRequested()) return false;
  language_.set_error(parse_error.value_or(ScriptError()));
  return !parse_error;
}

std::optional<CValue> CEvaluator::Evaluate(const Expression& expression) {
  std::optional<CValue> accumulator = CValue();
  for (const CExprNode& node : expression.nodes) {
    std::optional<CValue> value = EvaluateOperand(node, *accumulator);
    if (!value) return std::nullopt;
    if (value->has_value()) accumulator = Combine(*accumulator, node.operation, std::move(*value));
    if (!accumulator) break;
  }
  return accumulator;
}

std::optional<CValue> CEvaluator::EvaluateOperand(const CExprNode& node, const CValue& accumulator) {
  switch (node.kind) {
    case NodeKind::Literal:
      return node.literal;
    case NodeKind::Argument:
      return ArgumentValue(node.argument, accumulator);
    case NodeKind::Variable:
      return node.variable->value;
    case NodeKind::Parenthesis:
      return Evaluate(node.operands.front());
    case NodeKind::Assignment:
      return Assign(node);
    case NodeKind::Call:
      return Call(node);
    case NodeKind::Return:
      return Return(node);
    case NodeKind::SaveThis:
      method_.owner().RequestWriteBack();
      break;
  }
  return CValue();
}

// A left side without a value counts as 0, or as an empty text.
std::optional<CValue> CEvaluator::Combine(const CValue& left, char operation, CValue right) {
  if (operation == CExprNode::kFirst) return right;
  if (left.has_value() && left.type() != right.type()) return Fail(ErrorCode::TypeMismatch);
  if (right.is_number()) return Calculate(left.number(), operation, right.number());
  if (operation != '+' || left.text().GetLength() + right.text().GetLength() > kMaxTextLength) {
    return Fail(ErrorCode::InvalidOperator);
  }
  return left.text() + right.text();
}

CValue CEvaluator::ArgumentValue(int number, const CValue& accumulator) const {
  if (const CValue* cell = frame_.GetArgumentCell(number)) return *cell;
  return accumulator.is_number() ? CValue(0) : CValue("");
}

std::optional<CValue> CEvaluator::Assign(const CExprNode& assignment) {
  std::optional<CValue> value = Evaluate(assignment.operands.front());
  if (!value) return std::nullopt;
  CValue& target = assignment.variable->value;
  if (!value->has_value() || (target.has_value() && target.type() != value->type())) {
    return Fail(ErrorCode::TypeMismatch);
  }
  target = *value;
  return value;
}

std::optional<CValue> CEvaluator::Call(const CExprNode& call) {
  const CStackMark mark(language_.stack());
  for (auto argument = call.operands.rbegin(); argument != call.operands.rend(); ++argument) {
    std::optional<CValue> value = Evaluate(*argument);
    if (!value) return std::nullopt;
    if (!language_.stack().Push(std::move(*value))) return Fail(ErrorCode::Recursion, call.callee.name);
  }
  const CMethod* callee = scope_.FindMethod(call.callee);
  if (!callee) return Fail(ErrorCode::UndefinedSymbol, call.callee.name);
  if (!callee->built_in() && &callee->owner() == &method_.owner() && EqualsNoCase(callee->name(), method_.name())) {
    return Fail(ErrorCode::Recursion, callee->name());
  }
  return Execute(*callee, static_cast<int>(call.operands.size()));
}

std::optional<CValue> CEvaluator::Return(const CExprNode& node) {
  std::optional<CValue> value = node.operands.empty() ? CValue() : Evaluate(node.operands.front());
  if (value) frame_.result() = *value;
  returned_ = true;
  return value;
}

bool CEvaluator::WriteBackIfRequested() {
  CObject& object = method_.owner();
  return !object.TakeWriteBackRequest() || !object.FindConstructor() || language_.WriteBackObject(object);
}

ScriptError CEvaluator::ParseError() const {
  ScriptError error = ErrorIn(method_, parser_.error(), parser_.line());
  error.position = start_ + parser_.error_position();
  return error;
}

std::nullopt_t CEvaluator::Fail(ErrorCode code, std::string_view name) {
  ScriptError error = ErrorIn(method_, code, parser_.line());
  error.name = name;
  language_.set_error(std::move(error));
  return std::nullopt;
}

}  // namespace

std::optional<CValue> Execute(const CMethod& method, int argument_count) {
  CLanguage& language = method.owner().language();
  if (!language.stack().PushFrame(argument_count)) {
    language.set_error(ErrorIn(method, ErrorCode::Recursion, 1));
    return std::nullopt;
  }
  const CCallFrame frame(language.stack());
  const CModuleUse use(language, method.owner().module());
  if (method.built_in()) {
    method.owner().system_object()->Call(*method.built_in(), frame);
  } else if (!CEvaluator(method, frame).Run()) {
    return std::nullopt;
  }
  return frame.result();
}

ScriptError ErrorIn(const CMethod& method, ErrorCode code, int line) {
  const CObject& object = method.owner();
  return {.code = code,
          .file = object.module().file_name(),
          .object = object.name(),
          .method = method.name(),
          .line = line};
}
