// Whether ten times the pages or hits take about ten times as long. Only the work itself is timed, in an editor that
// runs already: the time of a start or of a dialog would flatter the ratio.
#include "bench/benchmarks.h"
#include "bench/measuring.h"
#include "bench/samples.h"
#include "resources/editor/dialogs/find_ids.h"

namespace {

constexpr int kFew = 3'000;
constexpr int kMany = 30'000;

CString Name(const char* pattern, int count) { return CString::Format(pattern, count); }
CString DocumentName(int count) { return Name("pages%d.qv", count); }
CString BoundName(int count) { return Name("bound%d.cpp", count); }
CString FoldedName(int count) { return Name("folded%d.cpp", count); }
CString PlainName(int count) { return Name("plain%d.cpp", count); }

// Agrees to the open dialog, and starts the clock when that has gone.
CStopwatch AgreeToDialog(CBenchEditor& editor) {
  HWND dialog = editor.Dialog({}).window();
  Press(VK_RETURN);
  PollUntil([dialog] { return !IsWindow(dialog); });
  return {};
}

// Through the file dialog of Ctrl and this key.
double TimeOpening(CBenchEditor& editor, int key, const CString& name) {
  editor.Open();
  editor.Press({VK_CONTROL, key});
  editor.EnterFileName(editor.folder_.Path(name));
  const CStopwatch watch = AgreeToDialog(editor);
  PollUntil([&] { return ClassOf(editor.Focus()) == "TextWindowsClass"; });
  editor.SettleWith(PollUntil);
  return watch.Elapsed();
}

double TimeOpen(CBenchEditor& editor, int count) { return TimeOpening(editor, 'O', DocumentName(count)); }

double TimeExplode(CBenchEditor& editor, int count) {
  const double time = TimeOpening(editor, 'T', FoldedName(count));
  EXPECT_THAT(editor.CopyAll().str(), testing::Not(testing::HasSubstr("{{{")));
  return time;
}

// The document, and its text file with the fold marks.
double TimeSave(CBenchEditor& editor, int count) {
  editor.Open(DocumentName(count));
  editor.Type("x");
  editor.Press({VK_CONTROL, 'S'});
  const CString old_text = editor.folder_.Read(BoundName(count));
  const CStopwatch watch = AgreeToDialog(editor);
  editor.SettleWith(PollUntil);
  const double time = watch.Elapsed();
  EXPECT_GT(editor.folder_.Read(BoundName(count)).GetLength(), old_text.GetLength());
  return time;
}

// Up to the box that tells the count.
double TimeReplaceAll(CBenchEditor& editor, const CString& name, int count) {
  editor.Open(name);
  editor.Press({VK_CONTROL, 'H'});
  CDialogBox dialog = editor.Dialog("Replace");
  dialog.SetText(IDC_FIND_TEXT, kWordInEachFunction).SetText(IDC_FIND_REPLACEMENT, "SumOfTheWeights");
  dialog.Check(IDC_FIND_FROM_BEGINNING);
  const CStopwatch watch;
  Press({VK_MENU, 'A'});
  PollUntil([&] { return !IsWindowEnabled(dialog.window()); });
  const double time = watch.Elapsed();
  EXPECT_THAT(editor.Dialog("Information").AllText().str(), testing::HasSubstr(std::to_string(count)));
  return time;
}

double TimeReplaceInPage(CBenchEditor& editor, int count) { return TimeReplaceAll(editor, PlainName(count), count); }

double TimeReplaceInPages(CBenchEditor& editor, int count) {
  return TimeReplaceAll(editor, DocumentName(count), count);
}

constexpr struct {
  const char* work;
  double (*time)(CBenchEditor&, int count);
} kWorks[] = {
    {"opening 30,000 pages", TimeOpen},
    {"saving 30,000 pages", TimeSave},
    {"exploding 30,000 fold marks", TimeExplode},
    {"Replace All, 30,000 hits in one page", TimeReplaceInPage},
    {"Replace All, a hit in each of 30,000 pages", TimeReplaceInPages},
};

}  // namespace

Rows MeasureGrowth(CBenchEditor& editor) {
  for (const int count : {kFew, kMany}) {
    editor.WriteDocument(DocumentName(count), OutlineSource(count, BoundName(count)));
    editor.folder_.Write(FoldedName(count), FoldedSource(count));
    editor.folder_.Write(PlainName(count), SourceOfFunctions(count));
  }
  Rows rows;
  for (const auto& each : kWorks) {
    const auto [many, few] = MediansInTurns(
        3, [&] { return each.time(editor, kMany); }, [&] { return each.time(editor, kFew); });
    rows.push_back({each.work, many, "3,000", few, 15});
  }
  return rows;
}
