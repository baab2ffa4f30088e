/*
 * Drives another program from outside: starts its process, sends it keys and mouse moves through
 * the desktop, and reads its windows. Sent input is not yet handled input, so the input methods
 * end in Settle, which waits for a window of the program to be painted. Await ends early when a
 * fault box shows, and reports the failure at the caller's line. Dialog notes the title it is
 * asked for, which lets a fault box of that title pass, and hands out a CDialogBox that clicks
 * through the program again.
 */
#include "tests/e2e/program.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr char kDialogClass[] = "#32770";
// A title asked for must equal one of these in full to let its box pass, though a part of the
// title is enough to find it.
constexpr const char* kFaultTitles[] = {"Debugging version: Internal error", "Quillvane internal error",
                                        "Script error"};

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

CString LabelOf(HWND control) {
  std::string label = TextOf(control).str();
  std::erase(label, '&');
  return label;
}

// Unlike TextOf, this needs no answer from a program that is busy.
CString TitleOf(HWND window) {
  char title[MAX_PATH] = {};
  GetWindowTextA(window, title, sizeof title);
  return title;
}

CString TextsBelow(HWND window) {
  CString texts;
  for (HWND control : WindowsBelow(window)) {
    if (IsWindowVisible(control)) texts += TextOf(control) + '\n';
  }
  return texts;
}

}  // namespace

void CProgram::ExpectNoFault() const { EXPECT_FALSE(ShowsFault()) << DescribeDialogs(); }

void CProgram::Finish() {
  // The boxes vanish with the process, so the look for a fault has to come first.
  ExpectNoFault();
  Kill();
}

void CProgram::Launch(std::string_view command_line, const CString& folder, int show_command) {
  Kill();
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(show_command);
  CString line = command_line;
  ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             folder.empty() ? nullptr : folder.c_str(), &startup, &process_))
      << command_line;
}

void CProgram::Adopt(const char* title) {
  Kill();
  HWND window = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (window = FindWindowA(nullptr, title)) != nullptr; })) << title;
  // Only the thread's id is taken over, for ThreadState; thread() stays null for an adopted
  // program.
  process_.dwThreadId = GetWindowThreadProcessId(window, &process_.dwProcessId);
  process_.hProcess = OpenProcess(PROCESS_ALL_ACCESS, FALSE, process_.dwProcessId);
}

bool CProgram::IsRunning() const { return process() && WaitForSingleObject(process(), 0) == WAIT_TIMEOUT; }

std::optional<DWORD> CProgram::WaitForExit(Where where) {
  DWORD code = 0;
  if (!Await([this] { return !IsRunning(); }, where) || !GetExitCodeProcess(process(), &code)) return std::nullopt;
  return code;
}

void CProgram::Kill() {
  if (!process()) return;
  TerminateProcess(process(), 1);
  // TerminateProcess returns before the process is gone, so this waits for its end. The cleared
  // process_ then makes another Kill do nothing.
  WaitForSingleObject(process(), INFINITE);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
  process_ = {};
}

bool CProgram::Await(const std::function<bool()>& condition, Where where) {
  bool holds = false;
  // The wait also ends on a fault, so holds keeps the condition's own answer. The condition is
  // tested first, and wins when both are true.
  std::ignore = WaitUntil([&] { return (holds = condition()) || ShowsFault(); });
  if (!holds) {
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
        << "Waited in vain. " << (IsRunning() ? DescribeDialogs() : "The program has ended.");
  }
  return holds;
}

HWND CProgram::IdleWindow() const {
  const std::vector<HWND> windows = Windows();
  return windows.empty() ? nullptr : windows.front();
}

// Windows hands out a paint message only when no input and no posted message is waiting. A round may be cut short by a
// handler that paints or moves the window, so the next one begins only when that handler has returned.
void CProgram::SettleWith(const Waiter& wait_until) {
  constexpr int kRounds = 3;
  constexpr UINT kAnswerMs = 100;
  for (int round = 0; round < kRounds; ++round) {
    HWND window = IdleWindow();
    if (!window) return;
    const RECT corner{0, 0, 1, 1};
    InvalidateRect(window, &corner, FALSE);
    // A window that is hidden or gone will not paint, and ends the wait. Otherwise the empty
    // update region shows that the paint message has come, and the answer to WM_NULL that its
    // handler is over.
    wait_until([window] {
      return !IsWindowVisible(window) || (!GetUpdateRect(window, nullptr, FALSE) &&
                                          SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerMs, nullptr));
    });
  }
}

void CProgram::Settle(Where where) {
  SettleWith([&](const std::function<bool()>& condition) { Await(condition, where); });
}

void CProgram::Press(std::initializer_list<int> keys) {
  ::Press(keys);
  Settle();
}

void CProgram::Type(std::string_view text) {
  ::Type(text);
  Settle();
}

// The display reports every move once more, and later. A second move returns only when the first report is on its way;
// after settling, none is left that could take the mouse back to an earlier place.
void CProgram::MoveMouse(POINT point) {
  ::MoveMouse(point);
  ::MoveMouse(point);
  Settle();
}

void CProgram::Click(POINT point, MouseButton button) {
  MoveMouse(point);
  ButtonDown(button);
  ButtonUp(button);
  Settle();
}

// Two calls of Click would settle in between, and could take longer than the system allows for a
// double click.
void CProgram::DoubleClick(POINT point) {
  MoveMouse(point);
  ::DoubleClick(point);
  Settle();
}

