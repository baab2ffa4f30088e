/*
 * Checks when a stored shortcut matches the keys held down, separately for methods and pages, and
 * how it is named.
 */
#include "shell/shortcuts.h"

#include <gtest/gtest.h>

#include <vector>

#include "krel/win32.h"

namespace {

// The modifier fills the low byte and the key the bits above: Ctrl+F5 is 0x11 | 0x74 << 8, or
// 0x7411.
constexpr uint32_t Shortcut(int modifier, int key) { return modifier | key << 8; }

TEST(Shortcuts, MatchByTheKeysThatAreDown) {
  // Shift is let through with End but not with F5, and for a page only if the shortcut has Ctrl.
  // Key 0 matches nothing.
  const struct {
    uint32_t shortcut;
    std::vector<int> down;
    bool method;
    bool page;
  } cases[] = {
      {Shortcut(0, VK_F5), {VK_F5}, true, true},
      {Shortcut(0, VK_F5), {VK_CONTROL, VK_F5}, false, false},
      {Shortcut(0, VK_F5), {VK_SHIFT, VK_F5}, false, false},
      {Shortcut(0, VK_END), {VK_SHIFT, VK_END}, true, false},
      {Shortcut(VK_CONTROL, VK_END), {VK_CONTROL, VK_SHIFT, VK_END}, true, true},
      {Shortcut(VK_CONTROL, VK_F5), {VK_F5}, false, false},
      {Shortcut(VK_CONTROL, 0), {VK_CONTROL, 0}, false, false},
  };
  for (const auto& [shortcut, down, method, page] : cases) {
    CShortcutKeys keys;
    for (const int key : down) keys.SetDown(key, true);
    EXPECT_EQ(keys.MatchesMethod(shortcut), method) << shortcut;
    EXPECT_EQ(keys.MatchesPage(shortcut), page) << shortcut;
  }
}

TEST(Shortcuts, AreNamedAfterTheirOwnKeysAndNotTheKeypad) {
  EXPECT_EQ(ShortcutKeyText(0), "");
  EXPECT_EQ(ShortcutKeyText(Shortcut(0, VK_F5)), "F5");
  // Home shares its scan code with keypad 7, apart from the extended bit.
  EXPECT_EQ(ShortcutKeyText(Shortcut(VK_SHIFT, VK_HOME)), "Shift+Home");
  EXPECT_EQ(ShortcutKeyText(Shortcut(0, VK_LEFT)), "Left");
}

}  // namespace
