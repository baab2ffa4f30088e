// How soon a key shows on the screen: in a program that runs, and in one that has only just been started.
#include "bench/benchmarks.h"
#include "bench/landmark.h"
#include "bench/measuring.h"
#include "bench/samples.h"

namespace {

constexpr int kKey = 'X';
constexpr int kKeysInRound = 25;
constexpr DWORD kPauseBetweenKeys = 10;

// A program to type into.
struct Contender {
  CProgram& program;
  CString command_line;
  const char* text_class;  // of the window that takes the keys
};

Contender Editor(CBenchEditor& editor, std::string_view name) {
  return {editor, '"' + editor.ProgramPath() + "\" " + editor.folder_.Path(name), "TextWindowsClass"};
}

Contender Notepad(CProgram& program, const CString& path) { return {program, "notepad.exe " + path, "Edit"}; }

// Returns as soon as a key would reach the text.
void Launch(const Contender& contender) {
  contender.program.Launch(contender.command_line);
  PollUntil([&] {
    HWND focus = contender.program.Focus();
    return ClassOf(focus) == contender.text_class && GetAncestor(focus, GA_ROOT) == GetForegroundWindow();
  });
}

// Returns the window that takes the keys.
HWND LaunchAndSettle(const Contender& contender) {
  Launch(contender);
  contender.program.Settle();
  return contender.program.Focus();
}

// At the start of a row, so that all of it moves. The key is taken back after each time.
double TimeKeys(CProgram& program) {
  CLandmark moved_row(program.Focus(), [&] { program.Press(kKey); });
  std::vector<double> times;
  for (int i = 0; i < kKeysInRound; ++i) {
    Press(VK_BACK);
    SpinUntil([&] { return !moved_row.IsShown(); });
    Sleep(kPauseBetweenKeys);

    const CStopwatch watch;
    KeyDown(kKey);
    SpinUntil([&] { return moved_row.IsShown(); });
    times.push_back(watch.Elapsed());
    KeyUp(kKey);
  }
  program.Kill();
  return Median(times);
}

double TimeKeysIn(const Contender& contender) {
  LaunchAndSettle(contender);
  Maximize(contender.program);
  return TimeKeys(contender.program);
}

enum class Place { Start, End };

double TimeKeysIn(CBenchEditor& editor, std::string_view name, Place place = Place::Start) {
  editor.Open(name);
  if (place == Place::End) {
    editor.Press({VK_CONTROL, VK_END});
    editor.Press(VK_HOME);
  }
  return TimeKeys(editor);
}

// Times a program's start, up to the first key on the screen.
class CStartTimer {
 public:
  explicit CStartTimer(const Contender& contender)
      : contender_(contender), moved_row_(LaunchAndSettle(contender), [&] { contender.program.Press(kKey); }) {
    contender_.program.Kill();
  }

  double operator()() {
    PollUntil([this] { return !moved_row_.IsShown(); });
    const CStopwatch watch;
    Launch(contender_);
    Press(kKey);
    PollUntil([this] { return moved_row_.IsShown(); });
    const double time = watch.Elapsed();
    contender_.program.Kill();
    return time;
  }

 private:
  Contender contender_;
  CLandmark moved_row_;
};

}  // namespace

Rows MeasureKeys(CBenchEditor& editor) {
  editor.WriteDocument("pages.qv", OutlineSource(10'000, "pages.cpp"));
  CProgram other;
  const auto [small, notepad, bare, large_start, large_end, pages] = MediansInTurns(
      7, [&] { return TimeKeysIn(editor, kSmallFile); },
      [&] { return TimeKeysIn(Notepad(other, editor.folder_.Path(kSmallFile))); },
      [&] {
        return TimeKeysIn({other, "Z:" BUILD_DIR "/bench/bare_window.exe", "BareWindow"});
      },
      [&] { return TimeKeysIn(editor, kLargeFile); }, [&] { return TimeKeysIn(editor, kLargeFile, Place::End); },
      [&] { return TimeKeysIn(editor, "pages.qv"); });
  return {{"key press to repainted row, 100 KB file", small, "Wine's Notepad", notepad, 1.0 / 7},
          {"the same", small, "a bare window that redraws one row", bare, 1.5},
          {"the same at the start of 32 MB", large_start, "100 KB", small, 1.25},
          {"the same at the end of 32 MB", large_end, "100 KB", small, 1.25},
          {"the same among 10,000 pages", pages, "100 KB", small, 1.5}};
}

Rows MeasureStart(CBenchEditor& editor) {
  CProgram other;
  CStartTimer start_small(Editor(editor, kSmallFile));
  CStartTimer start_notepad(Notepad(other, editor.folder_.Path(kSmallFile)));
  CStartTimer start_large(Editor(editor, kLargeFile));
  const auto [small, notepad, large] = MediansInTurns(11, start_small, start_notepad, start_large);
  return {{"start until a key shows, 100 KB file", small, "Wine's Notepad", notepad, 1},
          {"the same, 32 MB file", large, "100 KB", small, 1.5}};
}
