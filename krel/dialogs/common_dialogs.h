// The system's dialogs for files, fonts, colours and printers. DoModal returns IDOK, or IDCANCEL when the user cancels
// or the dialog fails. Their windows are the system's: handle() stays null. All `flags` are the system's own.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "krel/dialogs/dialog.h"

class CCommonDialog : public CDialog {
 protected:
  explicit CCommonDialog(CWindow* owner) : CDialog(owner) {}
};

class CFileDialog : public CCommonDialog {
 public:
  // `filter` is like "Text(*.txt);Sources(*.c;*.h)". The default extension has no point. Any text may be empty.
  CFileDialog(CWindow* owner, std::string_view folder, std::string_view file_name, std::string_view filter,
              std::string_view default_extension, DWORD flags);

  // An empty title is the system's.
  virtual int ExecuteOpen(std::string_view title = {});
  virtual int ExecuteSave(std::string_view title = {});
  int DoModal() override;

  // The chosen path, and its last part.
  CString GetFileName() const;
  CString GetFileTitle() const;

  // For the flags and the filter index.
  OPENFILENAMEA& record() { return record_; }

 private:
  int Execute(bool saving, std::string_view title);

  bool saving_ = false;
  std::string folder_;
  std::string filter_;
  std::string default_extension_;
  std::string title_;
  std::string file_name_;  // these two are buffers that the system fills
  std::string file_title_;
  OPENFILENAMEA record_ = {};
};

class CFontDialog : public CCommonDialog {
 public:
  // On OK the chosen font replaces `*result`. A caller that needs only log_font() and point_size() passes null.
  CFontDialog(CWindow* owner, const CFont* initial, std::unique_ptr<CFont>* result, DWORD flags,
              const CDC* device = nullptr);

  int DoModal() override;

  const LOGFONTA& log_font() const { return log_font_; }
  // In whole points.
  int point_size() const { return record_.iPointSize / 10; }

 protected:
  // The empty font that the choice is made into.
  virtual std::unique_ptr<CFont> NewFont();

 private:
  std::unique_ptr<CFont>* result_;
  LOGFONTA log_font_ = {};
  CHOOSEFONTA record_ = {};
};

class CColorDialog : public CCommonDialog {
 public:
  // Starts on `color`, and changes it on OK only.
  CColorDialog(CWindow* owner, COLORREF& color, DWORD flags);

  int DoModal() override;
  COLORREF GetColor() const { return record_.rgbResult; }

 private:
  COLORREF& color_;
  std::array<COLORREF, 16> custom_colors_ = {};
  CHOOSECOLORA record_ = {};
};

// It may be run again and again, and then starts from the printer chosen last.
class CPrintDialog : public CCommonDialog {
 public:
  CPrintDialog(CWindow* owner, DWORD flags);
  ~CPrintDialog() override;

  int DoModal() override;

  // Empty before a printer has been chosen.
  CString GetDriverName() const;
  CString GetDeviceName() const;
  CString GetPortName() const;
  // The chosen printer's settings, valid until the next DoModal; null when there are none.
  const DEVMODEA* LockDevMode() const;
  // The context that PD_RETURNDC asked for, or null. It is the caller's from then on: give it to a CPrinterDC.
  [[nodiscard]] HDC TakeDC();

  // For the flags and the owner of the next run.
  PRINTDLGA& record() { return record_; }
  // Why the last run failed, such as PDERR_NODEFAULTPRN; 0 when it did not, or the user cancelled.
  DWORD error() const { return error_; }

 private:
  CString GetName(WORD DEVNAMES::*offset) const;
  // The context that nobody has taken, and the lock on the settings.
  void DropResults();
  void ForgetPrinter();

  PRINTDLGA record_ = {};
  DWORD error_ = 0;
  mutable const DEVMODEA* locked_mode_ = nullptr;
};
