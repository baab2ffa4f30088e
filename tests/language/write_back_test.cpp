/*
 * Checks that values changed at run time are written into the literals of a constructor's source
 * when its file is unloaded. Most tests load a small object, set members, and let Reloaded take
 * the file through a removal and a new load to compare the text. What is no plain literal, did not
 * run or could not be read back must stay as it was. The last test saves by the script's own
 * savethis instead.
 */
#include <cmath>

#include "tests/language/language_fixture.h"

namespace {

class WriteBack : public CLanguageTest {
 protected:
  // The constructor's text after the file has been unloaded and loaded again.
  CString Reloaded(const CString& path, std::string_view object) {
    // Remove with Reload::All does both halves, so the object has to be looked up by name
    // afterwards.
    EXPECT_TRUE(language_->Remove(*language_->FindModule(path), Reload::All));
    return language_->FindObject(object)->FindConstructor()->text();
  }
};

TEST_F(WriteBack, ReplacesLiteralsAndNothingElse) {
  // Gives the cases below a member and a method of another object to refer to.
  Load("other.qvo", "@object Other\n@constructor: Name = \"n\"\n@method Take: ; anything");
  const struct {
    const char* before;
    CValue value;  // of the member x; none to leave it
    // A case without a third part expects its text unchanged.
    const char* after = before;
  } cases[] = {
      {"x = 8\r\ny = 1", 4, "x = 4.000000\r\ny = 1.000000"},
      {"x =\t8             ; a \"comment\"; more", -2.5, "x =\t-2.500000     ; a \"comment\"; more"},
      {"x = 8 ; comment", 4, "x = 4.000000; comment"},
      {"x = 2 * 3  ", {}, "x = 6.000000"},
      {"Other.Take (x = 1), 2", 3, "Other.Take (x = 3.000000), 2"},
      {"x = 1 + y = 2", 7, "x = 1 + y = 2.000000"},
      {"x = 6 * x = 1", {}},
      {R"(x = "a;b" ; comment)", "\"it's\"\t?\\", R"(x = "\"it\'s\"\t\?\\" ; comment)"},
      {R"(x = "a")", "1\r\n2", R"(x = "1\r\n2")"},
      {"x = \"a\nb\"\n", "\"1\"\r\n\t2\\\\", "x = \"\\\"1\\\"\r\n\t2\\\\\\\\\"\n"},
      {"x = \"a\nb\nc\"", "1", "x = \"1\""},
      {"x = Other.Name", "changed"},
      {"x = (1)", 2},
      {R"(x = "a" + "b")", {}},
      {"x = \"a\"\nx = x + \"b\"", {}},
      {"x = \"never closed", {}},
      {"x = 1.000000", INFINITY},
      {"x = 1.000000", NAN},
  };
  // Numbers get six decimals, and blanks ahead of a comment give way: -2.500000 is 8 characters
  // longer than 8, so 13 blanks become 5. Products of numbers are folded, but sums of texts,
  // references and brackets stay. A literal on one line gets escapes for line breaks and tabs,
  // while one that spans lines keeps them as they are. Infinity and NaN have no literal and leave
  // the old one.
  for (const auto& [before, value, after] : cases) {
    SCOPED_TRACE(before);
    const CString path = MakeWithText("Sample", PageKind::Constructor, before);
    ASSERT_TRUE(language_->LoadModule(path));
    if (value.has_value()) language_->SetValue("Sample", "x", value);
    EXPECT_EQ(Reloaded(path, "Sample"), after);
    // Only a replaced literal brings the value back; otherwise the constructor sets the old one
    // again.
    if (value.is_text() && CString(before) != after) {
      EXPECT_EQ(language_->Text("Sample", "x"), value.text());
    }
    // Text that was written back must be stable, or every unload would alter the file further.
    EXPECT_EQ(Reloaded(path, "Sample"), after) << "the second time";
    Unload("Sample.qvo");
  }
}

TEST_F(WriteBack, KeepsTheLinesThatDidNotRun) {
  // The first text fails while it runs, the second does not parse. Even y = 2 keeps its form,
  // since its line was not reached. Loading again fails again, so the error is taken twice.
  for (const char* text : {"x = 1 + \"a\"\ny = 2", "x = 1 oops"}) {
    const CString path = MakeWithText("Sample", PageKind::Constructor, text);
    ASSERT_TRUE(language_->LoadModule(path));
    TakeError();
    EXPECT_EQ(Reloaded(path, "Sample"), text);
    TakeError();
    Unload("Sample.qvo");
  }
}

TEST_F(WriteBack, KeepsAReferenceToTheBase) {
  Load("base.qvo", "@object A\n@constructor: x = 1");
  Load("derived.qvo", "@object A\n@constructor: x = .x + 1");
  // A# names the object of the derived file, whose .x reads the member of the base. The sum is no
  // literal, so the value 2 must not replace it.
  EXPECT_EQ(Reloaded(folder_.Path("derived.qvo"), "A#"), "x = .x + 1\r\n");
}

TEST_F(WriteBack, EveryByteReadsBackAndThePagesFollow) {
  Load("a.qvo", R"(
    @object A
    @method Before: return 1
    @page Settings
      @constructor
        Long = ""
        @page Inside
          Lines = "1
          2
          3"
        Last = "z"
    @method After: return 2
  )");
  CString bytes;
  // 8192 is 32 times 256, so each byte value occurs 32 times, including zero, quotes and line
  // breaks.
  for (int i = 0; i < 8192; ++i) bytes += static_cast<char>(i);
  language_->SetValue("A", "Long", bytes);
  language_->SetValue("A", "Lines", "one");
  Reloaded(folder_.Path("a.qvo"), "A");

  EXPECT_EQ(language_->Text("A", "Long"), bytes);
  EXPECT_EQ(language_->Text("A", "Last"), "z");
  EXPECT_EQ(Call("A", "Before"), CValue(1));
  EXPECT_EQ(Call("A", "After"), CValue(2));
  const CRootRecord& root = Module("a.qvo").root(0);
  // Long grows ahead of the inner page, and Lines shrinks from three lines to one. Starts, lengths
  // and line counts of the pages have to follow both changes.
  EXPECT_EQ(root.page(3).line_count, 3);
  EXPECT_EQ(root.page(4).line_count, 1);
  EXPECT_EQ(language_->FindObject("A")->text().view().substr(root.page(4).start(), root.page(4).length()),
            "Lines = \"one\"\r\n");
}

TEST_F(WriteBack, LeavesALiteralThatHoldsAPage) {
  Load("a.qvo", "@object A\n@constructor: x = \"a@<Tag>b\"");
  // Writing the empty text would delete the page along with the literal around it.
  language_->SetValue("A", "x", "");
  EXPECT_EQ(Reloaded(folder_.Path("a.qvo"), "A"), "x = \"a b\"\r\n");
}

TEST_F(WriteBack, ReportsATextThatWouldNotReadBack) {
  Load("a.qvo", "@object A\n@constructor\n  n = 1\n  x = \"old\"");
  // One character more than the 8192 that are read back above. Only this literal is skipped; n is
  // still written.
  language_->SetValue("A", "x", CString(8193, 'a'));
  EXPECT_EQ(Reloaded(folder_.Path("a.qvo"), "A"), "n = 1.000000\r\nx = \"old\"\r\n");
  const ScriptError error = TakeError();
  EXPECT_EQ(error.code, ErrorCode::CannotWriteBack);
  EXPECT_EQ(error.line, 2);
}

TEST_F(WriteBack, SaveThisWaitsForSuccessAndDoesNotDisturbTheCallers) {
  Load("a.qvo", R"(
    @object A
    @constructor: x = ""
    @method Set
      x = %1
      savethis
      %2 + 1
    @method Outer
      Set %1, 0
      x = x + "!"
  )");
  CObject& object = *language_->FindObject("A");
  // The text plus 1 fails after savethis has run, so the save must be dropped although x was
  // already set.
  Call("A", "Set", {"failed", "no number"});
  TakeError();
  EXPECT_EQ(object.FindConstructor()->text(), "x = \"\"\r\n");

  const CString value(5000, 'v');
  // Set succeeds and saves x before Outer adds its mark, so the literal holds the value alone. The
  // constructor then grows by 5000 characters ahead of Outer, which is still running and must go
  // on at the right place.
  object.RunText("A.Outer \"" + value + "\"\nx = x + \"?\"");
  EXPECT_EQ(object.FindConstructor()->text(), "x = \"" + value + "\"\r\n");
  EXPECT_EQ(language_->Text("A", "x"), value + "!?");
}

}  // namespace
