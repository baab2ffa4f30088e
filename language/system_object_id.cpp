#include "language/system_object_id.h"

namespace {

// In the order of SystemObjectId.
constexpr std::string_view kNames[kSystemObjectCount] = {"Application", "File",      "Text",    "MainMenu",
                                                         "Page",        "Tree",      "ToolBar", "StatusBar",
                                                         "Print",       "PopupMenu", "Block",   "Color"};

}  // namespace

std::string_view SystemObjectName(SystemObjectId id) { return kNames[static_cast<int>(id)]; }

std::optional<SystemObjectId> FindSystemObjectId(std::string_view name) {
  for (int i = 0; i < kSystemObjectCount; ++i) {
    if (kNames[i] == name) return static_cast<SystemObjectId>(i);
  }
  return std::nullopt;
}
