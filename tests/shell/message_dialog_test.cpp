/*
 * Checks the dialogs that ask or tell the user something and can remember the answer. Since such a
 * call blocks until it is answered, each test first gives CUser an action, which its timer then
 * performs inside the dialog's own message loop. Remembered answers are kept as text in members of
 * the Application object, one list for questions and one for notes, and the tests read them there.
 */
#include "shell/dialogs/message_dialog.h"

#include <functional>
#include <utility>

#include "krel/system/timer.h"
#include "krel/windows/control.h"
#include "resources/editor/dialogs/message_ids.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/message_box.h"
#include "tests/language/language_fixture.h"
#include "tests/shell/test_frame.h"
#include "tests/support/assertion_catcher.h"

namespace {

// Acts on the next dialog, from within its modal loop. Further dialogs are not expected, and are cancelled.
class CUser final : public CTimer {
 public:
  CUser() : CTimer(nullptr, 10, 1) {}

  void AtNextDialog(std::function<void(HWND)> action) { action_ = std::move(action); }
  void PressAtNextDialog(int key) {
    AtNextDialog([key](HWND) { Press(key); });
  }
  // Clears the check box first.
  void SwitchOffAtNextDialog(int key) {
    // Alt with the button's letter works wherever the focus is.
    AtNextDialog([key](HWND dialog) {
      CheckDlgButton(dialog, IDC_MESSAGE_SHOW_AGAIN, BST_UNCHECKED);
      Press({VK_MENU, key});
    });
  }

 private:
  void OnTimer() override {
    HWND dialog = GetActiveWindow();
    // #32770 is the window class of Windows dialogs. The timer keeps firing while a dialog is
    // open, so one that was served is passed over.
    if (dialog == served_ || ClassOf(dialog) != "#32770" || !IsWindowVisible(dialog)) return;
    served_ = dialog;
    EXPECT_TRUE(BringToFront(dialog));
    // Empties action_ before running it, so an action serves one dialog and may set up the next.
    if (action_) return std::exchange(action_, nullptr)(dialog);
    ADD_FAILURE() << "Unexpected dialog " << TextOf(dialog);
    PostMessageA(dialog, WM_CLOSE, 0, 0);
  }

  std::function<void(HWND)> action_;
  HWND served_ = nullptr;
};

class MessageDialog : public CLanguageTest {
 protected:
  // The Application object must exist before an answer can be remembered.
  MessageDialog() { Load("base.qvo", "@object Application\n@constructor: Name = \"Test\"\n"); }

  Answer AskToOverwrite() {
    return Confirm(&frame_, IDS_ASK_OVERWRITE, "Overwrite?", {Answer::Cancel, Answer::All, Answer::No, Answer::Yes});
  }
  static CString Confirmations() { return Language().Value("Application", "Confirmation", ""); }

