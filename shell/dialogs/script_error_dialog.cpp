/*
 * Shows one script error from its own copy: the message for its code, then the file, object,
 * method and line. Help is offered only if a language exists and its Application object has a text
 * for HelpFile.
 */
#include "shell/dialogs/script_error_dialog.h"

#include <utility>

#include "krel/system/res_string.h"
#include "resources/editor/dialogs/script_error_ids.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/help_topic.h"

CScriptErrorDialog::CScriptErrorDialog(CWindow* owner, ScriptError error)
    : CAppDialog(owner, IDD_SCRIPT_ERROR), error_(std::move(error)) {}

bool CScriptErrorDialog::OnInitDialog() {
  SetText(CResString(IDS_SCRIPT_ERROR));
  // The message strings are numbered in the order of the error codes: code 2 takes the string at
  // base + 2. A new code needs its string at the matching place.
  SetItemText(IDC_SCRIPT_ERROR_TEXT, CResString(IDS_SCRIPT_ERROR_BASE + static_cast<int>(error_.code)));
  SetItemText(IDC_SCRIPT_ERROR_FILE, error_.file);
  SetItemText(IDC_SCRIPT_ERROR_OBJECT, error_.object);
  SetItemText(IDC_SCRIPT_ERROR_METHOD, error_.method);
  SetItemInt(IDC_SCRIPT_ERROR_LINE, error_.line);
  // Help itself goes through a script, of an object that may not be there.
  EnableItem(IDHELP,
             CLanguage::current() && Language().LookupValue("Application", "HelpFile", ValueType::Text).is_text());
  return true;
}

bool CScriptErrorDialog::OnCommandId(int id) {
  return id == IDHELP ? ShowHelp(HelpTopic::Configuration) : CAppDialog::OnCommandId(id);
}
