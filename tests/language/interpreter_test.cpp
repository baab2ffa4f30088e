/*
 * Runs short scripts against an object Text that comes from a real object file, and checks their
 * values, their errors and the lookup of names. Run wraps a text in a temporary method called
 * Test; helper methods such as Count, Minus and Note make argument counts and the order of
 * evaluation visible. In the methods of Text, a call with a leading dot reaches the built-in
 * methods of the fixture's probe, which write to host_.log or run host_.action. After Run a test
 * reads the error from the runtime, while errors shown to the host have to be taken with
 * TakeError.
 */
#include <cmath>

#include "tests/language/language_fixture.h"

namespace {

CString Repeat(std::string_view text, int count) {
  CString repeated;
  for (int i = 0; i < count; ++i) repeated += text;
  return repeated;
}

class Interpreter : public CLanguageTest {
 protected:
  Interpreter() {
    Load("base.qvo", R"(
      @object Text
      @constructor
        Size = 8
      @method Log: .Log %1
      @method Describe: return .Describe %1, %2
      @method Nothing: ; returns no value
      @method Count: return %0
      @method Minus: return %1 - %2
      @method Note
        .Log %1
        return %1
      @method Fails
        ; on its second line
        x = 1 + "a"
      @method Ping: Pong
      @method Pong: Ping
      @method Self: Self
      @method Twin: twin
      @method twin: return 1
    )");
  }

  // Runs the text as a method of the object Text. Nothing after an error.
  std::optional<CValue> Run(std::string_view text, std::initializer_list<CValue> arguments = {}) {
    std::optional<CValue> result = language_->Run(CMethod(*language_->FindObject("Text"), "Test", text), arguments);
    // An empty optional means failure, whereas a script that returns nothing gives a CValue
    // without a value. The stack has to be empty after both.
    EXPECT_EQ(language_->stack().size(), 0) << text;
    return result;
  }
};

// Operators have no precedence: 2 + 3 * 4 is (2 + 3) * 4 = 20. The & cuts its operands to
// integers, so 7.9 & 13 is 7 & 13 = 5. Numbers are floats with 24 significant bits, which is why
// 16777216 + 1 stays 16777216. An assignment is itself a value: x = 1 + y = 2 sets y to 2 and x to
// 3, hence 32. An inner call without parentheses takes all the arguments that follow: Minus 5,
// Minus 3, 1 is 5 - (3 - 1) = 3.
TEST_F(Interpreter, ComputesFromLeftToRight) {
  const struct {
    CString source;
    CValue value;
  } cases[] = {
      {"return 2 + 3 * 4", 20},
      {"return 2 + (3 * 4)", 14},
      {"return 7.9 & 13", 5},
      {"return 5 - -3", 8},
      {"return 5 -3", 2},
      {"return 1.2.3 + -", 1.2},
      {"return 16777216 + 1", 16777216},
      {"return 1 / 0", INFINITY},
      {"return 1 / 0 & 255", 255},
      {"return 0 / 0 & 255", 0},
      {R"(return "a" + "b")", "ab"},
      {R"(return "a\"b\t\q" + "\\" + "\\\"")", "a\"b\tq\\\\\""},
      {"return \"two\r\nlines ; no comment\" ; a comment", "two\r\nlines ; no comment"},
      {"return \"open\\", "open\\"},
      {"x = 1 + y = 2\nreturn x * 10 + y", 32},
      {"x = x - 1\rreturn x", -1},
      {std::string("x\0=\t1\r\n\r\nreturn x", 17), 1},
      {"return 1\nnot even parsed ?", 1},
      {"return", {}},
      {"1 + 1", {}},
      {"return Minus 5, 3", 2},
      {"return Minus (5), (3)", 2},
      {"return Minus 5, Minus 3, 1", 3},
      {"return Count(1)", 1},
      {"return (Count) + 1", 1},
      {"return Count (Nothing), \"\"", 2},
      {"return 3 + (Nothing) * 2", 6},
      {"return Size + Text.Size", 16},
      {"return Describe \"a\", 2.9", "2:a:2"},
      {"return Describe 1, \"b\"", "2::0"},
      {"return .Describe", "0::0"},
      {"return Count " + Repeat("1,", 15) + "1", 16},
      {"return " + Repeat("(", 31) + "1" + Repeat(")", 31), 1},
      {"return \"" + Repeat("\\n", 8192) + '"', CString(8192, '\n')},
  };
  for (const auto& [source, value] : cases) EXPECT_EQ(Run(source), value) << source;
}

// A missing argument adapts to its neighbour: next to a text it is "", and in 4 + %1 + %0 it is 0,
// as is the argument count %0.
TEST_F(Interpreter, MissingArgumentsAreEmptyValuesOfTheTypeAtHand) {
  EXPECT_EQ(Run("return %2 + %1", {"a", "b"}), CValue("ba"));
  EXPECT_EQ(Run("return %1"), CValue(""));
  EXPECT_EQ(Run("return 4 + %1 + %0"), CValue(4));
  EXPECT_EQ(Run("return %01 + % + %1", {"a"}), CValue("a"));
}

