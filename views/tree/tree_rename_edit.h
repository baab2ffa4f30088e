// The edit box that lies over a title in the tree while its page is renamed. Enter and the loss of the focus accept the
// new title, and Esc keeps the old one.
#pragma once

#include <optional>
#include <string_view>

#include "krel/windows/system_control.h"

class CTreeWindow;

class CTreeRenameEdit final : public CEditControl {
 public:
  // `place` is where the tree shows the title.
  CTreeRenameEdit(CTreeWindow& tree, std::string_view title, const RECT& place);

  // Nothing when the user has not touched the title.
  std::optional<CString> NewTitle() const;

 private:
  void AfterCreate() override;
  LRESULT OnMessage(const CWindowMessage& message) override;

  CTreeWindow& tree_;
};
