// The one channel for programming errors. A report does not end the program by itself: the code behind a check goes
// on, and must cope.
//
//   constexpr char kModule[] = "menu";
//   if (!Assert(position < count_, kModule, "Invalid index")) return;
#pragma once

#include <functional>
#include <source_location>
#include <string_view>

#include "krel/core/string.h"

struct AssertionReport {
  CString module;  // the short name of the source module
  int line = 0;
  CString circumstance;  // often empty

  // The report as the user reads it.
  CString Text() const;
};

using AssertionReporter = std::function<void(const AssertionReport&)>;

// Sends all further reports to `reporter` and returns the previous one. While there is none (an empty function), they
// go to the default reporter.
AssertionReporter SetAssertionReporter(AssertionReporter reporter);

// Replaces the default reporter, which at first writes to the standard error stream. A program with windows installs
// its message box here, and so never displaces the reporter of a test.
void SetDefaultAssertionReporter(void (*reporter)(const AssertionReport&));

void ReportAssertion(const AssertionReport& report);

// Reports the caller's line.
void Fail(std::string_view module, std::string_view circumstance = {},
          std::source_location where = std::source_location::current());

// Reports the caller's line unless `condition` holds. Returns the condition.
inline bool Assert(bool condition, std::string_view module, std::string_view circumstance = {},
                   std::source_location where = std::source_location::current()) {
  if (!condition) Fail(module, circumstance, where);
  return condition;
}
