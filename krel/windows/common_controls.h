// The system's common controls, each as a CSystemControl. An operation that the control refuses is reported.
#pragma once

#include <span>
#include <string_view>

#include "krel/windows/system_control.h"

class CHeaderControl : public CSystemControl {
 public:
  CHeaderControl(CWindow& parent, const CBounds& bounds);

  // Takes the place along the top of the parent's client area, and shows itself there.
  void Layout();
  int InsertItem(int index, int width, std::string_view text);

  const char* GetClassName() const override { return "KRELSysHeader32"; }
  const char* SystemClassName() const override { return WC_HEADERA; }
};

class CStatusControl : public CSystemControl {
 public:
  // The flags of SetPartText.
  static constexpr int kNoBorders = 1;
  static constexpr int kOwnerDraw = 2;
  static constexpr int kPopOut = 4;
  static constexpr int kRightToLeft = 8;

  explicit CStatusControl(CWindow& parent);

  // The parent calls it when its own size has changed.
  void FollowParent();
  void SetParts(std::span<const int> right_edges);
  // With kOwnerDraw the control keeps the pointer, for the parent's WM_DRAWITEM.
  void SetPartText(int part, const CString& text, int flags = 0);

  const char* GetClassName() const override { return "KRELmsctls_statusbar32"; }
  const char* SystemClassName() const override { return STATUSCLASSNAMEA; }

 protected:
  LRESULT OnLButtonDown(const CWindowMessage& message) override;
};

class CTabControl : public CControlWithFont {
 public:
  CTabControl(CWindow& parent, const CBounds& bounds);

  int InsertItem(int index, std::string_view text);
  // What the tabs and the border leave of `rect`.
  RECT GetDisplayArea(RECT rect) const;

  const char* GetClassName() const override { return "KREL_SysTabControl32"; }
  const char* SystemClassName() const override { return WC_TABCONTROLA; }
};

class CTreeControl : public CSystemControl {
 public:
  CTreeControl(CWindow& parent, const CBounds& bounds);

  // `under` may be TVI_ROOT, and `after` TVI_FIRST, TVI_LAST or TVI_SORT.
  HTREEITEM InsertItem(HTREEITEM under, HTREEITEM after, std::string_view text);

  const char* GetClassName() const override { return "KREL_SysTreeView32"; }
  const char* SystemClassName() const override { return WC_TREEVIEWA; }
};

class CListControl : public CSystemControl {
 public:
  static constexpr std::string_view kDefaultText = "Empty";

  CListControl(CWindow& parent, const CBounds& bounds);

  int InsertColumn(int column, int width, std::string_view text = kDefaultText);
  int InsertItem(int row, std::string_view text = kDefaultText);
  void SetItem(int row, int column, std::string_view text = kDefaultText);

  const char* GetClassName() const override { return "KRELSysListView32"; }
  const char* SystemClassName() const override { return WC_LISTVIEWA; }

 private:
  int SendItem(UINT message, int row, int column, CString text);
};

class CToolTipControl : public CSystemControl {
 public:
  explicit CToolTipControl(CWindow& parent);

  // `rect` lies in the parent, which passes its mouse messages on with RelayEvent.
  void AddTool(int id, std::string_view text, const RECT& rect);
  void RelayEvent(const CWindowMessage& message);

  void Show() override {}
  const char* GetClassName() const override { return "KRELtooltips_class32"; }
  const char* SystemClassName() const override { return TOOLTIPS_CLASSA; }
};
