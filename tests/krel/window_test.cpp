#include "krel/windows/window.h"

#include <gmock/gmock.h>

#include "krel/drawing/dc.h"
#include "krel/windows/application.h"
#include "tests/krel/sample_window.h"
#include "tests/krel/windows_resources.h"
#include "tests/support/assertion_catcher.h"

namespace {

using testing::ElementsAre;

class CSlotRecorder : public CSampleWindow {
 public:
  std::vector<CString> slots;
  WPARAM command = 0;

 protected:
  LRESULT OnCreate(const CWindowMessage& message) override { return Note(message.window == handle() ? "create" : ""); }
  LRESULT OnDestroy(const CWindowMessage&) override { return Note("destroy"); }
  LRESULT OnClose(const CWindowMessage&) override { return Note("close"); }
  LRESULT OnActivate(const CWindowMessage&) override { return Note("activate"); }
  LRESULT OnMove(const CWindowMessage&) override { return Note("move"); }
  LRESULT OnSize(const CWindowMessage&) override { return Note("size"); }
  LRESULT OnHScroll(const CWindowMessage&) override { return Note("hscroll"); }
  LRESULT OnVScroll(const CWindowMessage&) override { return Note("vscroll"); }
  LRESULT OnMouseMove(const CWindowMessage&) override { return Note("mouse"); }
  LRESULT OnLButtonDown(const CWindowMessage&) override { return Note("down"); }
  LRESULT OnLButtonUp(const CWindowMessage&) override { return Note("up"); }
  LRESULT OnCommand(const CWindowMessage& message) override {
    command = message.wparam;
    return Note("command");
  }
  void OnPaint(CDC&) override { Note("paint"); }
  void OnChildDestroyed(CWindow& child) override { Note(child.handle() ? "bound child" : "child"); }

 private:
  LRESULT Note(const char* slot) {
    slots.emplace_back(slot);
    return 0;
  }
};

TEST(Window, MessagesReachTheirSlots) {
  CSlotRecorder window;
  ASSERT_TRUE(window.Create());
  EXPECT_EQ(window.slots.front(), "create");
  EXPECT_EQ(CSystem::FindObject(window.handle()), &window);

  const std::pair<UINT, const char*> cases[] = {
      {WM_CLOSE, "close"},     {WM_ACTIVATE, "activate"}, {WM_MOVE, "move"},       {WM_SIZE, "size"},
      {WM_HSCROLL, "hscroll"}, {WM_VSCROLL, "vscroll"},   {WM_MOUSEMOVE, "mouse"}, {WM_LBUTTONDOWN, "down"},
      {WM_LBUTTONUP, "up"},    {WM_COMMAND, "command"},   {WM_PAINT, "paint"},     {WM_ENDSESSION, "close"}};
  for (const auto& [message, slot] : cases) {
    window.slots.clear();
    window.SendMessage(message, MAKEWPARAM(101, 1));
    EXPECT_THAT(window.slots, ElementsAre(slot));
  }
  EXPECT_EQ(window.command, 101U);

  CWindow child(&window, "Child", {.left = 10, .right = 210, .top = 20, .bottom = 120});
  ASSERT_TRUE(child.Create());
  EXPECT_EQ(child.GetBounds(), CBounds::At(10, 20, 200, 100));
  child.Destroy();
  EXPECT_EQ(window.slots.back(), "child");

  HWND handle = window.handle();
  window.Destroy();
  EXPECT_EQ(window.slots.back(), "destroy");
  EXPECT_EQ(CSystem::FindObject(handle), nullptr);
}

TEST(Window, DeletedBeforeItsWindowIsReportedAndUnbound) {
  const CAssertionCatcher catcher;
  auto window = std::make_unique<CWindow>(nullptr, "Forgotten");
  ASSERT_TRUE(window->Create());
  HWND handle = window->handle();
  window.reset();
  ASSERT_EQ(catcher.count(), 1);
  EXPECT_EQ(catcher.reports()[0].circumstance, "The window should be destroyed before the destructor is called");
  EXPECT_EQ(CSystem::FindObject(handle), nullptr);
  DestroyWindow(handle);
}

TEST(Application, SplitsTheCommandLine) {
  const std::pair<const char*, std::vector<CString>> cases[] = {
      {"", {}},
      {" one  two\tthree ", {"one", "two", "three"}},
      {"program.exe\" /s file", {"/s", "file"}},
      {"\"C:\\My files\\a.qv\"", {"\"C:\\My", "files\\a.qv\""}}};
  CApplication application(nullptr);
  for (const auto& [line, arguments] : cases) {
    application.ParseCommandLine(line);
    EXPECT_EQ(application.arguments(), arguments) << line;
  }

  CString many;
  for (int count = 0; count < 200; ++count) many += "x ";
  application.ParseCommandLine(many);
  EXPECT_EQ(application.arguments().size(), 128U);
}

TEST(Application, RunsUntilAnAcceleratorClosesTheMainWindow) {
  CSampleWindow window;
  window.LoadAccelerators(IDR_SAMPLE_KEYS);
  window.on_message = [&](const CWindowMessage& message) {
    if (message.message == WM_COMMAND && message.wparam == ID_SAMPLE_COMMAND) window.PostMessage(WM_CLOSE);
  };
  COleApplication application(&window);
  const CWhen shown([&] { return window.IsVisible(); },
                    [&] {
                      ASSERT_TRUE(BringToFront(window.handle()));
                      Press(VK_F5);
                    });
  EXPECT_EQ(application.Run(), 0);
  EXPECT_EQ(window.handle(), nullptr);
  EXPECT_EQ(application.module_file(), application.module_folder() + "krel_tests.exe");
}

TEST(Application, TheAcceleratorTableStopsAtItsSize) {
  const auto window = [](INT_PTR number) { return reinterpret_cast<HWND>(number); };
  for (int number = 1; number <= 257; ++number) {
    EXPECT_EQ(CSystem::AddAccelerators(window(number), nullptr), number <= 256) << number;
  }
  EXPECT_TRUE(CSystem::AddAccelerators(window(1), nullptr)) << "it has its entry already";
  CSystem::RemoveAccelerators(window(1));
  EXPECT_TRUE(CSystem::AddAccelerators(window(257), nullptr));
  for (int number = 1; number <= 257; ++number) CSystem::RemoveAccelerators(window(number));
}

TEST(Application, EndsWhenTheMainWindowRefusesToBeCreated) {
  struct CRefusing : CApplicationWindow {
    using CApplicationWindow::CApplicationWindow;
    LRESULT OnCreate(const CWindowMessage&) override { return -1; }
  } application("Refusing");
  EXPECT_EQ(application.Run(), 0);
}

TEST(AssertionBox, GoesOnAfterIgnore) {
  const CWhen answer = WhenBoxShows("Debugging version: Internal error", [](HWND box) { Choose(box, IDIGNORE); });
  EXPECT_EQ(CSystem::ReportAssertion("menu", 12, "Why"), IDIGNORE);
}

// A second box, about the window that is left, would wait for ever.
void AbortWithAWindowOpen() {
  SetAssertionReporter({});
  static CApplicationWindow application("Left open");
  application.Create();
  const CWhen answer = WhenBoxShows("Debugging version: Internal error", [](HWND box) { Choose(box, IDABORT); });
  Fail("menu");
}

TEST(AssertionBoxDeathTest, AbortEndsTheProgramWithoutAnotherReport) {
  EXPECT_EXIT(AbortWithAWindowOpen(), testing::ExitedWithCode(1), "");
}

}  // namespace
