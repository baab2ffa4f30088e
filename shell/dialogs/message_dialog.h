// Notes and confirmations: messages that the user can switch off by clearing a check box. The answer given then is kept
// in the settings, and from then on comes back without a dialog. Cancel is never kept.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "document/answer.h"
#include "shell/dialogs/app_dialog.h"

// The settings Application.Note and Application.Confirmation: entries such as "41,2;", a message and its answer.
enum class AnswerList : std::uint8_t { Note, Confirmation };

// A message is known by the string id of its text.
class CMessageDialog : public CAppDialog {
 public:
  static constexpr int kMaxButtons = 4;

  void SetText(std::string_view text) { text_ = text; }
  // From right to left; the last one is the default. One too many is reported and left out.
  void AddButton(Answer answer);
  // Returns an Answer. It is Cancel for Escape, with or without such a button, and when the dialog cannot be shown.
  int DoModal() override;

  static std::optional<Answer> FindRememberedAnswer(int message_id, AnswerList list);
  // No answer has the message shown again.
  static void RememberAnswer(int message_id, std::optional<Answer> answer, AnswerList list);

 protected:
  CMessageDialog(CWindow* owner, AnswerList list, int message_id);

  bool OnInitDialog() override;
  bool OnCommandId(int id) override;

 private:
  int button_count() const { return static_cast<int>(buttons_.size()); }
  void MakeRoomForText();

  AnswerList list_;
  int message_id_;
  CString text_;
  std::vector<Answer> buttons_;
  Answer answer_ = Answer::Cancel;
  bool show_again_ = true;
};

class CNoteDialog final : public CMessageDialog {
 public:
  CNoteDialog(CWindow* owner, int message_id) : CMessageDialog(owner, AnswerList::Note, message_id) {}
};

class CConfirmationDialog final : public CMessageDialog {
 public:
  CConfirmationDialog(CWindow* owner, int message_id) : CMessageDialog(owner, AnswerList::Confirmation, message_id) {}
};

// The two dialogs in one call each. A note's text is the string `message_id`.
Answer ShowNote(CWindow* owner, int message_id, std::initializer_list<Answer> buttons = {Answer::Ok});
Answer Confirm(CWindow* owner, int message_id, std::string_view text, std::initializer_list<Answer> buttons);
