/*
 * Prints through the editor's own menus and dialogs, and reads back what reached the printer as
 * sheets of text with their positions. A test typically opens a document, sets the layout in one
 * dialog, starts the job in another, and compares the sheets with the lines it expects. The
 * fixture owns the printer, and its Print forgets the last job first, so one test can print
 * several times. The last test runs without that fixture, and expects a refusal from each way to
 * print.
 */
#include <utility>

#include "krel/system/country.h"
#include "resources/editor/dialogs/before_printing_ids.h"
#include "resources/editor/dialogs/configure_printing_ids.h"
#include "resources/editor/dialogs/print_preview_ids.h"
#include "tests/e2e/editor.h"
#include "tests/support/file_printer.h"

// The ids of the controls in the system's dialogs; after the rest of Windows.
#include <dlgs.h>
#include <winspool.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Longer than one sheet, and shorter than two.
constexpr int kLongPage = 100;

// The pattern brings its own line end, so "  line %d\n" gives text for a document, and "line %d|"
// the same lines as they are expected on the sheets.
CString NumberedLines(const char* pattern) {
  CString lines;
  for (int line = 1; line <= kLongPage; ++line) lines += CString(pattern).Substitute(line);
  return lines;
}

// Sets the user's system of measurement for as long as it lives.
class CMeasurement {
 public:
  explicit CMeasurement(const char* system) { SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, system); }
  ~CMeasurement() { SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, previous_.c_str()); }

 private:
  // Read before the constructor's body changes the setting, since members are initialized first.
  // Where two of these live at once, the later one goes first, so the value from before both comes
  // back last.
  CString previous_ = GetLocaleText(LOCALE_IMEASURE);
};

class Printing : public CEditorTest {
 protected:
  void StartWithDocument() {
    Start(WriteDocument(
        "a.qv", "@root One\nfirst\nsecond\nthird\n@page Long\n" + NumberedLines("  line %d\n") + "@root Two\nlast\n"));
  }

  CDialogBox Configure() {
    Menu("&File:Page set&up");
    return Dialog("Configure printing");
  }

  CDialogBox BeforePrinting(std::string_view menu_item = "&File:&Print") {
    Menu(menu_item);
    return Dialog("Before printing");
  }

  std::vector<PrintedSheet> Print(CDialogBox before_printing, CFilePrinter& printer) {
    // Without this, the wait below would end at once on the sheets of the job before.
    printer.ForgetJob();
    before_printing.Click(IDOK);
    Await([&] { return !printer.Sheets().empty(); });
    return printer.Sheets();
  }
  std::vector<PrintedSheet> Print(CDialogBox before_printing) { return Print(before_printing, printer_); }

  CFilePrinter printer_;
};

TEST_F(Printing, PutsEveryLineOnceAndInOrderBetweenHeaderAndFooterInEachMode) {
  StartWithDocument();
  // Compact lets pages follow on one another, medium begins Long on a new sheet, and large begins
  // Two on one as well: two, three and four sheets for the same lines.
  const struct {
    int mode;
    std::vector<CString> titles_at_top;  // of each sheet; empty where a page goes on
  } cases[] = {
      {IDC_PRINTING_COMPACT, {"One", ""}},
      {IDC_PRINTING_MEDIUM, {"One", "Long", ""}},
      {IDC_PRINTING_LARGE, {"One", "Long", "", "Two"}},
  };
  for (const auto& [mode, titles_at_top] : cases) {
    Configure().Click(mode).Click(IDOK);
    CString body;
    std::vector<CString> tops;
    for (const PrintedSheet& sheet : Print(BeforePrinting())) {
      ASSERT_GT(sheet.size(), 2U);
      tops.push_back(sheet[1].text.view().starts_with("line") ? "" : sheet[1].text);
      EXPECT_EQ(sheet.front().text, folder_.Path("a.qv"));
      EXPECT_EQ(sheet.back().text, CString::Format("Page %d", static_cast<int>(tops.size())));
      for (size_t i = 1; i < sheet.size(); ++i) EXPECT_GT(sheet[i].y, sheet[i - 1].y) << sheet[i].text;
      // Leaves out the header and the footer. The bars show where each line ends, and the whole
      // body must be the same in all three modes.
      for (size_t i = 1; i + 1 < sheet.size(); ++i) body += sheet[i].text + '|';
    }
    EXPECT_EQ(body, "One|first|second|third|<Long>|Long|" + NumberedLines("line %d|") + "Two|last|");
    EXPECT_EQ(tops, titles_at_top);
  }
}

