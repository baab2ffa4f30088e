// The system's message boxes. Each leaves the focus where it was.
//
//   CMessageBox(this).Error(CResString(IDS_CANNOT_RENAME));
#pragma once

#include "document/answer.h"
#include "krel/windows/window.h"

class CMessageBox {
 public:
  explicit CMessageBox(const CWindow* owner = nullptr) : owner_(owner) {}

  // `type` and the result are the system's MB_ and ID values; 0 when the box cannot be shown.
  int Show(const CString& text, const CString& caption, UINT type) const;

  void Error(const CString& text) const;
  void Information(const CString& text) const;
  // A question that cannot be shown answers Cancel.
  Answer AskYesNo(const CString& text, const CString& caption = "Question") const;
  Answer AskYesNoCancel(const CString& text, const CString& caption = "Question") const;

 private:
  const CWindow* owner_;
};
