/*
 * Colors short samples in each shipped language and compares the result, character by character,
 * with a line of role letters. The constructor learns which color stands for which role from the
 * C++ syntax, so the other languages must use the same colors for the same roles. The state at the
 * end of a line is handed to the next, which lets a sample test comments that span lines. The
 * whole set runs once for each of two color sets.
 */
#include <map>

#include "tests/shipped/shipped_fixture.h"
#include "views/text/syntax_colorer.h"

namespace {

// Under each line of code stands the role of each character: keyword, type, library, directive, comment or string.
const struct {
  const char* extension;
  std::vector<std::string_view> lines_and_roles;
} kSamples[] = {
    // clang-format off
    {".cpp", {R"(#include "a.h" // don't)",
              R"(dddddddd sssss cccccccc)",
              R"(if (int If='\'') return "\"/*"; /* x)",
              R"(kk  ttt    ssss  kkkkkk ssssss  cccc)",
              R"(for */ p=nullptr;)",
              R"(cccccc   lllllll )"}},
    {".rc", {R"(BEGIN LTEXT "a""b",IDOK // x)",
             R"(kkkkk ttttt ssssss llll cccc)"}},
    {".pas", {R"(VAR s:string='it''s\'; (* x *) { y)",
              R"(kkk   tttttt ssssssss  ccccccc ccc)",
              R"(end } writeln(a*b) // z)",
              R"(ccccc lllllll      cccc)"}},
    {".prg", {R"(do while .not. eof() && it's)",
              R"(kk kkkkk kkkkk lll   ccccccc)",
              R"(USE "a" ; x=a*b)",
              R"(ttt sss        )",
              R"(NOTE if)",
              R"(ccccccc)"}},
    {".java", {R"(@Override public String f() { return "a"+null; } // x)",
               R"(ddddddddd kkkkkk tttttt       kkkkkk sss llll    cccc)"}},
    {".pl", {R"(use strict; my $if = "#"; print $_; # x)",
             R"(ddd         kk       sss  lllll tt  ccc)",
             R"(=head1 NAME)",
             R"(ccccccccccc)",
             R"(=cut)",
             R"(cccc)"}},
    {".bat", {R"(@if exist "a b" set PATH2=a;b)",
              R"( kk ttttt sssss lll          )",
              R"(REM if)",
              R"(cccccc)",
              R"(@rem if)",
              R"(ccccccc)",
              R"(goto :end)",
              R"(kkkk     )",
              R"(rem if)",
              R"(cccccc)"}},
    {".reg", {R"([HKEY_USERS\a] ; x)",
              R"(kkkkkkkkkkkkkk ccc)",
              R"("a\";"=dword:1)",
              R"(ssssss ttttt  )"}},
    {".adb", {R"(with A; -- it's)",
              R"(dddd    ccccccc)",
              R"(if C = '"' then S := Integer'Image (1) & "a";)",
              R"(kk     sss kkkk      ttttttt             sss )",
              R"(Last := Buffer.Length;)",
              R"(                      )"}},
    {".asm", {R"(.code ; x)",
              R"(ddddd ccc)",
              R"(MOV byte ptr [esi+1],';')",
              R"(kkk tttt ttt  lll    sss)",
              R"(    .text)",
              R"(    ddddd)",
              R"(section .data .bss)",
              R"(ddddddd ddddd dddd)"}},
    {".bas", {R"(DIM a AS String ' x)",
              R"(kkk   kk tttttt ccc)",
              R"(Print Left$("it's\",1): REM y)",
              R"(kkkkk lllll sssssss     ccccc)",
              R"(rem y)",
              R"(ccccc)"}},
    {".mod", {R"(MODULE M; VAR var:CHAR; (* x)",
              R"(dddddd    kkk     tttt  cccc)",
              R"(END *) INC(a); s:="b")",
              R"(cccccc lll        sss)"}},
    {".occ", {R"(PROC a.IF (CHAN OF BYTE c) -- x)",
              R"(kkkk       tttt kk tttt    cccc)",
              R"(c ! 'a')",
              R"(    sss)"}},
    {".mat", {R"(for i = 1 to rowdim(x') print "a" # y)",
              R"(kkk       kk llllll     kkkkk sss ccc)"}},
    // clang-format on
};

class ShippedColors : public CShippedLanguagesTest, public testing::WithParamInterface<int> {
 protected:
  ShippedColors() {
    language_->SetValue("Text", "ColorSet", GetParam());
    // The syntaxes must be rebuilt after the color set changes and before their colors are read
    // below.
    language_->RebuildSyntaxes();
    const CSyntax& cpp = Syntax(".cpp");
    // The map holds one letter for each color. If a color set gave two roles the same color, one
    // letter would stand for both and the samples that use the other would fail.
    roles_ = {{cpp.FindWord("if")->text_color, 'k'},   {cpp.FindWord("int")->text_color, 't'},
              {cpp.FindWord("true")->text_color, 'l'}, {cpp.FindWord("#if")->text_color, 'd'},
              {cpp.blocks()[0].text_color, 'c'},       {cpp.blocks()[2].text_color, 's'}};
  }

  const CSyntax& Syntax(std::string_view extension) const {
    // The result is dereferenced at once, so the extension must belong to a loaded syntax.
    return *language_->syntaxes().FindSyntax(extension, SyntaxKey::Extension);
  }

  // Returns one letter for each character of the line. The state is read as the line begins and
  // replaced by the one in which it ends, so lines must be passed in order.
  std::string RolesOf(const CSyntax& syntax, std::string_view line, SyntaxState& state) const {
    CLineRuns runs;
    runs.Reset({});
    // The runs must cover the line before the colorer gets them, as it writes its colors into
    // them.
    runs.Append(line);
    state = CSyntaxColorer(syntax, line, &runs, {}).Color(state);
    std::string roles;
    for (int column = 0; column < Length(line); ++column) {
      const auto role = roles_.find(static_cast<int>(runs.ColorsAt(column).text));
      // A color without a role becomes a blank, which is how plain names and operators appear in
      // the samples.
      roles += role == roles_.end() ? ' ' : role->second;
    }
    return roles;
  }

  std::map<int, char> roles_;  // by colour
};

TEST_P(ShippedColors, ShowTheRolesInEachLanguage) {
  for (const auto& [extension, lines] : kSamples) {
    // Each language starts afresh, so a comment left open in one cannot spill into the next.
    SyntaxState state;
    // Steps over pairs: i is the code and i + 1 its roles.
    for (size_t i = 0; i < lines.size(); i += 2) {
      EXPECT_EQ(RolesOf(Syntax(extension), lines[i], state), lines[i + 1]) << extension << ": " << lines[i];
    }
    // Samples that open a block across lines, such as the Pascal one with its brace, must also
    // have closed it by their last line.
    EXPECT_FALSE(state.in_block) << extension;
  }
}

// The values are the color sets that the constructor stores as ColorSet.
INSTANTIATE_TEST_SUITE_P(ColorSet, ShippedColors, testing::Values(0, 1));

}  // namespace
