// The base of every dialog box: a window made from a template of the program's resources, run modally (DoModal) or
// beside its parent (Create). Its messages arrive at DialogProc, not at the slots of CWindow.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "krel/dialogs/draw_item.h"
#include "krel/dialogs/item_list.h"
#include "krel/windows/window.h"

// The owner for a modal dialog or box: `window`, or the dialog that has disabled it. A second one on the same owner
// would leave the first in use, and enable the owner when it ends.
HWND ModalOwner(const CWindow* window);

enum class Sign : std::uint8_t { Unsigned, Signed };

class CDialog : public CWindow {
 public:
  static constexpr int kMaxModalDepth = 8;
  static constexpr int kMaxControlColors = 32;
  // In place of a colour: keep the system's.
  static constexpr COLORREF kSystemColor = CLR_INVALID;

  CDialog(CWindow* parent, CResourceName dialog_template);
  ~CDialog() override;

  // Returns what EndDialog was given; 0 when kMaxModalDepth dialogs are running already, -1 when it cannot be made.
  virtual int DoModal();
  // Modeless. Such a dialog must be destroyed before its object is deleted.
  bool Create() override;
  void Destroy() override;
  // Ends a dialog of either kind. Returns true, as a handler that ends with it does.
  virtual bool EndDialog(int result);

  // The controls, by their ids.
  HWND GetItem(int id) const;
  LRESULT SendItemMessage(int id, UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const;
  void EnableItem(int id, bool enabled = true);
  void DisableItem(int id) { EnableItem(id, false); }
  void ShowItem(int id, bool shown = true);
  void HideItem(int id) { ShowItem(id, false); }
  void FocusItem(int id);
  // Selects all the text of an edit control and gives it the focus.
  void SelectEditText(int id);
  // Paints the control again, now.
  void RedrawItem(int id);

  void SetItemText(int id, std::string_view text);
  CString GetItemText(int id) const;
  void SetItemInt(int id, int value, Sign sign = Sign::Signed);
  // Nothing when the text is no number.
  std::optional<int> GetItemInt(int id, Sign sign = Sign::Signed) const;
  void CheckButton(int id, bool checked = true);
  bool IsButtonChecked(int id) const;
  CItemList ListBox(int id) const { return CItemList::OfListBox(GetItem(id)); }
  CItemList ComboBox(int id) const { return CItemList::OfComboBox(GetItem(id)); }

  // A later call for the same control wins. Calls beyond kMaxControlColors are ignored.
  void SetControlColors(int id, COLORREF text, COLORREF background = kSystemColor);

 protected:
  // For a dialog that the system supplies: it has no template, and replaces DoModal.
  explicit CDialog(CWindow* parent);

  // Calls the slots below. Returns 0 for a message that is left to the system.
  virtual INT_PTR DialogProc(const CWindowMessage& message);
  // True has the system give the focus to the first control; return false after setting it yourself.
  virtual bool OnInitDialog();
  // A button was pressed, or the dialog closed (IDCANCEL). True when that was handled. IDOK to IDNO end the dialog.
  // A notification comes here first, with its code in the high word, so it equals no id.
  virtual bool OnCommandId(int id);
  // What OnCommandId has left, such as EN_CHANGE or LBN_SELCHANGE.
  virtual bool OnNotifyCode(int code, int id, HWND control);
  virtual INT_PTR OnDrawItemMessage(const CWindowMessage& message);
  virtual void OnDrawItem(CDrawItem& item);

 private:
  struct ControlColors {
    int id;
    COLORREF text;
    COLORREF background;
  };

  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  INT_PTR OnControlColor(const CWindowMessage& message);
  const ControlColors* FindControlColors(int id) const;
  static void ApplyControlColors(const ControlColors& colors, HDC dc);
  void SetItemStyle(int id, DWORD bit, bool set);

  CResourceName template_{nullptr};
  bool modal_ = false;
  std::vector<ControlColors> colors_;
};