TEST_F(Printing, TakesARootAPageOrASelection) {
  Start(WriteDocument("a.qv", "@root One\nfirst\nsecond\n@page Sub\n  inner\n@root Two\nlast\n"));
  // The scope is chosen on the way, and what is left out stays so for the run.
  CDialogBox before = BeforePrinting().Check(IDC_INCLUDE_HEADER, false).Check(IDC_INCLUDE_FOOTER, false);
  before.Click(IDC_BEFORE_PRINTING_MORE);
  Dialog("Configure printing").Click(IDC_PRINTING_ROOT).Click(IDOK);
  EXPECT_THAT(TextsOf(Print(before)), ElementsAre("One|first|second|<Sub>|Sub|inner"));

  Press(VK_DOWN);
  Press(VK_RIGHT);
  // One selected character is enough: the whole line it stands in is printed.
  Press({VK_SHIFT, VK_RIGHT});
  EXPECT_THAT(TextsOf(Print(BeforePrinting("&Edit:P&rint selection"))), ElementsAre("second"));

  Click(Cell(2, 2));
  ASSERT_THAT(Caption().str(), HasSubstr("Sub"));
  EXPECT_THAT(TextsOf(Print(BeforePrinting("&Page:Pr&int page"))), ElementsAre("Sub|inner"));

  printer_.ForgetJob();
  // A cancelled dialog must neither print nor keep the check mark; forgetting the job first makes
  // the empty printer prove it.
  BeforePrinting().Check(IDC_INCLUDE_HEADER).Click(IDCANCEL);
  EXPECT_FALSE(BeforePrinting().IsChecked(IDC_INCLUDE_HEADER));
  EXPECT_TRUE(printer_.Sheets().empty());
}

// A call holds copies of its macro's pages, which the macro prints once.
TEST_F(Printing, LeavesOutTheTextOfACall) {
  Start(WriteDocument("a.qv",
                      "@root One\n@page Copy\n  me\n  @page Inc\n    inc\n@macro Copy\n  me\n  @page Inc\n    inc\n"));
  CDialogBox before = BeforePrinting().Check(IDC_INCLUDE_HEADER, false).Check(IDC_INCLUDE_FOOTER, false);
  // [Copy] stands for the call and <Copy> for the macro, so me and inc come once, below the macro.
  EXPECT_THAT(TextsOf(Print(before)), ElementsAre("One|[Copy]|<Copy>|Copy|me|<Inc>|Inc|inc"));
}

TEST_F(Printing, PreviewTurnsThroughTheSheets) {
  StartWithDocument();
  Menu("&File:Print previe&w");
  CDialogBox preview = Dialog("Print preview");
  const auto turn = [&](int button) {
    preview.Click(button);
    // The update region is empty as soon as painting begins, so this alone does not show that it
    // is over.
    Await([&] { return !GetUpdateRect(preview.window(), nullptr, FALSE); });
    SendMessageA(preview.window(), WM_NULL, 0, 0);  // answered once the painting is over
    Picture picture = Photograph(preview.window());
    // Without the buttons, which show the focus.
    for (int y = 0; y < picture.height; ++y) std::fill_n(&picture.pixels[y * picture.width], 250, 0);
    return std::pair(preview.Text(IDC_PREVIEW_SHEET), picture);
  };
  const auto first = turn(IDC_PREVIEW_PREVIOUS);
  const auto second = turn(IDC_PREVIEW_NEXT);
  EXPECT_EQ(first.first, "1");
  EXPECT_EQ(second.first, "2");
  EXPECT_FALSE(first.second == second.second);
  EXPECT_TRUE(turn(IDC_PREVIEW_NEXT) == second);
  EXPECT_TRUE(turn(IDC_PREVIEW_PREVIOUS) == first);
  Press(VK_ESCAPE);
  EXPECT_FALSE(HasDialog());
}

