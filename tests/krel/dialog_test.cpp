/*
 * Runs modal and modeless dialogs, their items and the common file, font and color boxes against
 * the real system. CSampleDialog records the notifications and the draw state it receives, and
 * runs on_init while the dialog opens. A modal call blocks, so a test arranges its input
 * beforehand, either through on_init or with a CWhen that acts once the box shows. The item tests
 * work on a modeless dialog that their fixture opens before and ends after each test.
 */
#include "krel/dialogs/dialog.h"

#include <colordlg.h>
#include <gmock/gmock.h>

#include "krel/dialogs/common_dialogs.h"
#include "krel/windows/system.h"
#include "tests/krel/sample_window.h"
#include "tests/krel/windows_resources.h"
#include "tests/support/assertion_catcher.h"

namespace {

class CSampleDialog : public CDialog {
 public:
  explicit CSampleDialog(CWindow* owner = nullptr) : CDialog(owner, IDD_SAMPLE) {}

  std::function<void()> on_init;
  std::vector<std::pair<int, int>> notifications;  // code and id
  int drawn_state = 0;

 protected:
  bool OnInitDialog() override {
    if (on_init) on_init();
    return true;
  }
  bool OnNotifyCode(int code, int id, HWND) override {
    notifications.emplace_back(code, id);
    return false;
  }
  void OnDrawItem(CDrawItem& item) override { drawn_state = item.state; }
};

// Each dialog opens the next, and ends with its result plus one.
int Nest(CWindow* owner) {
  CSampleDialog dialog(owner);
  // The recursion has no stop of its own: it ends where DoModal returns without running on_init,
  // and each dialog above adds one to that value.
  dialog.on_init = [&] {
    // The handle must already lead to its object while OnInitDialog runs.
    EXPECT_EQ(CSystem::FindObject(dialog.handle()), &dialog);
    dialog.EndDialog(Nest(&dialog) + 1);
  };
  return dialog.DoModal();
}

TEST(ModalDialog, NestsEightDeep) {
  EXPECT_EQ(Nest(nullptr), 8);
  // The second run reaches the same depth only if the first left nothing behind that still counts
  // as open.
  EXPECT_EQ(Nest(nullptr), 8);
}

TEST(ModalDialog, EndsByKeyOrCloseBoxButNotByANotification) {
  CSampleDialog dialog;
  const CWhen typing = WhenBoxShows("Sample", [&](HWND window) {
    ASSERT_TRUE(BringToFront(window));
    // The letter changes the name field, which sends EN_CHANGE, and the line break presses the
    // default button.
    Type("a\n");
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_THAT(dialog.notifications, testing::Contains(std::pair(EN_CHANGE, IDC_NAME)));
  EXPECT_EQ(dialog.handle(), nullptr);

  dialog.on_init = [&] {
    // Posted messages wait, in order, until the dialog's loop runs. The first carries IDOK but
    // with a notification code, the second an id just past IDNO. Had either ended the dialog, the
    // result would not be IDCANCEL.
    dialog.PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, EN_CHANGE));
    dialog.PostMessage(WM_COMMAND, IDNO + 1);
    dialog.PostMessage(WM_CLOSE);
  };
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(Dialog, AMissingTemplateIsReportedAndLeavesNothingPending) {
  const CAssertionCatcher catcher;
  CDialog missing(nullptr, "MISSING");
  EXPECT_EQ(missing.DoModal(), -1);
  EXPECT_FALSE(missing.Create());
  ASSERT_EQ(catcher.count(), 2);
  // Report 0 comes from DoModal, report 1 from Create.
  EXPECT_EQ(catcher.reports()[1].circumstance, "Fails to initialize the dialog box");

  // The temporary dies at the end of this statement with its dialog still open, which causes the
  // third report. Its window must not be attached to missing, whose Create failed just before.
  ASSERT_TRUE(CSampleDialog().Create());
  EXPECT_EQ(missing.handle(), nullptr);
  ASSERT_EQ(catcher.count(), 3);
  EXPECT_EQ(catcher.reports()[2].circumstance, "Use Destroy() instead");
}

TEST(Dialog, AMessageThatFindsNoObjectIsReportedAndLeftToTheSystem) {
  CSampleDialog dialog;
  ASSERT_TRUE(dialog.Create());
  HWND window = dialog.handle();
  // Asked for while the window exists, because the handle leads nowhere after Destroy.
  const auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(window, DWLP_DLGPROC));
  dialog.Destroy();
  // Made after Destroy, so it counts just the stray message. The result 0 tells the system that
  // the procedure did not handle it.
  const CAssertionCatcher catcher;
  EXPECT_EQ(procedure(window, WM_CLOSE, 0, 0), 0);
  EXPECT_EQ(catcher.count(), 1);
}

class DialogItems : public testing::Test {
 protected:
  // Real clicks reach the dialog only where no other window covers it, so creating it is not
  // enough.
  void SetUp() override { ASSERT_TRUE(dialog_.Create() && BringToFront(dialog_.handle())); }
  void TearDown() override {
    dialog_.EndDialog(IDOK);
    EXPECT_EQ(dialog_.handle(), nullptr);
  }

