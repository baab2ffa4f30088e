// The twelve names that give a script object built-in methods.
#pragma once

#include <optional>
#include <string_view>

enum class SystemObjectId {
  // These keep settings in the registry.
  Application,
  File,
  Text,
  MainMenu,
  Page,
  Tree,
  ToolBar,
  StatusBar,
  Print,
  // These do not.
  PopupMenu,
  Block,
  Color,
};

constexpr int kOptionsKeyCount = 9;
constexpr int kSystemObjectCount = 12;

constexpr bool HasOptionsKey(SystemObjectId id) { return static_cast<int>(id) < kOptionsKeyCount; }

std::string_view SystemObjectName(SystemObjectId id);

// Case counts.
std::optional<SystemObjectId> FindSystemObjectId(std::string_view name);
