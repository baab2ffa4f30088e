// A row of tabs, each a text with a value, of which one may be selected. It chooses its own height.
#pragma once

#include <string_view>

#include "krel/core/string_list.h"
#include "krel/windows/splitter_window.h"
#include "views/fonts.h"

class CTabHeader : public CPaneWindow {
 public:
  static constexpr int kNoTab = -1;

  explicit CTabHeader(CWindow& parent);

  // Inserts in the order of the texts, and returns the index. The first tab of an empty row becomes the selected one.
  int AppendTab(std::string_view text);
  void Clear();
  void Select(int index);
  int HitTest(int x) const;

  int selected() const { return selected_; }
  const CStringList& tabs() const { return tabs_; }

  void Show() override {}
  const char* GetClassName() const override { return "Quillvane_CTabHeader"; }
  COLORREF GetBackgroundColor() const override { return GetSysColor(COLOR_BTNFACE); }

 protected:
  // Whether the tab may be selected.
  virtual bool OnSelect(int index, bool by_user);
  void SetValue(int index, int value) { tabs_.SetValue(index, value); }

  LRESULT OnCreate(const CWindowMessage& message) override;
  LRESULT OnLButtonDown(const CWindowMessage& message) override;
  void OnPaint(CDC& dc) override;

 private:
  SIZE TabSize(CDC& dc, int index) const;

  CTextFont font_;
  CTextFont bold_font_;
  CStringList tabs_;
  int selected_ = kNoTab;
};
