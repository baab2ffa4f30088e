// What the editor takes of the machine's memory and processor.
#include "bench/benchmarks.h"
#include "bench/measuring.h"
#include "bench/samples.h"

// After the header that brings Windows.
#include <psapi.h>

namespace {

constexpr DWORD kWatchedTime = 3000;
constexpr double kNextToNone = 0.01;

// The most that it has needed so far, in megabytes.
double PeakMemory(const CProgram& program) {
  PROCESS_MEMORY_COUNTERS counters{};
  EXPECT_TRUE(GetProcessMemoryInfo(program.process(), &counters, sizeof counters));
  return static_cast<double>(counters.PeakWorkingSetSize) / kMegabyte;
}

double MemoryForEditing(CBenchEditor& editor, std::string_view name) {
  editor.Open(name);
  editor.Type("x");
  editor.Press({VK_CONTROL, VK_END});
  editor.Type("x");
  editor.Save();
  return PeakMemory(editor);
}

double Milliseconds(FILETIME time) { return (time.dwHighDateTime * 0x1p32 + time.dwLowDateTime) / 10'000; }

// Of its one thread, since Wine does not tell the times of another process.
double ProcessorTime(const CProgram& program) {
  FILETIME creation{}, exit{}, kernel{}, user{};
  EXPECT_TRUE(GetThreadTimes(program.thread(), &creation, &exit, &kernel, &user));
  return Milliseconds(kernel) + Milliseconds(user);
}

Row WatchProcessor(const CProgram& program, const char* work) {
  const double before = ProcessorTime(program);
  EXPECT_GT(before, 0) << "The system does not count the processor time.";
  const CStopwatch watch;
  Sleep(kWatchedTime);
  return {work, ProcessorTime(program) - before, "the time that passes", watch.Elapsed(), kNextToNone};
}

}  // namespace

Rows MeasureMemory(CBenchEditor& editor) {
  const auto [large, small] = MediansInTurns(
      3, [&] { return MemoryForEditing(editor, kLargeFile); }, [&] { return MemoryForEditing(editor, kSmallFile); });
  return {
      {"memory that a 32 MB file adds, at its peak", large - small, "its size", kLargeSize / kMegabyte, 1.25, "MB"}};
}

Rows MeasureIdle(CBenchEditor& editor) {
  editor.Open(kSmallFile);
  const Row idle = WatchProcessor(editor, "processor time while idle");

  editor.MoveMouse(editor.Cell(4, 2));
  ButtonDown();
  editor.Settle();
  editor.MoveMouse(editor.Cell(20, 6));
  const Row held = WatchProcessor(editor, "the same with the mouse button held still");
  ButtonUp();
  return {idle, held};
}
