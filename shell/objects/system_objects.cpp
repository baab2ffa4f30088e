#include "shell/objects/system_objects.h"

#include "shell/objects/editor_object.h"

std::unique_ptr<CSysObject> CreateSystemObject(SystemObjectId id) {
  // In the order of SystemObjectId.
  constexpr std::unique_ptr<CSysObject> (*kFactories[kSystemObjectCount])() = {
      NewSysApplication, NewSysFile,      NewSysText,  NewSysMainMenu,  NewSysPage,  NewSysTree,
      NewSysToolBar,     NewSysStatusBar, NewSysPrint, NewSysPopupMenu, NewSysBlock, NewSysColor};
  return kFactories[static_cast<int>(id)]();
}
