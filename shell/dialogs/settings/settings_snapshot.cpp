/*
 * Warns the user and disables Cancel when the snapshot holds no number.
 */
#include "shell/dialogs/settings/settings_snapshot.h"

#include "krel/dialogs/dialog.h"
#include "krel/system/res_string.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/message_box.h"

void CSettingsSnapshot::ExplainIfMissing(CDialog& dialog) const {
  // Restore gives the number up as well, so this has to be called before it.
  if (number_) return;
  CMessageBox(&dialog).Information(CResString(IDS_SETTINGS_NOT_COPIED));
  dialog.DisableItem(IDCANCEL);
}
