/*
 * Both checks go through RepairActivePage and differ only in what they do after a repair.
 */
#include "shell/line_count_check.h"

#include "krel/core/assertion.h"
#include "krel/windows/system.h"
#include "shell/editor_registry.h"
#include "shell/main_window.h"
#include "views/text/text_window.h"

namespace {

constexpr char kModule[] = "misc";
constexpr char kRepairCounter[] = "Line_mismatch_count";

bool RepairActivePage() {
  CTextWindow* window = MainWindow().ActiveTextWindow();
  // False without an active window, and also when nothing was repaired, so the callers act on a
  // repair only.
  if (!window || !window->root().RepairLineCount(window->shown_page())) return false;
  // The scroll ranges depend on the line count, which has just changed.
  window->UpdateScrollRanges();
  return true;
}

}  // namespace

void CheckLineCount() {
  if (RepairActivePage()) {
    Fail(kModule, "Line numbers mismatch.\nContinue to repair the problem.");
    Language().CallMethod("Application", "Message", {"Lines count reajusted"});
  }
  // Runs whether or not there was a repair.
  CSystem::CheckHeap(kModule);
}

void CheckLineCountQuietly() {
  if (!RepairActivePage()) return;
  const unsigned repairs = ParseInteger(ReadEditorValue(kInformationsKey, kRepairCounter));
  // A stored 4 becomes 5, written as text.
  SetRegistryString(OpenEditorKey(kInformationsKey), kRepairCounter, CString::Format("%u", repairs + 1));
}
