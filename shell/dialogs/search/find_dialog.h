// The two modeless dialogs, Find and Replace. They edit the main window's find parameters, keep them in the settings,
// and have the active text window search.
#pragma once

#include "document/text/text_search.h"
#include "shell/dialogs/app_dialog.h"

class CMainWindow;

class CFindDialogBase : public CAppDialog {
 protected:
  CFindDialogBase(CMainWindow& main_window, int dialog_template);

  bool OnInitDialog() override;
  bool OnCommandId(int id) override;
  // What OnCommandId lets through.
  virtual bool OnButton(int id);

  // Into the find parameters and the settings. Every button takes what the dialog holds, so that it opens with that.
  virtual void ReadControls();
  // Selects the next hit, in whichever window shows it.
  bool Search();
  void Report(const CString& text);
  void ReportNotFound();
  void FindNext();

  CMainWindow& main_window_;
  CFindParams& params_;

 private:
  CString OfferedText() const;
  void ShowStart(FindStart start);
};

class CFindDialog final : public CFindDialogBase {
 public:
  explicit CFindDialog(CMainWindow& main_window);
};

class CReplaceDialog final : public CFindDialogBase {
 public:
  explicit CReplaceDialog(CMainWindow& main_window);

 private:
  bool OnInitDialog() override;
  bool OnButton(int id) override;

  void ReadControls() override;
  bool HasSelection() const;
  // Whether Find Next could have selected what is selected.
  bool IsHitSelected() const;
  // False when the text is as it was.
  bool ReplaceSelection();
  void Replace();
  void ReplaceAll();
  void ReportReplacements(int count);
};
