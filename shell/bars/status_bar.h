// The line of texts at the bottom of the main window. It shows one group of panes at a time: the state of the editing,
// or a message.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "shell/bars/bar.h"
#include "views/fonts.h"

// From left to right. All but Message are the editing group.
enum class Pane : std::uint8_t { FilePosition, PagePosition, Insert, Indent, Modified, PageKind, TextFile, Message };
enum class StatusMode : std::uint8_t { Editing, Message };
// Whether a new text brings its pane's group to the front.
enum class SwitchGroup : std::uint8_t { No, Yes };

class CStatusBar;

class CStatusPane {
 public:
  CStatusPane(CStatusBar& owner, Pane pane) : owner_(owner), pane_(pane) {}

  // The text that the pane has already, in whatever case, changes nothing, not even the group. During a long operation,
  // follow it with Update on the bar.
  void SetText(std::string_view text, SwitchGroup switch_group = SwitchGroup::Yes);

  const CString& text() const { return text_; }
  StatusMode group() const { return pane_ == Pane::Message ? StatusMode::Message : StatusMode::Editing; }

 private:
  friend class CStatusBar;

  CStatusBar& owner_;
  Pane pane_;
  CString text_;
};

// Its panes can be written before the window exists, which takes the script object StatusBar. It chooses its own
// height; the parent sets place and width.
class CStatusBar final : public CBar {
 public:
  explicit CStatusBar(CWindow& parent);

  CStatusPane& pane(Pane which) { return panes_[static_cast<int>(which)]; }
  StatusMode mode() const { return mode_; }
  // Costs nothing when that group is shown already.
  void SetMode(StatusMode mode);

  // With the bar's width shared evenly among the documents, the index of the one at `x`, or -1.
  int DocumentAtX(int x, int document_count) const;

  void Show() override;
  const char* GetClassName() const override { return "StatusLineWinClass"; }
  COLORREF GetBackgroundColor() const override { return GetSysColor(COLOR_BTNFACE); }

 private:
  friend class CStatusPane;

  LRESULT OnCreate(const CWindowMessage& message) override;
  LRESULT OnMessage(const CWindowMessage& message) override;
  void OnPaint(CDC& dc) override;

  void FitToFont();
  RECT PaneRect(Pane which) const;
  void PaintFrame(CDC& dc) const;
  void PaintPane(CDC& dc, const CStatusPane& pane) const;

  std::vector<CStatusPane> panes_;  // by Pane
  std::vector<int> lefts_;          // by Pane, in pixels
  StatusMode mode_ = StatusMode::Message;
  std::unique_ptr<CTextFont> font_;
};
