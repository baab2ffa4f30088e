// The installer's questions. Each stores its answers only when it ends with IDOK.
#pragma once

#include <string_view>

#include "krel/dialogs/dialog.h"
#include "krel/dialogs/focus_keeper.h"
#include "setup/setup_options.h"

// A box of the installer, owned by one of its windows or none. Like its dialogs, it comes in front of the windows of
// other programs as far as Windows allows.
int ShowBox(const CWindow* owner, std::string_view text, std::string_view caption, UINT type);

// Opens in the middle of the screen, and gives the focus back when the object goes.
class CSetupDialog : public CDialog {
 public:
  using CDialog::CDialog;

 protected:
  virtual void Fill() = 0;
  virtual void Store() {}

  bool OnInitDialog() override;
  bool OnCommandId(int id) override;
  // At most 999 characters.
  CString TypedText() const;

 private:
  CFocusKeeper focus_;
};

// Ends with the id of the button that was pressed.
class CSetupMainDialog final : public CSetupDialog {
 public:
  CSetupMainDialog(CWindow* owner, const Surroundings& surroundings)
      : CSetupDialog(owner, "DIALOG_MAIN"), surroundings_(surroundings) {}

 private:
  void Fill() override;
  bool OnCommandId(int id) override;

  Surroundings surroundings_;
};

class CUserDialog final : public CSetupDialog {
 public:
  CUserDialog(CWindow* owner, CString& name) : CSetupDialog(owner, "DIALOG_USER"), name_(name) {}

 private:
  void Fill() override;
  void Store() override { name_ = TypedText(); }

  CString& name_;
};

class CLicenseDialog final : public CSetupDialog {
 public:
  explicit CLicenseDialog(CWindow* owner) : CSetupDialog(owner, "DIALOG_LICENSE") {}

 private:
  void Fill() override;
};

// Edits the folder as it is typed, and the three switches of the options.
class CFolderDialog final : public CSetupDialog {
 public:
  CFolderDialog(CWindow* owner, CString& folder, SetupOptions& options, CString note)
      : CSetupDialog(owner, "DIALOG_DIR"), folder_(folder), options_(options), note_(std::move(note)) {}

 private:
  void Fill() override;
  void Store() override;

  CString& folder_;
  SetupOptions& options_;
  CString note_;
};

class CObjectFilesDialog final : public CSetupDialog {
 public:
  CObjectFilesDialog(CWindow* owner, std::vector<CString>& files) : CSetupDialog(owner, "DIALOG_QVO"), files_(files) {}

 private:
  void Fill() override;
  void Store() override;

  std::vector<CString>& files_;
};
