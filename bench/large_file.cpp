// Work on all of a 32 MB file, against what the system needs to read or write it.
#include <cstdio>

#include "bench/benchmarks.h"
#include "bench/landmark.h"
#include "bench/measuring.h"
#include "bench/samples.h"
#include "krel/core/file_system.h"

namespace {

constexpr int kRounds = 15;

int64_t SizeOf(const CString& path) { return GetFileInfo(path).value_or(FileInfo()).size; }

// From the system's cache, and piece by piece into one small buffer: reading does not get faster than this.
double TimeReading(const CString& path) {
  std::vector<char> buffer(kMegabyte / 4);
  const CStopwatch watch;
  const FileStream file = OpenFileStream(path, FileMode::Read);
  while (std::fread(buffer.data(), 1, buffer.size(), file.get()) > 0) continue;
  return watch.Elapsed();
}

double TimeWriting(const CString& path, std::string_view bytes) {
  RemoveFile(path);
  const CStopwatch watch;
  const FileStream file = OpenFileStream(path, FileMode::CreateNew);
  EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file.get()), bytes.size());
  EXPECT_TRUE(FlushToDisk(file.get()));
  return watch.Elapsed();
}

Rows AgainstReading(CBenchEditor& editor, const char* work, const std::function<double()>& time_work) {
  const auto [time, reading] =
      MediansInTurns(kRounds, time_work, [&] { return TimeReading(editor.folder_.Path(kLargeFile)); });
  return {{work, time, "reading the file once", reading, 5}};
}

}  // namespace

// Each time in a new editor, which knows nothing of the text's end yet.
Rows MeasureJumpToEnd(CBenchEditor& editor) {
  editor.Open(kLargeFile);
  CLandmark last_rows(editor.TextWindow(), [&] { editor.Press({VK_CONTROL, VK_END}); });
  return AgainstReading(editor, "Ctrl+End in 32 MB", [&] {
    editor.Open(kLargeFile);
    KeyDown(VK_CONTROL);
    Rest();
    const CStopwatch watch;
    Press(VK_END);
    SpinUntil([&] { return last_rows.IsShown(); });
    const double time = watch.Elapsed();
    KeyUp(VK_CONTROL);
    return time;
  });
}

// Up to the moment that the editor asks the system for the box that says so, which disables its window.
// The word begins and ends like one that is in every function.
Rows MeasureSearch(CBenchEditor& editor) {
  editor.SetSetting("Text", "FindText", "Accelerate");
  editor.Open(kLargeFile);
  return AgainstReading(editor, "a search without a hit in 32 MB", [&] {
    HWND main_window = editor.MainWindow();
    Rest();
    const CStopwatch watch;
    Press(VK_F3);
    SpinUntil([&] { return !IsWindowEnabled(main_window); });
    const double time = watch.Elapsed();
    editor.Dialog("Information").Click(IDOK);
    return time;
  });
}

// The editor puts the new file in the old one's place only when it is flushed.
Rows MeasureSave(CBenchEditor& editor) {
  const CString path = editor.folder_.Path(kLargeFile);
  const CString bytes = editor.folder_.Read(kLargeFile);
  editor.Open(kLargeFile);
  const auto time_saving = [&] {
    const int64_t old_size = SizeOf(path);
    editor.Type("x");
    const CStopwatch watch;
    Press({VK_CONTROL, 'S'});
    editor.SettleWith(PollUntil);
    const double time = watch.Elapsed();
    EXPECT_EQ(SizeOf(path), old_size + 1);
    return time;
  };
  const auto [saving, writing] =
      MediansInTurns(kRounds, time_saving, [&] { return TimeWriting(editor.folder_.Path("written"), bytes); });
  return {{"saving 32 MB", saving, "writing and flushing as many bytes", writing, 2}};
}
