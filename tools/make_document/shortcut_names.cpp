/*
 * Turns the name of a shortcut into its stored code: at most one modifier is taken off the front,
 * and the rest must be the name of one key in the tables. Anything else gives nullopt.
 */
#include "tools/make_document/shortcut_names.h"

#include "krel/core/string.h"

namespace {

struct Key {
  std::string_view name;
  uint32_t code;
};

constexpr Key kModifiers[] = {{"Shift+", 0x10}, {"Ctrl+", 0x11}};

constexpr Key kNamedKeys[] = {
    {"Backspace", 0x08}, {"Tab", 0x09},      {"Enter", 0x0D},   {"Pause", 0x13},  {"Escape", 0x1B}, {"Space", 0x20},
    {"PageUp", 0x21},    {"PageDown", 0x22}, {"End", 0x23},     {"Home", 0x24},   {"Left", 0x25},   {"Up", 0x26},
    {"Right", 0x27},     {"Down", 0x28},     {"Insert", 0x2D},  {"Delete", 0x2E}, {"Apps", 0x5D},   {"Multiply", 0x6A},
    {"Add", 0x6B},       {"Subtract", 0x6D}, {"Decimal", 0x6E}, {"Divide", 0x6F}};

struct NumberedKeys {
  const char* prefix;
  int first;
  int last;
  uint32_t first_code;
};

constexpr NumberedKeys kNumberedKeys[] = {{"", 0, 9, '0'}, {"Num", 0, 9, 0x60}, {"F", 1, 24, 0x70}};

std::optional<uint32_t> ParseKey(std::string_view name) {
  // Letters match in either case, the names in the tables only as they are written.
  if (name.size() == 1 && IsLetter(name[0])) return static_cast<uint8_t>(ToUpper(name[0]));
  for (const Key& key : kNamedKeys) {
    if (name == key.name) return key.code;
  }
  for (const auto& [prefix, first, last, first_code] : kNumberedKeys) {
    for (int number = first; number <= last; ++number) {
      // For F12 this is 0x70 + (12 - 1) = 0x7B.
      if (name == CString::Format("%s%d", prefix, number)) return first_code + (number - first);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<uint32_t> ParseShortcut(std::string_view name) {
  uint32_t modifier_code = 0;
  for (const Key& modifier : kModifiers) {
    if (!name.starts_with(modifier.name)) continue;
    name.remove_prefix(modifier.name.size());
    modifier_code = modifier.code;
    // A second modifier stays in the name, which then matches no key, so Ctrl+Shift+S is refused.
    break;
  }
  const std::optional<uint32_t> key = ParseKey(name);
  // Ctrl+S gives 0x5311, and F4 without a modifier 0x7300.
  return key ? std::optional(*key << 8 | modifier_code) : std::nullopt;
}
