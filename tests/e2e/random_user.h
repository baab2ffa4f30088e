// Somebody who uses the editor without aim: keys, clicks, drags and menu items, and dialogs answered at random. The
// choices follow from a seed. Files are only ever named by a few plain names in the editor's scratch folder.
#pragma once

#include <deque>
#include <random>
#include <set>
#include <span>
#include <vector>

#include "tests/e2e/editor.h"

class CRandomUser {
 public:
  CRandomUser(CEditor& editor, unsigned seed);

  // Does one thing that suits what is on the screen.
  void Step();
  // Like CEditor::Menu, but the item need not be available.
  void OpenMenuPath(std::string_view path);
  // Cancels every menu and dialog.
  void Dismiss();
  // The last things that it did, one per line.
  CString Diary() const;
  int file_dialog_count() const { return static_cast<int>(file_dialogs_.size()); }

  int Below(size_t limit) { return static_cast<int>(random_() % limit); }
  template <typename Items>
  auto OneOf(const Items& items) {
    return items[Below(std::size(items))];
  }

  std::vector<CString> menu_paths;  // as for CEditor::Menu
  std::vector<CString> document_names = {"p.qv", "q.qv"};

 private:
  struct Action {
    void (CRandomUser::*run)();
    int weight;
  };

  void RunOneOf(std::span<const Action> actions);
  bool OneIn(int cases) { return Below(cases) == 0; }
  void Note(const CString& what);
  void Press(int modifier, int key);
  void Click(POINT point, MouseButton button = MouseButton::Left);
  void Drag(POINT from, POINT to, int key = 0);

  // In the main window
  void TypeWord();
  void PressKey();
  void MoveCaret();
  void Select();
  void ChooseMenuItem();
  void ChooseCommonMenuItem();
  void ClickSomewhere();
  void DoubleClickSomewhere();
  void DragInText();
  void DragFromTree();
  void DragFrame();
  void PressKeyWhileSelecting();
  void ChangeFileOutside();

  // In menus and dialogs
  void UseMenu();
  void UseDialog(HWND dialog);
  void AnswerFileDialog();
  void ClickControl();
  void PressDialogKey();
  void Accept() { Press(0, VK_RETURN); }

  // The frontmost one; null when there is none.
  HWND OpenDialog();
  bool IsInLoop() const;
  // Any visible one of that class, or else the main window.
  HWND AnyWindow(std::string_view class_name);
  // Not further than `reach` from the corner of its client area, and never outside that of the main window.
  POINT PointIn(HWND window, SIZE reach);
  POINT PointInText();
  POINT PointInTree();
  POINT AnyPoint();

  CEditor& editor_;
  std::mt19937 random_;
  std::deque<CString> diary_;
  std::set<HWND> file_dialogs_;  // all that it has seen
};
