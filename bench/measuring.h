// Clocks and medians. All times are in milliseconds.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <vector>

class CStopwatch {
 public:
  double Elapsed() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start_ = Clock::now();
};

// Asks again and again, without a pause. Waiting in vain is a failure, as in a test, and ends the benchmark.
void SpinUntil(const std::function<bool()>& condition);
// Once in a millisecond: for work that takes many, and that a stream of questions to the system would slow down.
void PollUntil(const std::function<bool()>& condition);

// Lets the display catch up with what a program that has settled has painted.
void Rest();

double Median(std::vector<double> figures);

// The median of what each of the functions returns. They take turns, so that a busy moment of the machine falls on all
// alike. A first round, which fills the caches, does not count.
template <typename... Functions>
std::array<double, sizeof...(Functions)> MediansInTurns(int rounds, Functions&&... functions) {
  (functions(), ...);
  std::array<std::vector<double>, sizeof...(Functions)> figures;
  for (int round = 0; round < rounds; ++round) {
    auto next = figures.begin();
    (next++->push_back(functions()), ...);
  }
  return std::apply([](const auto&... each) { return std::array{Median(each)...}; }, figures);
}
