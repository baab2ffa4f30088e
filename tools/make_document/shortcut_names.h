// Shortcuts by name: "F4", "Ctrl+S", "Shift+Insert".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The code that a page stores: the modifier's virtual key in the low byte, the key's in the next.
std::optional<uint32_t> ParseShortcut(std::string_view name);
