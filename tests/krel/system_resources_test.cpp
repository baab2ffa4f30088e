// The small things that a program borrows from the system: its strings, the locale, timers and cursors.
#include <gtest/gtest.h>

#include <optional>

#include "krel/system/country.h"
#include "krel/system/res_string.h"
#include "krel/system/standard_cursors.h"
#include "krel/system/timer.h"
#include "krel/windows/application.h"
#include "tests/krel/res_string_ids.h"
#include "tests/support/assertion_catcher.h"
#include "tests/support/desktop.h"

namespace {

class CCountingTimer : public CTimer {
 public:
  explicit CCountingTimer(int id) : CTimer(nullptr, 10, id) {}
  int ticks = 0;

 private:
  void OnTimer() override { ++ticks; }
};

class CTickedWindow : public CWindow {
 public:
  std::optional<int> last_id;

 private:
  LRESULT OnMessage(const CWindowMessage& message) override {
    if (message.message == WM_TIMER) last_id = message.wparam;
    return CWindow::OnMessage(message);
  }
};

}  // namespace

TEST(ResString, LoadsAWholeEntry) {
  EXPECT_EQ(CResString(IDS_TEST_PATTERN).Substitute(CString("a.c")), "Unable to save a.c");
  EXPECT_EQ(CResString(IDS_TEST_LONG).GetLength(), 300);
  EXPECT_EQ(CResString(IDS_TEST_MISSING), "");
}

TEST(Country, ReadsTheLocaleAndReportsAnUnknownItem) {
  EXPECT_EQ(GetCountryText(CountryText::DecimalSeparator).GetLength(), 1);
  EXPECT_EQ(GetLocaleNumber(LOCALE_IDEFAULTANSICODEPAGE), static_cast<int>(GetACP()));

  const CAssertionCatcher catcher;
  EXPECT_EQ(GetCountryNumber(CountryNumber{2}), 0);
  EXPECT_EQ(GetLocaleText(0xFFFF), "");
  ASSERT_EQ(catcher.count(), 2);
  EXPECT_EQ(catcher.reports()[0].circumstance, "Invalid index");
}

TEST(Timer, TicksAtItsOwnerUntilItIsDestroyed) {
  const CApplication application(nullptr);
  CTickedWindow window;
  ASSERT_TRUE(window.Create());
  {
    const CTimer earlier(&window, 600'000);
    const CTimer timer(&window, 10);
    EXPECT_EQ(timer.id(), earlier.id() + 1);
    EXPECT_TRUE(WaitUntil([&] { return window.last_id == timer.id(); }));
  }
  PumpMessages();
  window.last_id.reset();
  const CCountingTimer clock(1);
  EXPECT_TRUE(WaitUntil([&] { return clock.ticks >= 5; }));
  EXPECT_FALSE(window.last_id);
  window.Destroy();
}

TEST(WaitCursor, NestedHoldersRestoreInReverse) {
  const CStandardCursors cursors;
  SetCursor(cursors.i_beam());
  {
    const CWaitCursor outer;
    { const CWaitCursor inner; }
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_WAIT));
  }
  EXPECT_EQ(GetCursor(), cursors.i_beam());
}
