/*
 * Loads a cursor and remembers the one it replaces, which the destructor puts back; nested holders
 * must therefore go in reverse order of setting.
 */
#include "krel/windows/cursor.h"

#include "krel/core/assertion.h"
#include "krel/windows/system.h"

CCursor::CCursor(CResourceName name, bool set_now) : CCursor(CSystem::instance(), name, set_now) {}

CCursor::CCursor(HINSTANCE module, CResourceName name, bool set_now) : cursor_(LoadCursorA(module, name.get())) {
  if (set_now) Set();
}

CCursor::~CCursor() {
  if (previous_) SetCursor(previous_);
}

void CCursor::Set() {
  Assert(cursor_ != nullptr, "cursor");
  previous_ = SetCursor(cursor_);
}