  CSampleDialog dialog_;
};

TEST_F(DialogItems, HoldTextsAndNumbers) {
  const CString text(3000, 'x');
  dialog_.SetItemText(IDC_NAME, text);
  EXPECT_EQ(dialog_.GetItemText(IDC_NAME), text);
  // Text that is no number gives nullopt rather than 0, and so does -12 when it is read as
  // unsigned.
  EXPECT_EQ(dialog_.GetItemInt(IDC_NAME), std::nullopt);
  dialog_.SetItemInt(IDC_NAME, -12);
  EXPECT_EQ(dialog_.GetItemInt(IDC_NAME), -12);
  EXPECT_EQ(dialog_.GetItemInt(IDC_NAME, Sign::Unsigned), std::nullopt);
}

TEST_F(DialogItems, ListsAndCombosKeepDataWithSortedEntries) {
  for (const CItemList& list : {dialog_.ListBox(IDC_LIST), dialog_.ComboBox(IDC_COMBO)}) {
    list.Add("pear", 7);
    // The entries are sorted: "apple" takes index 0 and pushes "pear" to 1, and the data 7 must
    // move along with its entry.
    EXPECT_EQ(list.Add("apple", 9), 0);
    EXPECT_EQ(list.SelectedText(), std::nullopt);
    EXPECT_EQ(list.Find("PEAR"), 1);
    EXPECT_EQ(list.FindData(7), 1);
    list.Select(1);
    EXPECT_EQ(list.SelectedText(), "pear");
    // Without "apple", "pear" is back at index 0 and still has its 7.
    list.Delete(0);
    list.Select(0);
    EXPECT_EQ(list.SelectedData(), 7);
    // An index past the end clears the selection.
    list.Select(5);
    EXPECT_EQ(list.Selection(), std::nullopt);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
  }
}

TEST_F(DialogItems, ADisabledOneIgnoresClicksAndADrawnOneLearnsItsState) {
  dialog_.DisableItem(IDC_CHECK);
  Click(CenterOf(dialog_.GetItem(IDC_CHECK)));
  MoveMouse(CenterOf(dialog_.GetItem(IDC_DRAWN)));
  ButtonDown();
  EXPECT_TRUE(WaitUntil([this] { return dialog_.drawn_state == (CDrawItem::kFocused | CDrawItem::kSelected); }));
  ButtonUp();
  // Checked this late on purpose: the drawn item has already reacted to newer input, so the
  // earlier click has had its turn.
  EXPECT_FALSE(dialog_.IsButtonChecked(IDC_CHECK));

  dialog_.EnableItem(IDC_CHECK);
  Click(CenterOf(dialog_.GetItem(IDC_CHECK)));
  EXPECT_TRUE(WaitUntil([this] { return dialog_.IsButtonChecked(IDC_CHECK); }));
}

TEST_F(DialogItems, TheNewestColorsShowAndAHiddenOneLeavesTheScreen) {
  constexpr COLORREF kGreen = RGB(0, 255, 0);
  const auto shows_green = [this] { return Photograph(dialog_.handle()).Count(kGreen) > 0; };
  dialog_.SetControlColors(IDC_LABEL, RGB(255, 0, 0), RGB(0, 0, 255));
  // The second call for the same id replaces the colors of the first. Painting follows later
  // through messages, hence the waits.
  dialog_.SetControlColors(IDC_LABEL, CDialog::kSystemColor, kGreen);
  EXPECT_TRUE(WaitUntil(shows_green));
  dialog_.HideItem(IDC_LABEL);
  EXPECT_TRUE(WaitUntil(std::not_fn(shows_green)));
  dialog_.ShowItem(IDC_LABEL);
  EXPECT_TRUE(WaitUntil(shows_green));
}

TEST(FileDialog, TurnsFilterTextsIntoTheSystemsList) {
  using namespace std::string_view_literals;
  // Each entry becomes its whole text and then the pattern from its parentheses, both closed by a
  // zero, with one more zero after the last. A semicolon inside parentheses does not split, and
  // "Broken(*", which is not closed, is left out. The sv suffix counts the embedded zeros, which a
  // plain C string comparison would stop at.
  constexpr auto kList = "Text(*.txt)\0*.txt\0Sources(*.c;*.h)\0*.c;*.h\0\0"sv;
  CFileDialog dialog(nullptr, "", "", "Text(*.txt);Sources(*.c;*.h);Broken(*", "", 0);
  EXPECT_EQ(std::string_view(dialog.record().lpstrFilter, kList.size()), kList);
  EXPECT_EQ(CFileDialog(nullptr, "", "", "Plain", "", 0).record().lpstrFilter, nullptr);
}

TEST(FileDialog, ReturnsALongPathWhole) {
  const CString name(230, 'n');
  CFileDialog dialog(nullptr, "C:\\", name, "Text(*.txt)", "txt", OFN_HIDEREADONLY | OFN_NOCHANGEDIR);
  const CWhen answer = WhenBoxShows("Keep it", [](HWND box) { Choose(box, IDOK); });
  ASSERT_EQ(dialog.ExecuteSave("Keep it"), IDOK);
  // The path has 3 + 230 + 4 = 237 characters. The name has no extension, so the default "txt" is
  // added.
  EXPECT_EQ(dialog.GetFileName(), "C:\\" + name + ".txt");
  EXPECT_EQ(dialog.GetFileTitle(), name + ".txt");
}

TEST(FontDialog, ReplacesTheFontOnOkOnly) {
  // A negative height asks for the height of the characters, without the internal leading.
  auto font = std::make_unique<CFont>(0, -CWindowDC().PointsToPixels(12), "Liberation Mono", FW_BOLD, false);
  // Cancel comes first, so the second round still starts from the original font.
  for (const int button : {IDCANCEL, IDOK}) {
    const CFont* before = font.get();
    CFontDialog dialog(nullptr, before, &font, CF_SCREENFONTS);
    const CWhen answer = WhenBoxShows("Font", [button](HWND box) { Choose(box, button); });
    EXPECT_EQ(dialog.DoModal(), button);
    EXPECT_EQ(font.get() != before, button == IDOK);
  }
  EXPECT_NE(font->handle(), nullptr);
  EXPECT_STREQ(font->log_font().lfFaceName, "Liberation Mono");
}

TEST(ColorDialog, ChangesTheColorOnOkOnly) {
  constexpr COLORREF kStart = RGB(1, 2, 3);
  for (const int button : {IDCANCEL, IDOK}) {
    COLORREF color = kStart;
    const CWhen answer = WhenBoxShows("Color", [button](HWND box) {
      // Just the red part changes, so OK must give (200, 2, 3). CC_RGBINIT starts the box at the
      // given color, and CC_FULLOPEN opens the half with the number fields.
      SetDlgItemInt(box, COLOR_RED, 200, FALSE);
      Choose(box, button);
    });
    EXPECT_EQ(CColorDialog(nullptr, color, CC_RGBINIT | CC_FULLOPEN).DoModal(), button);
    EXPECT_EQ(color, button == IDOK ? RGB(200, 2, 3) : kStart);
  }
}

}  // namespace
