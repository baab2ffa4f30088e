// Shows, for as long as the object lives, which step is under way and how the earlier ones ended. No messages are
// dispatched meanwhile, so every change is painted at once.
#pragma once

#include <string_view>

#include "krel/dialogs/dialog.h"

class CProgressDialog final : public CDialog {
 public:
  enum class Step { Files, Registry, Group };

  explicit CProgressDialog(CWindow* owner);
  ~CProgressDialog() override { Destroy(); }

  void MarkStep(Step step);
  void MarkDone(Step step, bool succeeded);
  void SetFileName(std::string_view path);

 private:
  bool OnInitDialog() override;
  // Esc must not end the dialog that the last message belongs to.
  bool OnCommandId(int /*id*/) override { return true; }
};
