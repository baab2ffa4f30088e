#include "krel/core/assertion.h"

#include <gtest/gtest.h>

#include "tests/support/assertion_catcher.h"

TEST(Assertion, ReportsTheCallersLineAndGoesOn) {
  const CAssertionCatcher catcher;
  const CString circumstance(3000, 'c');
  EXPECT_TRUE(Assert(true, "menu"));
  const int line = __LINE__ + 1;
  EXPECT_FALSE(Assert(false, "menu", circumstance));

  ASSERT_EQ(catcher.count(), 1);
  EXPECT_EQ(
      catcher.reports()[0].Text(),
      CString::Format("Assertion failed:      menu, line %i\nCircumstance:          ", line) + circumstance + "\n");
}
