#include <gtest/gtest.h>

#include "krel/core/assertion.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // A box would hang the test. One that expects a report holds a CAssertionCatcher.
  SetAssertionReporter([](const AssertionReport& report) { ADD_FAILURE() << report.Text(); });
  return RUN_ALL_TESTS();
}
