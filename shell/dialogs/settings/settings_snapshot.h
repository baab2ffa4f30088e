// The settings of a system object as they were when a dialog opened. The dialog changes the real ones, so that Apply
// shows them, and its Cancel calls Restore.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "language/language.h"

class CDialog;

class CSettingsSnapshot {
 public:
  explicit CSettingsSnapshot(std::string_view object) : object_(object), number_(Language().BackupSettings(object)) {}
  CSettingsSnapshot(const CSettingsSnapshot&) = delete;
  CSettingsSnapshot& operator=(const CSettingsSnapshot&) = delete;
  ~CSettingsSnapshot() { End(false); }

  // When no copy could be made, tells the user before anything changes, and greys the dialog's Cancel: it would take
  // nothing back.
  void ExplainIfMissing(CDialog& dialog) const;
  // Without a copy, nothing changes.
  void Restore() { End(true); }

 private:
  void End(bool restore) {
    if (const auto number = std::exchange(number_, std::nullopt)) Language().RestoreSettings(object_, *number, restore);
  }

  CString object_;
  std::optional<int> number_;
};
