/*
 * Turns a failed check into a report and hands it to one receiver. ReportAssertion looks up that
 * receiver at each call: the installed function if there is one, otherwise the plain pointer
 * behind it, so a change of either takes effect with the next report.
 */
#include "krel/core/assertion.h"

#include <cstdio>
#include <utility>

namespace {

void WriteToStandardError(const AssertionReport& report) { std::fputs(report.Text().c_str(), stderr); }

// Initialized with a constant, so it is set before constructors of static objects run and can
// already receive their reports.
void (*default_reporter)(const AssertionReport&) = WriteToStandardError;

// Never destroyed, because constructors and destructors of static objects report too.
AssertionReporter& Reporter() {
  static AssertionReporter& reporter = *new AssertionReporter;
  return reporter;
}

}  // namespace

CString AssertionReport::Text() const {
  return CString::Format("Assertion failed:      %s, line %u\nCircumstance:          %s\n", module.c_str(),
                         static_cast<unsigned>(line), circumstance.c_str());
}

AssertionReporter SetAssertionReporter(AssertionReporter reporter) {
  return std::exchange(Reporter(), std::move(reporter));
}

void SetDefaultAssertionReporter(void (*reporter)(const AssertionReport&)) { default_reporter = reporter; }

void ReportAssertion(const AssertionReport& report) {
  if (Reporter()) {
    Reporter()(report);
  } else {
    default_reporter(report);
  }
}

void Fail(std::string_view module, std::string_view circumstance, std::source_location where) {
  ReportAssertion({module, static_cast<int>(where.line()), circumstance});
}
