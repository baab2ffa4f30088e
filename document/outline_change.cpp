/*
 * Counts a root's open brackets; the last to close renews the macro states first, then tells the
 * host, then activates the views that waited.
 */
#include "document/outline_change.h"

#include <utility>

#include "document/document.h"
#include "document/document_host.h"

COutlineChange::COutlineChange(CRoot& root) : root_(root) { ++root_.open_changes_; }

COutlineChange::~COutlineChange() {
  if (--root_.open_changes_ > 0) return;
  root_.document().handle().UpdateMacroStates();
  document_host().OutlineChanged(root_.document());
  for (int i = 0; i < root_.view_count(); ++i) {
    if (std::exchange(root_.view(i).activation_due_, false)) root_.view(i).Activate();
  }
}
