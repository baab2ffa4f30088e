// The record of one text window on a root. It exists before its window does, and whether or not one is ever made.
#pragma once

#include <cstdint>
#include <optional>

#include "document/container/view_record.h"

class CDocument;
class CRoot;
class CTextWindow;

class CPageView final : public CViewRecord {
 public:
  explicit CPageView(CRoot& root);

  CRoot& root() const;
  CDocument& document() const;

  // The window enters itself here, and leaves when it is destroyed.
  CTextWindow* text_window() const { return text_window_; }
  void set_text_window(CTextWindow* window) { text_window_ = window; }

  // What is absent stays as it is. The root's first window hands the values on to every user view.
  void SetPosition(std::optional<int> opened, std::optional<int> shown);
  void SetPlacement(int x, int y, int new_width, int new_height, std::optional<uint32_t> new_style = {});

  // Makes the window show `shown_page`: at once, or when the change of the root's pages that is under way is complete.
  void Activate() override;

 private:
  friend class COutlineChange;

  CTextWindow* text_window_ = nullptr;
  bool activation_due_ = false;
};
