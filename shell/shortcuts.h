// Keyboard shortcuts. They belong to script methods and to pages: a number with the modifier's virtual key code in its
// low byte and the key's in the next, or 0 for none.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>

#include "krel/core/string.h"
#include "shell/page_history.h"

class CWindow;

// Which keys are down, and what a key press does with that.
class CShortcutKeys {
 public:
  void SetDown(int key, bool down) { down_[key & 0xFF] = down; }
  void Clear() { down_.reset(); }

  bool MatchesMethod(uint32_t shortcut) const;
  bool MatchesPage(uint32_t shortcut) const;

  // Runs the first method that has the key or, failing that, posts a jump to the first such page. False when none has.
  bool OnKeyDown(int key);
  // Where the last posted jump leads; once.
  std::optional<PageAddress> TakePageJump();

 private:
  bool IsNavigationKeyDown() const;
  bool RunMethod();
  bool PostPageJump();

  std::bitset<256> down_;
  std::optional<PageAddress> page_jump_;
};

// As the keyboard layout calls it; empty for 0.
CString KeyName(int key);
// Such as "Ctrl+F5".
CString ShortcutKeyText(uint32_t shortcut);

enum class ReportOwner : bool { No, Yes };

// Whether a method of a loaded object file, or a page of an open document, has the shortcut.
bool FindShortcutOwner(const CWindow* report_owner, uint32_t shortcut, ReportOwner report);