// Note logs its argument before returning it, so the log shows the order in which the calls ran,
// which the result of Count cannot.
TEST_F(Interpreter, EvaluatesArgumentsFromTheLastToTheFirst) {
  EXPECT_EQ(Run(R"(return Count (Note "a"), (Note "b"), (Note "c"))"), CValue(3));
  EXPECT_EQ(host_.log, "cba");
}

TEST_F(Interpreter, ReportsEveryErrorWithItsLine) {
  const struct {
    CString source;
    ErrorCode code;
    int line = 1;
    const char* method = "Test";
  } cases[] = {
      {"\r\n; comment\r\r\nx = 1 ; comment\n?", ErrorCode::Syntax, 5},
      {"x = \"a\nb\"\n?", ErrorCode::Syntax, 2},
      {"x = (1", ErrorCode::Syntax},
      {"x = 1 )", ErrorCode::Syntax},
      {"x =", ErrorCode::Syntax},
      {"Count()", ErrorCode::Syntax},
      {"Count(1, 2)", ErrorCode::Syntax},
      {"Count , 1", ErrorCode::Syntax},
      {"Count 1,", ErrorCode::Syntax},
      {"Count + 1", ErrorCode::Syntax},
      {Repeat("1", 65), ErrorCode::Syntax},
      {'"' + Repeat("a", 8193) + '"', ErrorCode::Syntax},
      {"Count " + Repeat("1,", 16) + "1", ErrorCode::Syntax},
      {Repeat("(", 100000), ErrorCode::Syntax},
      {Repeat("x=", 100000), ErrorCode::Syntax},
      {"size", ErrorCode::UndefinedSymbol},
      {"Text.Act", ErrorCode::UndefinedSymbol},
      {"Nobody.Size", ErrorCode::UndefinedSymbol},
      {"Text.", ErrorCode::UndefinedSymbol},
      {"if 1", ErrorCode::NotImplemented},
      {"x = else", ErrorCode::NotImplemented},
      {"x = 1 2", ErrorCode::InvalidOperator},
      {"x = -Size", ErrorCode::InvalidOperator},
      {R"(x = "a" - "b")", ErrorCode::InvalidOperator},
      {"x = \"a\"\n" + Repeat("x = x + x\n", 64), ErrorCode::InvalidOperator, 20},
      {R"(x = "a" + 1)", ErrorCode::TypeMismatch},
      {"Size = \"a\"", ErrorCode::TypeMismatch},
      {"x = Nothing", ErrorCode::TypeMismatch},
      {"\n\nCount (Fails), 1, 2", ErrorCode::TypeMismatch, 2, "Fails"},
      {"Self", ErrorCode::Recursion, 1, "Self"},
      {"Twin", ErrorCode::Recursion, 1, "Twin"},
      {"Ping", ErrorCode::Recursion, 1, "Pong"},
  };
  for (const auto& [source, code, line, method] : cases) {
    // Some sources are 200000 characters long, so the trace shows only the beginning.
    SCOPED_TRACE(source.view().substr(0, 60));
    EXPECT_FALSE(Run(source));
    EXPECT_EQ(language_->error().code, code);
    EXPECT_EQ(language_->error().line, line);
    EXPECT_EQ(language_->error().method, method);
  }
}

// Size is a data member of Text and outlives the run that sets it, while local belongs to one run,
// so reading it in the next is an error.
TEST_F(Interpreter, LocalsEndWithTheirMethod) {
  EXPECT_TRUE(Run("Size = 9\nlocal = 1"));
  EXPECT_EQ(Run("return Size"), CValue(9));
  EXPECT_FALSE(Run("return local"));
}

// First has a string without a closing quote. It ends with the method's own text, including the
// line break, and does not run on into Second, which follows in the file.
TEST_F(Interpreter, ATokenEndsWithItsMethod) {
  Load("open.qvo", "@object Open\n@method First: return \"a\n@method Second: return \"b\"");
  EXPECT_EQ(Call("Open", "First"), CValue("a\r\n"));
}

TEST_F(Interpreter, AConstructorSkipsItsBadLinesAndReportsTheFirst) {
  Load("bad.qvo", "@object Bad\n@constructor\n  a = 1\n  b = 2 +\n  c = missing\n  d = 4");
  const ScriptError error = TakeError();
  EXPECT_EQ(error.code, ErrorCode::Syntax);
  EXPECT_EQ(error.file + ':' + error.object + ':' + error.method, "bad.qvo:Bad:Constructor");
  EXPECT_EQ(error.line, 2);
  EXPECT_EQ(Run("return Bad.a + Bad.d"), CValue(5));
  EXPECT_FALSE(Run("return Bad.b"));
}