void CProgram::Drag(POINT from, POINT to, int key) {
  constexpr int kSteps = 4;
  MoveMouse(from);
  ButtonDown();
  Settle();
  // Like a hand, it has not come far when the drag begins.
  MoveMouse({from.x + 3, from.y});
  for (int step = 1; step <= kSteps; ++step) {
    // Multiplying first makes the last step land exactly on the target: over 10 pixels the steps
    // are 2, 5, 7 and 10.
    MoveMouse({from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps});
  }
  // Last, since a move makes Wine take the keys from the display, where this one is not down.
  if (key) KeyDown(key);
  ButtonUp();
  Settle();
  // Released only now, so that the drop is handled with the key still down.
  if (key) KeyUp(key);
  Settle();
}

std::vector<HWND> CProgram::Windows() const {
  std::vector<HWND> windows = WindowsBelow(nullptr);
  std::erase_if(windows, [this](HWND window) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    return owner != process_.dwProcessId || !IsWindowVisible(window);
  });
  return windows;
}

HWND CProgram::Find(std::string_view class_name) const {
  for (HWND top : Windows()) {
    if (ClassOf(top) == class_name) return top;
    for (HWND window : WindowsBelow(top)) {
      if (IsWindowVisible(window) && ClassOf(window) == class_name) return window;
    }
  }
  return nullptr;
}

GUITHREADINFO CProgram::ThreadState() const {
  GUITHREADINFO state{};
  state.cbSize = sizeof state;
  GetGUIThreadInfo(process_.dwThreadId, &state);
  return state;
}

HWND CProgram::Focus() const { return ThreadState().hwndFocus; }

bool CProgram::IsMenuOpen() const { return (ThreadState().flags & GUI_INMENUMODE) != 0; }

HWND CProgram::FindDialog(std::string_view title) const {
  for (HWND window : Windows()) {
    if (ClassOf(window) == kDialogClass && Contains(TitleOf(window), title)) return window;
  }
  return nullptr;
}

CDialogBox CProgram::Dialog(std::string_view title, Where where) {
  // Noted before the wait, which would otherwise stop at a fault box that the test wants to see.
  // It stays until another title is asked for or tolerated.
  expected_title_ = title;
  HWND window = nullptr;
  // When none comes, the box returned has no window: a click in it fails the test, and its text is
  // empty.
  if (Await([&] { return (window = FindDialog(title)) != nullptr; }, where)) Settle(where);
  return {*this, window};
}

bool CProgram::ShowsFault() const {
  return std::ranges::any_of(kFaultTitles,
                             [this](const char* title) { return expected_title_ != title && HasDialog(title); });
}

CString CProgram::DescribeDialogs() const {
  CString description;
  for (HWND window : Windows()) {
    if (ClassOf(window) == kDialogClass) description += "\n[" + TitleOf(window) + "]\n" + TextsBelow(window);
  }
  return description.empty() ? CString("No dialog is open.") : "These dialogs are open:" + description;
}

// Below a null window WindowsBelow lists the windows of the desktop, so a box that was not found
// must not get there.
CString CDialogBox::AllText() const { return window_ ? TextsBelow(window_) : CString(); }

std::vector<CString> CDialogBox::Entries(int id) const {
  const bool combo = IsComboBox(id);
  // An error comes back as -1, which as a size would be enormous.
  std::vector<CString> entries(std::max<LRESULT>(SendMessageA(Item(id), combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0), 0));
  for (size_t index = 0; index < entries.size(); ++index) {
    // From another program, Wine answers in wide characters even when asked for narrow ones.
    std::wstring entry(SendMessageW(Item(id), combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, index, 0), L'\0');
    SendMessageW(Item(id), combo ? CB_GETLBTEXT : LB_GETTEXT, index, reinterpret_cast<LPARAM>(entry.data()));
    entries[index] = std::string(entry.begin(), entry.end());
  }
  return entries;
}

CDialogBox& CDialogBox::SetText(int id, const CString& text) {
  // A message would change a disabled control too, which a user cannot.
  EXPECT_TRUE(IsEnabled(id)) << "control " << id;
  SendMessageA(Item(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  return *this;
}

// A click toggles, so a control that is already as asked is left alone.
CDialogBox& CDialogBox::Check(int id, bool on) { return IsChecked(id) == on ? *this : Click(id); }

CDialogBox& CDialogBox::Select(int id, const CString& entry) {
  const std::vector<CString> entries = Entries(id);
  const auto found = std::ranges::find(entries, entry);
  EXPECT_NE(found, entries.end()) << entry << " is not among " << testing::PrintToString(entries);
  const bool combo = IsComboBox(id);
  SendMessageA(Item(id), combo ? CB_SETCURSEL : LB_SETCURSEL, found - entries.begin(), 0);
  // Setting the selection by message tells the dialog nothing, so the notice that a user's choice
  // would send is posted here. Settle then waits until it is handled.
  PostMessageA(window_, WM_COMMAND, MAKEWPARAM(id, combo ? CBN_SELCHANGE : LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(Item(id)));
  program_.Settle();
  return *this;
}

CDialogBox& CDialogBox::Click(int id) { return ClickControl(Item(id)); }

CDialogBox& CDialogBox::Click(std::string_view label) {
  SCOPED_TRACE(label);
  const std::vector<HWND> controls = window_ ? WindowsBelow(window_) : std::vector<HWND>();
  // The whole label must match, with its & taken out: "&No" is found as No.
  const auto found = std::ranges::find_if(
      controls, [label](HWND control) { return IsWindowVisible(control) && LabelOf(control) == label; });
  return ClickControl(found == controls.end() ? nullptr : *found);
}

CDialogBox& CDialogBox::ClickControl(HWND control) {
  if (control) {
    program_.Click(CenterOf(control));
  } else {
    ADD_FAILURE() << "No such control among:\n" << AllText();
  }
  return *this;
}
