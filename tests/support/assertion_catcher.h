// Collects the assertion reports that a test expects, for as long as it lives. Any other report fails the test.
#pragma once

#include <vector>

#include "krel/core/assertion.h"

class CAssertionCatcher {
 public:
  CAssertionCatcher()
      : previous_(SetAssertionReporter([this](const AssertionReport& report) { reports_.push_back(report); })) {}
  CAssertionCatcher(const CAssertionCatcher&) = delete;
  CAssertionCatcher& operator=(const CAssertionCatcher&) = delete;
  ~CAssertionCatcher() { SetAssertionReporter(previous_); }

  const std::vector<AssertionReport>& reports() const { return reports_; }
  int count() const { return static_cast<int>(reports_.size()); }

 private:
  std::vector<AssertionReport> reports_;
  AssertionReporter previous_;
};