TEST_F(Printing, KeepsItsSettingsAndShowsMarginsInTheUsersUnit) {
  const CMeasurement metric("0");
  Start();
  CDialogBox dialog = Configure();
  EXPECT_EQ(dialog.Text(IDC_PRINTING_MARGINS), "Margins(cm)");
  EXPECT_EQ(dialog.Text(IDC_PRINTING_TOP), "1,40");
  // 2,54 centimetres are one inch, so the dialog must show 1.00 after the change of unit.
  dialog.SetText(IDC_PRINTING_TOP, "2,54").SetText(IDC_PRINTING_HEADER, "&lTop").Click(IDC_PRINTING_LARGE).Click(IDOK);
  Configure().SetText(IDC_PRINTING_HEADER, "Cancelled").Click(IDCANCEL);

  const CMeasurement inches("1");
  Restart();
  const CDialogBox again = Configure();
  EXPECT_EQ(again.Text(IDC_PRINTING_MARGINS), "Margins(Inch)");
  EXPECT_EQ(again.Text(IDC_PRINTING_TOP), "1.00");
  EXPECT_EQ(again.Text(IDC_PRINTING_HEADER), "&lTop");
  EXPECT_TRUE(again.IsChecked(IDC_PRINTING_LARGE));
}

TEST_F(Printing, StaysWithTheChosenPrinterPaperAndFont) {
  const CFilePrinter default_printer("Another printer");
  StartWithDocument();
  Menu("&File:P&rinter");
  Dialog("Print Setup").Select(cmb1, CFilePrinter::kName).Click(rad2).Click(IDOK);
  EXPECT_EQ(Print(BeforePrinting()).size(), 3U) << "in landscape";

  CDialogBox dialog = Configure().Click(IDC_PRINTING_FONT);
  Dialog("Font").Select(cmb3, "20").Click(IDOK);
  dialog.Click(IDOK);
  EXPECT_GT(Print(BeforePrinting()).size(), 4U);
  // Neither job may go to the other printer, so the choice outlasts the first one.
  EXPECT_TRUE(default_printer.Sheets().empty());
}

TEST_F(Printing, SaysWhenTheMarginsLeaveNoRoom) {
  StartWithDocument();
  // As centimetres or as inches, 50 is more than the height of an A4 sheet, 29.7 centimetres.
  Configure().SetText(IDC_PRINTING_TOP, "50").Click(IDOK);
  // Print is not used here, as it would wait for sheets that never come.
  BeforePrinting().Click(IDOK);
  EXPECT_THAT(Dialog("Error").AllText().str(), HasSubstr("no room"));
  EXPECT_EQ(printer_.Output(), "(no file)");
}

using PrintingWithoutAPrinter = CEditorTest;

TEST_F(PrintingWithoutAPrinter, EveryWayToPrintSaysThatThereIsNone) {
  DWORD length = 0;
  ASSERT_FALSE(GetDefaultPrinterA(nullptr, &length)) << "a printer is installed";
  Start(folder_.Write("a.txt", "text"));
  // The default argument is taken at the call, so a failure names the line of the way that was
  // tried, not one in here.
  const auto says_so = [this](Where where = Where::current()) {
    EXPECT_THAT(Dialog("Error", where).AllText().str(), HasSubstr("No printer is installed"))
        << "at line " << where.line();
    Press(VK_RETURN);
  };
  Menu("&File:Print previe&w");
  says_so();
  Menu("&File:Page set&up");
  says_so();
  // There the system says so itself.
  Menu("&File:P&rinter");
  EXPECT_THAT(Dialog("Print").AllText().str(), HasSubstr("install a printer"));
  Press(VK_RETURN);
  Menu("&File:&Print");
  CDialogBox before_printing = Dialog("Before printing").Click(IDC_BEFORE_PRINTING_PREVIEW);
  says_so();
  before_printing.Click(IDC_BEFORE_PRINTING_MORE);
  says_so();
  before_printing.Click(IDOK);
  says_so();
  // The last OK must close the dialog itself too, not just the box with the error.
  EXPECT_FALSE(HasDialog());
}

}  // namespace
