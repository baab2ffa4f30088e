// A real program that a test starts, and uses through the keyboard and the mouse. A box that reports an assertion, a
// fatal error or a script error fails the test, unless the test asks for it by its title.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <source_location>
#include <string_view>
#include <vector>

#include "tests/support/desktop.h"

class CDialogBox;

class CProgram {
 public:
  using Where = std::source_location;
  using Waiter = std::function<void(const std::function<bool()>& condition)>;

  CProgram() = default;
  CProgram(const CProgram&) = delete;
  CProgram& operator=(const CProgram&) = delete;
  virtual ~CProgram() { Finish(); }

  // Does not wait for a window. An empty folder is the test's own.
  void Launch(std::string_view command_line, const CString& folder = {}, int show_command = SW_SHOWNORMAL);
  // Waits for a window of this title, and takes on its program, which another one has started.
  void Adopt(const char* title);
  bool IsRunning() const;
  // The exit code; nothing, and a failure, when the program goes on.
  std::optional<DWORD> WaitForExit(Where where = Where::current());
  void Kill();
  HANDLE process() const { return process_.hProcess; }
  HANDLE thread() const { return process_.hThread; }

  // Fails the test, naming the open dialogs, when the condition does not come to hold.
  bool Await(const std::function<bool()>& condition, Where where = Where::current());
  // Returns once the program has handled all the input sent so far, or sits in a dialog or a menu that this opened.
  void Settle(Where where = Where::current());
  // The same, with another way of waiting than Await.
  void SettleWith(const Waiter& wait_until);

  // Each settles.
  void Press(int key) { Press({key}); }
  void Press(std::initializer_list<int> keys);
  void Type(std::string_view text);
  void MoveMouse(POINT point);
  void Click(POINT point, MouseButton button = MouseButton::Left);
  void DoubleClick(POINT point);
  // With the left button, and `key` held at the drop.
  void Drag(POINT from, POINT to, int key = 0);

  // Its visible top-level windows, the frontmost first.
  std::vector<HWND> Windows() const;
  // The first visible window of that class, at any depth; null when there is none.
  HWND Find(std::string_view class_name) const;
  GUITHREADINFO ThreadState() const;
  HWND Focus() const;
  bool IsMenuOpen() const;
  // Lets a fault box of this title pass, as asking for it with Dialog does.
  void Tolerate(std::string_view title) { expected_title_ = title; }
  void ExpectNoFault() const;
  // Waits for a dialog or message box whose title contains the text.
  CDialogBox Dialog(std::string_view title, Where where = Where::current());
  bool HasDialog(std::string_view title = {}) const { return FindDialog(title) != nullptr; }

 protected:
  // Takes a last look for a fault, and kills the program.
  void Finish();
  // A visible window that the program paints only when it has nothing else to do.
  virtual HWND IdleWindow() const;

 private:
  HWND FindDialog(std::string_view title) const;
  bool ShowsFault() const;
  CString DescribeDialogs() const;

  PROCESS_INFORMATION process_{};
  CString expected_title_;
};

// A dialog or message box of such a program.
class CDialogBox {
 public:
  CDialogBox(CProgram& program, HWND window) : program_(program), window_(window) {}

  HWND window() const { return window_; }
  HWND Item(int id) const { return GetDlgItem(window_, id); }
  bool IsOpen() const { return IsWindowVisible(window_); }

  // The texts of all its visible controls, one per line.
  CString AllText() const;
  CString Text(int id) const { return TextOf(Item(id)); }
  bool IsChecked(int id) const { return SendMessageA(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  bool IsEnabled(int id) const { return IsWindowEnabled(Item(id)); }
  // Of a list box or combo box.
  std::vector<CString> Entries(int id) const;

  CDialogBox& SetText(int id, const CString& text);
  CDialogBox& Check(int id, bool on = true);
  CDialogBox& Select(int id, const CString& entry);
  CDialogBox& Click(int id);
  // By its label, without the "&".
  CDialogBox& Click(std::string_view label);

 private:
  bool IsComboBox(int id) const { return ClassOf(Item(id)).EqualsNoCase("ComboBox"); }
  CDialogBox& ClickControl(HWND control);

  CProgram& program_;
  HWND window_;
};