  CTestFrame frame_;
  CUser user_;
};

TEST_F(MessageDialog, EnterPressesTheLastButtonWhichAloneLooksLikeTheDefault) {
  const std::initializer_list<Answer> cases[] = {{Answer::Ok},
                                                 {Answer::No, Answer::Yes},
                                                 {Answer::Cancel, Answer::No, Answer::Yes},
                                                 {Answer::Cancel, Answer::All, Answer::No, Answer::Yes}};
  for (const auto& buttons : cases) {
    const int last = IDC_MESSAGE_BUTTON_1 + static_cast<int>(buttons.size()) - 1;
    user_.AtNextDialog([last](HWND dialog) {
      // Buttons fill the ids from the first one on, and those behind the last must be hidden.
      for (int id = IDC_MESSAGE_BUTTON_1; id <= IDC_MESSAGE_BUTTON_4; ++id) {
        HWND button = GetDlgItem(dialog, id);
        EXPECT_EQ(IsWindowVisible(button) != 0, id <= last) << id;
        EXPECT_EQ((GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON, id == last) << id;
      }
      EXPECT_EQ(GetFocus(), GetDlgItem(dialog, last));
      // On a button, Enter would press that one whatever the default is.
      SetFocus(GetDlgItem(dialog, IDC_MESSAGE_SHOW_AGAIN));
      Press(VK_RETURN);
    });
    EXPECT_EQ(Confirm(&frame_, IDS_ASK_DELETE_PAGE, "Delete?", buttons), buttons.end()[-1]);
  }
  // The check box was left on, so nothing may be remembered.
  EXPECT_EQ(Confirmations(), "");
}

TEST_F(MessageDialog, EscapeCancelsEvenWithoutSuchAButton) {
  user_.PressAtNextDialog(VK_ESCAPE);
  EXPECT_EQ(Confirm(&frame_, IDS_ASK_DELETE_PAGE, "Delete?", {Answer::No, Answer::Yes}), Answer::Cancel);
}

TEST_F(MessageDialog, CancelIsNeverRememberedAndAllIsRememberedAsYes) {
  user_.SwitchOffAtNextDialog('C');
  EXPECT_EQ(AskToOverwrite(), Answer::Cancel);
  EXPECT_EQ(Confirmations(), "");

  user_.SwitchOffAtNextDialog('A');
  EXPECT_EQ(AskToOverwrite(), Answer::Yes);
  // The message's number and the answer, where 2 is Yes. The next call must return it without a
  // dialog, as CUser has no action left and would report one.
  EXPECT_EQ(Confirmations(), "119,2;");
  EXPECT_EQ(AskToOverwrite(), Answer::Yes);
}

TEST_F(MessageDialog, ANoteIsRememberedInItsOwnList) {
  user_.SwitchOffAtNextDialog('O');
  EXPECT_EQ(ShowNote(&frame_, IDS_NOTE_MACRO_PAGE), Answer::Ok);
  EXPECT_EQ(ShowNote(&frame_, IDS_NOTE_MACRO_PAGE), Answer::Ok);
  EXPECT_EQ(Language().Text("Application", "Note"), "401,0;");
  EXPECT_EQ(Confirmations(), "");
}

TEST_F(MessageDialog, ReadsAndRewritesOneEntryOfAList) {
  // An entry matches by its whole number: 41 is found in neither 410 nor 141. Malformed entries
  // stay, a missing last semicolon is added, and the impossible answers 9 and -7 count as none and
  // are replaced.
  const struct {
    const char* before;
    std::optional<Answer> found;
    const char* after;
  } cases[] = {
      {"", {}, "41,3;"},
      {"26,3;41,2;60,2;", Answer::Yes, "26,3;41,3;60,2;"},
      {"410,2;141,2;", {}, "410,2;141,2;41,3;"},
      {"41;x;;41,2", Answer::Yes, "41;x;;41,3;"},
      {"26,2", {}, "26,2;41,3;"},
      {"41,9;", {}, "41,3;"},
      {"41,-7;", {}, "41,3;"},
  };
  for (const auto& [before, found, after] : cases) {
    Language().SetValue("Application", "Confirmation", before);
    EXPECT_EQ(CMessageDialog::FindRememberedAnswer(41, AnswerList::Confirmation), found) << before;
    CMessageDialog::RememberAnswer(41, Answer::No, AnswerList::Confirmation);
    EXPECT_EQ(Confirmations(), after);
  }
}

TEST_F(MessageDialog, AFifthButtonIsLeftOut) {
  const CAssertionCatcher catcher;
  user_.PressAtNextDialog(VK_RETURN);
  // Yes is the fourth button and thus the last one shown, so Enter presses it and not Ok.
  EXPECT_EQ(ShowNote(&frame_, IDS_NOTE_SAVE, {Answer::Cancel, Answer::All, Answer::No, Answer::Yes, Answer::Ok}),
            Answer::Yes);
  EXPECT_EQ(catcher.count(), 1);
}

TEST_F(MessageDialog, AQuestionBeyondTheNestingLimitAnswersCancel) {
  // Asks again from within its own start.
  class CNestingDialog final : public CAppDialog {
   public:
    CNestingDialog(int depth, Answer& answer) : CAppDialog(nullptr, IDD_NOTE), depth_(depth), answer_(answer) {}

   private:
    bool OnInitDialog() override {
      // Dialogs 1 to kMaxModalDepth open inside each other, and the innermost asks for one more.
      // That one must answer without being shown.
      if (depth_ < kMaxModalDepth) {
        CNestingDialog(depth_ + 1, answer_).DoModal();
      } else {
        answer_ = ShowNote(this, IDS_NOTE_SAVE, {Answer::Cancel, Answer::Ok});
      }
      // Ends the dialog before it is shown, so none waits for a user.
      return EndDialog(IDOK);
    }

    int depth_;
    Answer& answer_;
  };

  // Starts as an answer that the note does not offer, so Cancel can only come from the call.
  Answer answer = Answer::All;
  CNestingDialog(1, answer).DoModal();
  EXPECT_EQ(answer, Answer::Cancel);
}

TEST_F(MessageDialog, ABoxWithoutAnOwnerGivesTheFocusBack) {
  CButton button(frame_, "Focused", 1, CBounds::At(0, 0, 80, 20));
  ASSERT_TRUE(button.Create());
  button.SetFocus();
  // Posted, so that the box handles it in its own loop after this action has returned.
  user_.AtNextDialog([](HWND box) { PostMessageA(box, WM_COMMAND, IDNO, 0); });
  EXPECT_EQ(CMessageBox().AskYesNo("Really?"), Answer::No);
  EXPECT_TRUE(button.HasFocus());
}

}  // namespace
