/*
 * Checks the string class and its free functions at their edges: positions past the end, null,
 * arguments that point into the string itself, long results, bytes beyond ASCII and numbers out of
 * range.
 */
#include "krel/core/string.h"

#include <gtest/gtest.h>

#include <climits>

TEST(String, InsertsAndDeletesWithinItsText) {
  CString text = "abc";
  text.Insert(1, "xy");
  EXPECT_EQ(text, "axybc");
  text.Delete(1, 3);
  EXPECT_EQ(text, "ac");
  // A position past the end means the end, and a count that is too large stops there.
  text.InsertChar(99, '!');
  EXPECT_EQ(text, "ac!");
  text.Delete(2, 99);
  EXPECT_EQ(text, "ac");
}

TEST(String, TakesNullForNoText) {
  const char* null = nullptr;
  EXPECT_EQ(CString(null), "");
  CString text = "kept";
  text.Assign(null);
  EXPECT_EQ(text, "kept");
}

TEST(String, AcceptsAPartOfItself) {
  const CString alphabet = "abcdefghijklmnopqrstuvwxyz";
  CString text = alphabet;
  text.Append(text);
  // 52 letters go into the middle of the same 52. The source lies in the buffer that has to grow
  // and shift, and the result has 104.
  text.Insert(26, text);
  EXPECT_EQ(text, alphabet + alphabet + alphabet + alphabet);
  // Skips three of the four alphabets: 104 - 26 = 78.
  text.Assign(text.c_str() + 78);
  EXPECT_EQ(text, alphabet);
  text = text.view().substr(23);
  EXPECT_EQ(text, "xyz");
}

TEST(String, FormatsTextsOfAnyLength) {
  const CString name(5000, 'n');
  EXPECT_EQ(CString::Format("%s:%03i", name.c_str(), 7), name + ":007");
  // The "%s" inside an argument is copied as text and takes no argument of its own.
  EXPECT_EQ(CString("%s, %s, %u, %.1f").Substitute(name, "50%s", 3, 1.5F), name + ", 50%s, 3, 1.5");
}

TEST(String, FoldsTheCaseOfAsciiLettersOnly) {
  EXPECT_TRUE(EqualsNoCase("Main.CPP", "mAIN.cpp"));
  // These bytes differ by 0x20, as a capital and its small letter do, and so do the brackets
  // below. Setting that bit blindly would make them equal.
  EXPECT_FALSE(EqualsNoCase("\xC4", "\xE4"));
  EXPECT_FALSE(EqualsNoCase("[", "{"));
  EXPECT_LT(CompareNoCase("ab", "ABC"), 0);
  // Bytes compare as unsigned; a signed 0xE4 would be negative and come before "Z".
  EXPECT_GT(CompareNoCase("\xE4", "Z"), 0);
  EXPECT_TRUE(StartsWithNoCase("base.QVO", "BASE"));
  EXPECT_TRUE(EndsWithNoCase("base.QVO", ".qvo"));
  EXPECT_FALSE(EndsWithNoCase("qvo", ".qvo"));
}

TEST(String, StripsWhatItSharesWithAnother) {
  EXPECT_EQ(StripCommonPrefix(R"(C:\docs\a\b.txt)", R"(C:\docs\)"), R"(a\b.txt)");
  EXPECT_EQ(StripCommonPrefix("abc", "aBc"), "bc");
  EXPECT_EQ(StripCommonPrefix("ab", "abc"), "");
}

TEST(String, ParsesALeadingInteger) {
  // Parsing stops at the first byte that is no digit, and a number out of range ends at the
  // nearest limit of int.
  const struct {
    const char* text;
    int value;
  } cases[] = {{" \t42px", 42},          {"-7", -7}, {"+7", 7}, {"x1", 0}, {"", 0}, {"99999999999999999999", INT_MAX},
               {"-99999999999", INT_MIN}};
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseInteger(text), value) << text;
}
