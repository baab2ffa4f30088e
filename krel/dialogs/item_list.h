// The entries of a list box or a combo box. It only refers to the control: get one where it is needed, from
// CDialog::ListBox or CDialog::ComboBox.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "krel/core/string.h"
#include "krel/win32.h"

class CItemList {
 public:
  static CItemList OfListBox(HWND control);
  static CItemList OfComboBox(HWND control);

  void Clear() const;
  // Returns the entry's index, which in a sorted list need not be the last.
  int Add(std::string_view text, int data = 0) const;
  void Delete(int index) const;
  int Count() const;
  CString Text(int index) const;
  int Data(int index) const;
  // The first entry with that text (without regard to case) or that data.
  std::optional<int> Find(std::string_view text) const;
  std::optional<int> FindData(int data) const;

  // An index that no entry has selects nothing.
  void Select(int index) const;
  std::optional<int> Selection() const;
  std::optional<CString> SelectedText() const;
  std::optional<int> SelectedData() const;

  // For a list box; in dialog units.
  void SetTabStops(std::span<const int> stops) const;
  // For a list box with WS_HSCROLL: lets it scroll as far as its widest entry needs.
  void FitScrollWidth() const;

 private:
  struct Messages;

  CItemList(HWND control, const Messages& messages) : control_(control), messages_(&messages) {}
  int Send(UINT message, int wparam = 0, LPARAM lparam = 0) const;

  HWND control_;
  const Messages* messages_;
};
