// The twelve system objects, as the rest of the shell sees them.
#pragma once

#include <memory>

#include "language/sys_object.h"
#include "language/system_object_id.h"
#include "shell/objects/script_menu.h"

std::unique_ptr<CSysObject> CreateSystemObject(SystemObjectId id);

// The tables of the objects MainMenu and PopupMenu; null while the object is not loaded.
CScriptMenu* MainMenuTable();
CScriptMenu* PopupMenuTable();
