/*
 * Fills plain and sorted string lists and compares them as one line of "text=value" pairs, which
 * shows order and values together. An added item gets the number of items before it as its value,
 * so the values also tell the order of adding.
 */
#include "krel/core/string_list.h"

#include <gtest/gtest.h>

#include "tests/support/assertion_catcher.h"

namespace {

CString Describe(const CStringList& list) {
  CString text;
  for (int i = 0; i < list.Count(); ++i) text += CString::Format("%s=%i ", list.ItemText(i), list.GetValue(i));
  return text;
}

}  // namespace

TEST(StringList, ValuesStayWithTheirItems) {
  CStringList list;
  for (const char* text : {"a", "b", "c"}) list.Add(text);
  EXPECT_TRUE(list.Insert(3, "end"));
  list.SetValue(3, 9);
  EXPECT_TRUE(list.Replace(2, "longer"));
  EXPECT_TRUE(list.Delete(0));
  EXPECT_EQ(Describe(list), "b=1 longer=2 end=9 ");
}

TEST(StringList, SortsPunctuationThenDigitsThenLetters) {
  CSortedStringList list;
  for (const char* text : {"beta", "Alpha", "_x", "10", "\xE4", "alp"}) list.AddSorted(text);
  // Lands before the equal "beta", behind five smaller items.
  EXPECT_EQ(list.AddSorted("BETA"), 5);
  EXPECT_EQ(Describe(list), "_x=2 \xE4=4 10=3 alp=5 Alpha=1 BETA=6 beta=0 ");

  // The list is its own source here. Its items are added anew in their sorted order, so the values
  // restart at 0 and the two equal items change places.
  list.AssignSorted(list);
  EXPECT_EQ(Describe(list), "_x=0 \xE4=1 10=2 alp=3 Alpha=4 beta=6 BETA=5 ");
}

TEST(StringList, ABadIndexChangesNothing) {
  CStringList list;
  list.Add("a");
  // With one item, 1 would still be a valid place to insert, at the end.
  EXPECT_FALSE(list.Insert(2, "x"));
  EXPECT_FALSE(list.Delete(1));
  EXPECT_FALSE(list.Replace(-1, "x"));
  EXPECT_FALSE(list.Get(1));
  EXPECT_EQ(list.ItemText(1), nullptr);

  const CAssertionCatcher catcher;
  EXPECT_EQ(list.GetString(1), "");
  list.SetValue(1, 5);
  // Only GetString and SetValue report a bad index; the calls above just fail.
  ASSERT_EQ(catcher.count(), 2);
  EXPECT_EQ(catcher.reports()[0].module, "strings");
  EXPECT_EQ(catcher.reports()[0].circumstance, "Invalid index");
  EXPECT_EQ(Describe(list), "a=0 ");
}
