/*
 * PollUntil is SpinUntil with a sleep before each question, so both give up after a minute or at
 * any failure.
 */
#include "bench/measuring.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "krel/win32.h"

void SpinUntil(const std::function<bool()>& condition) {
  constexpr double kPatience = 60'000;
  const CStopwatch watch;
  while (!testing::Test::HasFailure() && !condition()) {
    // The failure itself ends the loop, at the next HasFailure.
    if (watch.Elapsed() > kPatience) ADD_FAILURE() << "Waited in vain.";
  }
}

void PollUntil(const std::function<bool()>& condition) {
  SpinUntil([&] {
    Sleep(1);
    return condition();
  });
}

void Rest() { Sleep(100); }

double Median(std::vector<double> figures) {
  std::ranges::sort(figures);
  // Four figures average indexes 1 and 2; five take index 2 twice. There must be at least one.
  return (figures[(figures.size() - 1) / 2] + figures[figures.size() / 2]) / 2;
}