TEST_F(Interpreter, ACommandShowsTheInnermostFailure) {
  CObject& text = *language_->FindObject("Text");
  text.RunText("Text.Log \"" + Repeat("a", 5000) + '"');
  EXPECT_EQ(host_.log.GetLength(), 5000);
  // A mistake in the command text itself is reported under a made-up method name, while a failure
  // inside a called method is reported under that method's name.
  text.RunText("Text.Log ,");
  EXPECT_EQ(TakeError().method, "(Menu dispatcher)");
  text.RunText("Text.Fails");
  EXPECT_EQ(TakeError().method, "Fails");

  // A method that does not exist gives an empty result and shows the host nothing; an error left
  // with the host would fail the test at its end.
  EXPECT_FALSE(language_->CallMethod("Text", "Missing", {1, 2}));
  EXPECT_FALSE(language_->CallMethod("Text", "Act")) << "only scripts reach a built-in method";
  EXPECT_FALSE(text.RunMethod("Missing"));
  EXPECT_EQ(language_->error().name, "Missing");
}

// Act reads its argument only after the action, so "outer" must survive the scripts that the
// action runs. The failure of the inner script is shown to the host and does not become the error
// of the outer one. Call still gets a result from Fails, because an empty optional from CallMethod
// stands for a method that is not there.
TEST_F(Interpreter, ABuiltInMethodKeepsItsArgumentsOverAFailingScriptThatItRuns) {
  host_.action = [&] {
    EXPECT_EQ(Call("Text", "Describe", {"inner", 1}), CValue("2:inner:1"));
    Call("Text", "Fails");
  };
  EXPECT_EQ(Run("return .Act \"outer\""), CValue("outer"));
  EXPECT_EQ(TakeError().code, ErrorCode::TypeMismatch);
  EXPECT_EQ(language_->error().code, ErrorCode::None);
}

// A missing argument, a text such as "0", an infinite number and numbers without a page are all
// refused, which the probe turns into -1.
TEST_F(Interpreter, APositionMustNameAPage) {
  EXPECT_EQ(Run("return .Position 2"), CValue(2));
  for (const char* position : {"", "99", "65536", "-1", "\"0\"", "1 / 0"}) {
    EXPECT_EQ(Run(CString("return .Position ") + position), CValue(-1)) << position;
  }
}

TEST_F(Interpreter, ResolvesNamesAlongTheChain) {
  Load("one.qvo", R"(
    @object A
    @constructor
      All = "a"
      Gap = "a"
      Top = "a"
    @method Who: return "a"
    @method Only: return "a"
    @method Ask: return (Who) + All + Gap + A.Gap
  )");
  Load("two.qvo", R"(
    @object A
    @constructor
      All = "b"
    @method Inside: return (Who) + (Only) + All + Top + .All
  )");
  Load("three.qvo", R"(
    @object A
    @constructor
      All = "c"
      A.Gap = "c"
    @method Who: return "c" + .Who
  )");
  // The parts are "ca", "c", "a" and "c". Who reaches the override in the third file, whose .Who
  // continues to the first. All gives the third file's value, but a bare Gap still reads "a" where
  // A.Gap reads "c".
  EXPECT_EQ(Call("A", "Ask"), CValue("cacac"));
  // The second file has no Who of its own, so Who gives the "a" of the first file and not the
  // override. All is "c" from the third file, while .All goes to the base and gives "a".
  EXPECT_EQ(Call("A", "Inside"), CValue("aacaa"));
}

// Availability is found without running the text. A call counts as a statement or after return,
// but not on the right of an assignment. FunctionIndex is judged by a literal argument: 3.5 is cut
// to 3, which the probe refuses, whereas Block.Index passes although it holds 3.
TEST_F(Interpreter, AvailabilityFollowsTheBuiltInMethodsThatAreCalled) {
  Load("more.qvo", R"(
    @object Block
    @constructor
      Index = 3
    @method Greyed: ; its text does not matter
    @method Log: .Greyed
    @method FunctionIndex: .FunctionIndex %1
  )");
  const struct {
    const char* source;
    bool available;
  } cases[] = {
      {"x = 1\nBlock.Log x", true},
      {"Block.Log\nBlock.Greyed", false},
      {"return Block.Greyed", false},
      {"x = Block.Greyed", true},
      {"Block.FunctionIndex 3.5", false},
      {"Block.FunctionIndex 2", true},
      {"Block.FunctionIndex Block.Index", true},
      {"Block.FunctionIndex", true},
      {"Block.Missing", false},
  };
  for (const auto& [source, available] : cases) {
    EXPECT_EQ(CMethod(*language_->FindObject("Text"), "Test", source).IsAvailable(), available) << source;
  }
  // Greyed is tied to the built-in method by its name, since its own text is only a comment. Log
  // stays available although its text calls .Greyed.
  EXPECT_FALSE(language_->FindMethod("Block", "Greyed")->IsAvailable());
  EXPECT_TRUE(language_->FindMethod("Block", "Log")->IsAvailable());
  EXPECT_EQ(host_.log, "");
}

}  // namespace
